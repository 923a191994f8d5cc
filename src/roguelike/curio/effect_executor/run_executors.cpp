// The executors that act on the run: its card lottery, configuration, spawners and level.

#include <algorithm>
#include <limits>

#include "common/defines/entity_define_attribute.h"
#include "common/random/logic_random.h"
#include "roguelike/curio/curio_kinds.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/monster_spawners/monster_spawner_manager_interface.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/prize.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// One draw, compared in double precision.
bool Roll(float chance) {
    // The comparison is strict, so a draw equal to the chance fails. Widening keeps the float's
    // exact value: 0.1f is compared as about 0.1000000015, not as 0.1.
    return LogicRandom::Instance().NextDouble() < static_cast<double>(chance);
}

// Hands the define's effects to the run's property manager as permanent ones; this class takes
// nothing back when it is destroyed.
class AddGameEffectsExecutor final : public EffectExecutorBase {
    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        GetGameLogic().GetGameConfigPropertyManager().AddPermanentEffects(GetDefine().GameEffects);
    }
};

/// May add a spawner. Game effects change the chance.
class AddMonsterSpawnerExecutor final : public EffectExecutorBase {
    // The curio is announced only when the roll succeeds; the base would otherwise activate it
    // after a failed one as well.
    bool NotifyEffectAfterExecuted() const override { return false; }

    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        const float possibility = GetFloat("Possibility");
        // What `Evaluate` returns is added to the base chance, not used in its place: a
        // "Possibility" of 0.2 and a result of 0.1 roll against 0.3.
        const float bonus = GetGameLogic().GetGameConfigPropertyManager().Evaluate(
            EffectType::GiftMonsterPossibility, {}, possibility, false);
        if (Roll(possibility + bonus)) {
            GetGameLogic().GetMonsterSpawnerManager().AddSpawner(
                GetValueByName(GetDefine().StringParams, "SpawnerName"));
            NotifyEffected();
        }
    }
};

/// May grant levels at once. A "Possibility" of 0 means always, and takes no draw.
class FastUpgradeExecutor final : public EffectExecutorBase {
    bool NotifyEffectAfterExecuted() const override { return false; }

    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        const float possibility = GetFloat("Possibility");
        // The order of the two tests matters: 0 has to be caught before `Roll`, which would use up
        // a number of the logic random and shift the draws that follow. A missing "Possibility"
        // also reads as 0, so the levels are then granted each time.
        if (possibility == 0.0f || Roll(possibility)) {
            GetGameLogic().GetExpUpgradeController().FastUpgrade(GetInt("UpLevels"),
                                                                 DrawCardParam::ForLevelUp(), 0);
            NotifyEffected();
        }
    }
};

class AddDrawCardRefreshCountExecutor final : public EffectExecutorBase {
    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        // A missing count reads as 0, and 0.5 rounds to 0; both add nothing. The curio is
        // activated even then, since this kind keeps the base's notification after each execution.
        if (const int count = GetInt("RefreshCount"); count > 0) {
            GetGameLogic().GetCardLotteryMachine().AddNormalRefreshCount(count);
        }
    }
};

/// Has the run begin with the discard step.
class DiscardCardExecutor final : public EffectExecutorBase {
    // Only sets the switch and the count for the discard step to read, so it has to execute before
    // that step begins.
    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        GetGameLogic().EnableDiscardCard = true;
        GetGameLogic().GetGameConfigPropertyManager().DiscardCardRangeCount = GetInt("CardsCount");
    }

    // Runs also for an executor that never executed. Only the switch is reset here, not the count.
    void DoBeforeDestroy() override { GetGameLogic().EnableDiscardCard = false; }
};

/// Fills the crash pool, which the next draw offers from.
class FirstTimeDrawCrashIntensifyCardExecutor final : public EffectExecutorBase {
    // Besides filling the pool, switches on the settlement's `EnableSkillCardUnusedReprot`, which
    // stays on until this executor is destroyed.
    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        GetGameLogic().GetCardLotteryMachine().skillCardLotteryMachine.InitCrashIntensifyCardPool();
        GetGameLogic().GetFightSettlementManager().EnableSkillCardUnusedReprot = true;
    }

    void DoBeforeDestroy() override {
        GetGameLogic().GetFightSettlementManager().EnableSkillCardUnusedReprot = false;
    }
};

/// Switches a feature of the lottery on until it has shown in "EffectCount" offers. A negative
/// count is no limit.
class CountedLotteryExecutor : public EffectExecutorBase {
protected:
    // A count of 3 switches the feature off with the third offer that shows it, and -1 becomes the
    // largest int. 0, which a missing parameter gives too, is a real limit: the first watched draw
    // switches the feature off, whether it showed or not.
    void DoAfterInit() override {
        const int limit = GetInt("EffectCount");
        _effectCountLimited = limit < 0 ? std::numeric_limits<int>::max() : limit;
        _effectedCount = 0;
    }

    // The handler captures `this`, so the subscription has to end before the executor does. An
    // override has to call this one.
    void DoBeforeDestroy() override { _afterDraw.Reset(); }

    /// Only the first call counts.
    void WatchDraws() {
        if (!_afterDraw) {
            _afterDraw = GetLottery().OnAfterDrawCard.Subscribe(
                [this](CardLotteryMachine&, const PrizeList& prizes) { CountOffer(prizes); });
        }
    }

    CardLotteryMachine& GetLottery() const { return GetGameLogic().GetCardLotteryMachine(); }

private:
    virtual bool ShowsFeature(const Prize& prize) const = 0;
    virtual void SwitchOff() = 0;

    // Switching the feature on is not yet an effect; `CountOffer` announces the curio when an
    // offer shows it.
    bool NotifyEffectAfterExecuted() const override { return false; }

    // Counts offers, not cards: an offer with two matching prizes adds 1. With a limit of 2, a
    // first matching offer makes the count 1, one without a match leaves it there, and the next
    // match makes it 2 and switches the feature off.
    void CountOffer(const PrizeList& prizes) {
        if (std::ranges::any_of(prizes, [&](const auto& prize) { return ShowsFeature(*prize); })) {
            ++_effectedCount;
            NotifyEffected();
        }
        // Checked after every watched draw, not only after a match. Once the limit is reached, a
        // later execution can switch the feature on again only until the next draw.
        if (_effectedCount >= _effectCountLimited) {
            SwitchOff();
        }
    }

    int _effectCountLimited = 0;
    int _effectedCount = 0;
    Subscription _afterDraw;
};

/// Counts double cards from its creation on, whoever switched them on.
class DoubleCardExecutor final : public CountedLotteryExecutor {
    void DoAfterInit() override {
        // The base goes first, so that the limit and the count are set before a draw can reach the
        // handler.
        CountedLotteryExecutor::DoAfterInit();
        WatchDraws();
    }

    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        GetLottery().additionalPrizeLotteryMachine.EnableDrawDoubleCard = true;
    }

    void DoBeforeDestroy() override {
        // The lottery machine holds the switch, so it would stay on after this executor if the
        // limit had not been reached.
        SwitchOff();
        CountedLotteryExecutor::DoBeforeDestroy();
    }

    // Exactly one additional card makes a double; a prize with 0 or 2 does not count.
    bool ShowsFeature(const Prize& prize) const override { return prize.AdditionalCount == 1; }

    void SwitchOff() override {
        GetLottery().additionalPrizeLotteryMachine.EnableDrawDoubleCard = false;
    }
};

/// Counts crash intensify cards from its first execution on.
class CrashIntensifyCardExecutor final : public CountedLotteryExecutor {
    // Each execution enables the cards again, but the watch starts only once and the count is not
    // reset: with a limit of 3 and two matching offers behind it, a second execution leaves room
    // for one more.
    void DoExecute(PetHeroSpan, CardLevelSpan) override {
        GetLottery().skillCardLotteryMachine.EnableCrashIntensifyCard();
        WatchDraws();
    }

    // Tells these cards by the prize's auto-add flag alone, so any other prize with that flag
    // would count towards the limit too.
    bool ShowsFeature(const Prize& prize) const override { return prize.GetAutoAddBaseSkillCard(); }

    void SwitchOff() override { GetLottery().skillCardLotteryMachine.DisableCrashIntensifyCard(); }
};

} // namespace

// `CountedLotteryExecutor` is abstract and is not registered itself; its two kinds each list the
// "EffectCount" that it reads for them. Whole numbers such as "UpLevels" stand among the float
// names, because `GetInt` rounds a float parameter.
void RegisterRunExecutors(TypeModule& types) {
    types.Add<AddGameEffectsExecutor, EffectExecutorBase>("DuruderuzOdov.AddGameEffectsExecutor");
    types
        .Add<AddMonsterSpawnerExecutor, EffectExecutorBase>(
            "DuruderuzOdov.AddMonsterSpawnerExecutor")
        .With(ParamNamesAttribute{.FloatNames = {"Possibility"}, .StringNames = {"SpawnerName"}});
    types.Add<FastUpgradeExecutor, EffectExecutorBase>("DuruderuzOdov.FastUpgradeExecutor")
        .With(ParamNamesAttribute{.FloatNames = {"Possibility", "UpLevels"}});
    types
        .Add<AddDrawCardRefreshCountExecutor, EffectExecutorBase>(
            "DuruderuzOdov.AddDrawCardRefreshCountExecutor")
        .With(ParamNamesAttribute{.FloatNames = {"RefreshCount"}});
    types.Add<DiscardCardExecutor, EffectExecutorBase>("DuruderuzOdov.DiscardCardExecutor")
        .With(ParamNamesAttribute{.FloatNames = {"CardsCount"}});
    types.Add<FirstTimeDrawCrashIntensifyCardExecutor, EffectExecutorBase>(
        "DuruderuzOdov.FirstTimeDrawCrashIntensifyCardExecutor");
    types.Add<DoubleCardExecutor, EffectExecutorBase>("DuruderuzOdov.DoubleCardExecutor")
        .With(ParamNamesAttribute{.FloatNames = {"EffectCount"}});
    types
        .Add<CrashIntensifyCardExecutor, EffectExecutorBase>(
            "DuruderuzOdov.CrashIntensifyCardExecutor")
        .With(ParamNamesAttribute{.FloatNames = {"EffectCount"}});
}

} // namespace Wallkeep::DuruderuzOdov
