/*
 * Holds one codex entry, whose character is stored by name and resolved to a definition on
 * request.
 */
#pragma once

#include <memory>

#include "models/player/player_record.h"

namespace Wallkeep::Models {

/// A collected entry of the stone codex.
class StoneCodex final : public PlayerRecord {
public:
    const Text& GetId() const { return _id; }
    void SetId(Text value) { Assign(_id, std::move(value), {"Id"}); }

    const Text& GetCharacter() const { return _character; }
    void SetCharacter(Text value) {
        // The definition derives from the name, so both are announced. The name is stored first,
        // so a lookup during either event uses the new one.
        Assign(_character, std::move(value), {"CharacterDefine", "Character"});
    }
    std::shared_ptr<const CharacterDefine> GetCharacterDefine() const;

    float GetCharacterValue() const { return _characterValue; }
    // Compared exactly: the smallest difference is announced, and NaN, which equals nothing, is
    // announced at each write.
    void SetCharacterValue(float value) { Assign(_characterValue, value, {"CharacterValue"}); }

    /// Only an active entry adds its characteristic.
    bool GetActiveState() const { return _activeState; }
    void SetActiveState(bool value) { Assign(_activeState, value, {"ActiveState"}); }

    static void DescribeFields(FieldTable<StoneCodex>& fields);

private:
    Text _id;
    Text _character;
    float _characterValue = 0.0f;
    bool _activeState = false;
};

} // namespace Wallkeep::Models
