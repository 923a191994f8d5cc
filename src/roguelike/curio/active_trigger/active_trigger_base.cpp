/*
 * Carries a trigger's firing through to its executors. `DoInit` builds the executors, `BeforeRun`
 * and `Run` start them after the trigger's own hook, and `ExecuteEffect` counts a firing against
 * the define's limit before it runs them in list order. These walks share `ForeachExecutor`, which
 * copes with the list being emptied under it.
 */
#include "roguelike/curio/active_trigger/active_trigger_base.h"

#include <array>

#include "base/numerics.h"
#include "common/defines/define_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::CurioActiveTriggerDefine;

ActiveTriggerBase* ActiveTriggerBase::Create(Curio& curio, ISinglePlayerGameLogic& gameLogic,
                                             std::string_view defineName,
                                             std::span<const std::string> effectExecutors,
                                             bool notifyActive) {
    return DefineManager::Instance().CreateEntity<ActiveTriggerBase, CurioActiveTriggerDefine>(
        defineName, effectExecutors, curio, gameLogic, notifyActive);
}

void ActiveTriggerBase::DoInit(const CurioActiveTriggerDefine& define,
                               std::span<const std::string> effectExecutors, Curio& curio,
                               ISinglePlayerGameLogic& gameLogic, bool notifyActive) {
    Entity::DoInit(define, 0);
    _curio = &curio;
    _gameLogic = &gameLogic;
    // The count and the list are reset here, so nothing from an earlier life carries over.
    _triggeredCount = 0;
    _effectExecutors.clear();
    for (const std::string& name : effectExecutors) {
        if (auto* const executor =
                EffectExecutorBase::Create(curio, gameLogic, name, notifyActive)) {
            _effectExecutors.push_back(executor);
        }
    }
}

void ActiveTriggerBase::DoDestroy() {
    // The handler goes first, so an event raised while the executors are destroyed cannot fire
    // this trigger.
    _subscription.Reset();
    ForeachExecutor([](EffectExecutorBase& executor) { executor.Destroy(); });
    _effectExecutors.clear();
}

void ActiveTriggerBase::BeforeRun() {
    DoBeforeRun();
    ForeachExecutor([](EffectExecutorBase& executor) { executor.BeforeRun(); });
}

void ActiveTriggerBase::Run() {
    DoRun();
    ForeachExecutor([](EffectExecutorBase& executor) { executor.Run(); });
}

void ActiveTriggerBase::ExecuteEffect(CardLevelSpan targetSkillCardsLevel) {
    const int limit = GetDefine().TriggerCount;
    // With a limit of 2 the third call does nothing. A limit of 0 or less means no limit.
    if (limit > 0 && _triggeredCount >= limit) {
        return;
    }
    // Counted before the executors run, so an effect that fires this trigger again from within
    // already meets the new count. Counting afterwards would let it pass the limit.
    ++_triggeredCount;
    ForeachExecutor([&](EffectExecutorBase& executor) {
        // Fetched anew for each executor, so one sees the heroes as the executor before it left
        // them. Without heroes the executor still runs, with an empty span.
        const SmallVector<PetHero*> heroes = GetPetHeroes();
        executor.Execute({heroes.begin(), heroes.size()}, targetSkillCardsLevel);
    });
}

void ActiveTriggerBase::ExecuteEffect(const SkillCardLevelDefine& targetSkillCardLevel) {
    // The array is a temporary that lasts until this call returns, so an executor must not keep
    // the span.
    ExecuteEffect(std::array{&targetSkillCardLevel});
}

void ActiveTriggerBase::ForeachExecutor(FunctionRef<void(EffectExecutorBase&)> visit) {
    // By index: an effect may end the run, which empties the list.
    for (std::size_t i = 0; i < _effectExecutors.size(); ++i) {
        visit(*_effectExecutors[i]);
    }
}

CardLotteryMachine& ActiveTriggerBase::GetLottery() const {
    return _gameLogic->GetCardLotteryMachine();
}

SmallVector<PetHero*> ActiveTriggerBase::GetPetHeroes() const {
    const FightingPlayer* const player = _gameLogic->GetPlayer();
    if (!player) {
        return {};
    }
    return SmallVector<PetHero*>(player->GetPetHeroManager().GetPetHeroes());
}

float ActiveTriggerBase::GetFloat(std::string_view name) const {
    return GetValueByName(GetDefine().FloatParams, name);
}

int ActiveTriggerBase::GetInt(std::string_view name) const {
    // A value of 2.5 gives 2 and one of 3.5 gives 4. A missing parameter gives 0.
    return SaturatingRoundTo(GetFloat(name));
}

} // namespace Wallkeep::DuruderuzOdov
