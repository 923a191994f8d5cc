#pragma once

#include <span>
#include <string_view>

#include "common/defines/entity.h"
#include "fight_core/definitions/curio_define.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

using PetHeroSpan = std::span<PetHero* const>;
/// The cards that a trigger fires for; empty for a trigger that names none.
using CardLevelSpan = std::span<const SkillCardLevelDefine* const>;

/// What a curio does when one of its triggers fires. What it has granted stays when it goes.
class EffectExecutorBase : public Entity<EffectExecutorBase, AppCore::CurioEffectExecutorDefine> {
public:
    /// Null for an unknown define or class. It takes no id from the fight's counter.
    static EffectExecutorBase* Create(Curio& curio, ISinglePlayerGameLogic& gameLogic,
                                      std::string_view defineName, bool notifyActive);
    void DoInit(const AppCore::CurioEffectExecutorDefine& define, Curio& curio,
                ISinglePlayerGameLogic& gameLogic, bool notifyActive);

    // The two steps of the fight's start.
    virtual void BeforeRun() {}
    virtual void Run() {}

    /// An `EffectOnlyOnce` executor is spent also by an execution that found nothing to do.
    void Execute(PetHeroSpan targetPetHeroes, CardLevelSpan targetSkillCardsLevel);

protected:
    virtual void DoExecute(PetHeroSpan targetPetHeroes, CardLevelSpan targetSkillCardsLevel) = 0;
    /// A kind that answers false calls `NotifyEffected` itself, when its effect really happens.
    virtual bool NotifyEffectAfterExecuted() const { return true; }
    /// Activates the curio, if the curio effect asks for that.
    void NotifyEffected();

    Curio& GetCurio() const { return *_curio; }
    ISinglePlayerGameLogic& GetGameLogic() const { return *_gameLogic; }

    // A missing parameter reads as 0.
    float GetFloat(std::string_view name) const;
    /// Rounded half to even. The parameters are counts, levels and amounts, so one past the range
    /// takes the end that it passed.
    int GetInt(std::string_view name) const;

private:
    Curio* _curio = nullptr;
    ISinglePlayerGameLogic* _gameLogic = nullptr;
    bool _notifyActive = false;
    bool _actived = false;
};

} // namespace Wallkeep::DuruderuzOdov
