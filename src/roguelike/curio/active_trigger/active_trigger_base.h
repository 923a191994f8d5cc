#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/function_ref.h"
#include "base/small_vector.h"
#include "common/defines/entity.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"

namespace Wallkeep::DuruderuzOdov {

/// Watches the run for a condition, and then runs the executors of one curio effect. This class
/// itself never fires. A kind reads its parameters and resets its counters in `DoAfterInit`.
class ActiveTriggerBase : public Entity<ActiveTriggerBase, AppCore::CurioActiveTriggerDefine> {
public:
    /// Null for an unknown define or class; an unknown executor is left out. It takes no id from
    /// the fight's counter.
    static ActiveTriggerBase* Create(Curio& curio, ISinglePlayerGameLogic& gameLogic,
                                     std::string_view defineName,
                                     std::span<const std::string> effectExecutors,
                                     bool notifyActive);
    /// The executors come first, so those that watch the lottery hear of a draw before the trigger.
    void DoInit(const AppCore::CurioActiveTriggerDefine& define,
                std::span<const std::string> effectExecutors, Curio& curio,
                ISinglePlayerGameLogic& gameLogic, bool notifyActive);

    // The two steps of the fight's start: the trigger's own hook, then those of its executors.
    void BeforeRun();
    void Run();

protected:
    virtual void DoBeforeRun() {}
    virtual void DoRun() {}
    void DoDestroy() override;

    /// Fires, unless the define's `TriggerCount` is used up.
    void ExecuteEffect(CardLevelSpan targetSkillCardsLevel = {});
    void ExecuteEffect(const SkillCardLevelDefine& targetSkillCardLevel);
    bool HasTriggered() const { return _triggeredCount > 0; }

    /// Keeps the handler subscribed for the rest of this life. A trigger has one at most.
    template <class... Args, class Handler>
    void Listen(Event<Args...>& event, Handler handler) {
        _subscription = event.Subscribe(std::move(handler));
    }

    Curio& GetCurio() const { return *_curio; }
    ISinglePlayerGameLogic& GetGameLogic() const { return *_gameLogic; }
    CardLotteryMachine& GetLottery() const;
    /// A copy, since an effect may change the list. Empty without a player.
    SmallVector<PetHero*> GetPetHeroes() const;

    // A missing parameter reads as 0.
    float GetFloat(std::string_view name) const;
    /// Rounded half to even. The parameters are counts, levels and amounts, so one past the range
    /// takes the end that it passed.
    int GetInt(std::string_view name) const;

private:
    void ForeachExecutor(FunctionRef<void(EffectExecutorBase&)> visit);

    Curio* _curio = nullptr;
    ISinglePlayerGameLogic* _gameLogic = nullptr;
    std::vector<EffectExecutorBase*> _effectExecutors;
    int _triggeredCount = 0;
    Subscription _subscription;
};

} // namespace Wallkeep::DuruderuzOdov
