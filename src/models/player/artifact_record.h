/*
 * Holds the state of an owned artifact: a current level, character and value, and a pending set of
 * the same three beside it. Setters go through `Assign` with the names of the properties that the
 * change affects, which are the names registered in `DescribeFields`. Renaming a property means
 * changing both.
 */
#pragma once

#include <memory>

#include "models/player/player_record.h"

namespace Wallkeep::Models {

/// An owned artifact, which adds its characteristic to the player's fighters.
class ArtifactRecord final : public PlayerRecord {
public:
    const Text& GetDefineName() const { return _defineName; }
    void SetDefineName(Text value) { Assign(_defineName, std::move(value), {"DefineName"}); }

    int GetLevel() const { return _level; }
    void SetLevel(int value) { Assign(_level, value, {"Level"}); }

    const Text& GetCharacter() const { return _character; }
    void SetCharacter(Text value) {
        // The definition is computed from this name, so a change of the name is announced for both
        // properties. Without the first entry, a subscriber to `CharacterDefine` would not hear of
        // it.
        Assign(_character, std::move(value), {"CharacterDefine", "Character"});
    }
    std::shared_ptr<const CharacterDefine> GetCharacterDefine() const;

    float GetCharacterValue() const { return _characterValue; }
    void SetCharacterValue(float value) { Assign(_characterValue, value, {"CharacterValue"}); }

    bool GetHasPending() const { return _hasPending; }
    // Changes the flag alone: clearing it leaves the pending level, character and value as they
    // were. Accepting or dropping a pending result takes separate calls to the other setters.
    void SetHasPending(bool value) { Assign(_hasPending, value, {"HasPending"}); }

    int GetPendingLevel() const { return _pendingLevel; }
    void SetPendingLevel(int value) { Assign(_pendingLevel, value, {"PendingLevel"}); }

    const Text& GetPendingCharacter() const { return _pendingCharacter; }
    void SetPendingCharacter(Text value) {
        Assign(_pendingCharacter, std::move(value), {"PendingCharacterDefine", "PendingCharacter"});
    }
    std::shared_ptr<const CharacterDefine> GetPendingCharacterDefine() const;

    float GetPendingCharacterValue() const { return _pendingCharacterValue; }
    void SetPendingCharacterValue(float value) {
        Assign(_pendingCharacterValue, value, {"PendingCharacterValue"});
    }

    int GetCertainCount() const { return _certainCount; }
    void SetCertainCount(int value) { Assign(_certainCount, value, {"CertainCount"}); }

    static void DescribeFields(FieldTable<ArtifactRecord>& fields);

private:
    Text _defineName;
    int _level = 0;
    // May be unset, which `GetCharacterDefine` allows for.
    Text _character;
    float _characterValue = 0.0f;
    bool _hasPending = false;
    int _pendingLevel = 0;
    Text _pendingCharacter;
    float _pendingCharacterValue = 0.0f;
    int _certainCount = 0;
};

} // namespace Wallkeep::Models
