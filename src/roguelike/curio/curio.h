#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "common/containers/logic_dictionary.h"
#include "fight_core/characters/character_effect.h"
#include "fight_core/definitions/curio_define.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

class ActiveTriggerBase;

/// Changes the values of the effects that a curio gives the heroes.
class IAddCharacterEffectFilter {
public:
    virtual ~IAddCharacterEffectFilter() = default;

    virtual void Filter(float& value) const = 0;
};

/// A relic of the player, at work in one run: its triggers, its progress for display, and a ledger
/// of the effects that it has given each hero. Those effects stay when the curio goes.
class Curio final : public IPoolableObject {
public:
    // Each life starts without handlers.
    Event<Curio&, bool> OnNotifyActive;
    Event<Curio&> OnProgressChanged;
    Event<Curio&, PetHero&> OnPetCharacterEffectsChanged;

    /// Takes the name of a level define. Null when that or its curio define is unknown.
    static Curio* Create(std::string_view defineName, ISinglePlayerGameLogic& gameLogic);
    void DoInit(std::shared_ptr<const AppCore::CurioDefine> define,
                std::shared_ptr<const AppCore::CurioLevelDefine> levelDefine,
                ISinglePlayerGameLogic& gameLogic);
    void Destroy();

    /// The start of the fight: every trigger's `BeforeRun`, then every trigger's `Run`.
    void Run();

    const AppCore::CurioDefine& GetDefine() const { return *_define; }
    const AppCore::CurioLevelDefine& GetLevelDefine() const { return *_levelDefine; }

    bool IsActive() const { return _active; }
    /// Announces every call, also one that changes nothing.
    void SetActive(bool active);

    /// 0 for a curio that shows no progress.
    int GetMaxProgress() const { return _maxProgress; }
    void SetMaxProgress(int maxProgress) { _maxProgress = maxProgress; }
    int GetProgress() const { return _progress; }
    /// Ignores a value above the maximum.
    void SetProgress(int progress);

    /// Filters the value, gives the effect and records it. Does nothing for a hero whose actor is
    /// gone.
    void AddPetCharactersEffect(PetHero& petHero, std::string_view section, std::string_view name,
                                Models::CharacterType characterType, float value,
                                Models::CharacterEffectStyle style);
    void AddPetCharacterEffects(PetHero& petHero,
                                std::span<const CharacterEffectData> characterEffects);
    /// Applies to what was given so far and to all that follows, once for each addition. The
    /// filter is not owned.
    void AddCharacterEffectFilter(const IAddCharacterEffectFilter& filter);
    /// The sum of what this curio has given the hero under exactly that section and name.
    float GetTotalCharacterEffectsValue(PetHero& petHero, Models::CharacterType characterType,
                                        std::string_view section, std::string_view name) const;

private:
    void DoDestroy() override;

    std::shared_ptr<const AppCore::CurioDefine> _define;
    std::shared_ptr<const AppCore::CurioLevelDefine> _levelDefine;
    bool _active = false;
    int _progress = 0;
    int _maxProgress = 0;
    std::vector<ActiveTriggerBase*> _curioActiveConditionCheckers;
    std::vector<const IAddCharacterEffectFilter*> _addCharacterEffectFilters;
    LogicDictionary<PetHero*, AppCore::CharacterEffectList> _actorCharacterEffects;
};

} // namespace Wallkeep::DuruderuzOdov
