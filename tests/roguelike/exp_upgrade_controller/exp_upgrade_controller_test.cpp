/*
 * Checks how experience, elapsed time and direct grants turn into levels, and which events tell of
 * it. Most tests start a run through the fixture, feed the controller by killing monsters, step
 * past the delay and compare the recorded events with a list. The timed controller is fed by
 * ticking a clock instead, and the deadman and challenge ones by calls alone. The sums in the
 * tests rest on the fixture's curve of 20, 30, 40 and 50, which a test replaces by patching the
 * level before it starts the run.
 */
#include <limits>
#include <optional>

#include "fight_core/actors/actor.h"
#include "roguelike/exp_upgrade_controller/granted_exp_upgrade_controllers.h"
#include "roguelike/exp_upgrade_controller/kill_monster_exp_upgrade_controller.h"
#include "roguelike/exp_upgrade_controller/timed_exp_upgrade_controller.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/monster_spawners/monster_spawner_manager_interface.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes what it hears from a controller into one list of strings, so that a single comparison
// checks the events, their order and their number. The list lasts for the whole test, across
// several runs.
class ExpUpgradeControllerTest : public RunTest {
protected:
    /// One late wave is worth 140, so the four planned levels cost 20, 30, 40 and 50.
    ExpUpgradeControllerTest() {
        // With a factor of 1, level k costs k + 1 units. Four levels make 2 + 3 + 4 + 5 = 14
        // units, and a score of 140 makes each unit worth 10.
        PatchLevels(R"({"LevelExpFactor": 1})");
        AddActors(R"({"Slime": {"BlewScoreFactor": 0.5}})");
        Patch("MonsterSpawner.json", R"({"Waves": {"Spawners": [{"Actor": "Slime",
            "StartTime": 18, "StopTime": 19, "Interval": 5, "CountPerBatch": 14,
            "ScoreFactor": 1}]}})");
    }

    IExpUpgradeController& Start(float initialExp = 0.0f) {
        // The order matters. The initial experience is spent when the run starts, so its effect
        // must be added before that, and the listeners must be in place to hear the levels it
        // buys.
        ISinglePlayerGameLogic& logic = CreateRun();
        GetRun().AddPlayer();
        logic.GetGameConfigPropertyManager().AddEffect(
            {.Type = EffectType::ExtraInitialExp, .Value = initialExp});
        Listen(logic.GetExpUpgradeController());
        GetRun().Start();
        return logic.GetExpUpgradeController();
    }

    void Listen(IExpUpgradeController& levels) {
        levels.OnLevelChanged += [this](auto&, int from, int to, const DrawCardParam& param) {
            // A level-up whose parameter leaves events out is marked, as in "0>3 plain". Here that
            // tells levels granted with an empty parameter from those that were earned.
            _heard.push_back(Format("{0}>{1}{2}", from, to, param.includeEvent ? "" : " plain"));
        };
        levels.OnLevelNormalUpgrade += [this](auto&) { _heard.push_back("normal"); };
    }

    // Empties the list as well, so each comparison covers only what happened since the one before.
    std::vector<std::string> TakeHeard() { return std::exchange(_heard, {}); }

    void Kill(float score) {
        Actor& monster = Spawn("Slime", {0, 0, 30});
        // The score must be set before the kill, since the kill turns it into experience.
        monster.SetScore(score);
        monster.Kill(GetWall(), {});
    }

    /// Long enough for a delayed level-up.
    void Wait() { Step(4); }

    /// A timed controller, started on a new run's clock, that levels every so many seconds.
    TimedExpUpgradeController& StartTimed(int intervalSeconds) {
        Patch("DrawSkillCardMisc.json",
              Format(R"({{"DrawCardIntervalSecond": {0}}})", intervalSeconds));
        // A second call destroys the controller of the first, so a reference returned earlier must
        // not be used after it. As a member of the fixture, the controller is destroyed before the
        // RunTest base.
        _timed.emplace().Init(CreateRun().GetTimeClock());
        _timed->Start();
        return *_timed;
    }

    GameTimeClock& GetClock() { return GetLogic().GetTimeClock(); }

private:
    std::vector<std::string> _heard;
    std::optional<TimedExpUpgradeController> _timed;
};

TEST_F(ExpUpgradeControllerTest, TheWavesWholeScoreEarnsThePlannedLevelsAfterADelay) {
    IExpUpgradeController& levels = Start();
    ASSERT_EQ(GetLogic().GetMonsterSpawnerManager().GetMonsterTotalScore(), 140.0);
    EXPECT_EQ(levels.GetMaxProgress(), 20.0f);

    Kill(20);
    // The first kill arms the delay and the second does not restart it: nothing has happened after
    // 2 steps, and all is settled after 4. That one check spends 20 + 30 of the 55 gained, keeps 5
    // and reports a single normal upgrade.
    Step(2);
    Kill(35);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    Step(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("0>1", "1>2", "normal"));
    EXPECT_EQ(levels.GetCurrentProgress(), 5.0f);

    // With the 5 left over this makes 90, which pays exactly for the levels of 40 and 50.
    Kill(85);
    Wait();
    EXPECT_EQ(levels.GetLevel(), 4);
    EXPECT_EQ(levels.GetCurrentProgress(), 0.0f);
}

TEST_F(ExpUpgradeControllerTest, AMonsterThatBlowsUpGivesItsShareOnceInEachLife) {
    IExpUpgradeController& levels = Start();
    // Each life gives 8 * 0.5 = 4, and the Destroy that follows the blow-up adds nothing. If the
    // second life counted twice, the sum would be 12 and not 8. The wall's own blow-up gives no
    // experience.
    for (int life = 0; life < 2; ++life) {
        Actor& monster = Spawn("Slime");
        monster.SetScore(8);
        monster.NotifyBlew();
        monster.Destroy();
    }
    GetWall().SetScore(8);
    GetWall().NotifyBlew();
    EXPECT_EQ(levels.GetCurrentProgress(), 8.0f);
}

TEST_F(ExpUpgradeControllerTest, InitialExperienceCountsInLevels) {
    // The value is a number of levels, not of points: 2.25 buys the levels of 20 and 30 and a
    // quarter of the third, 0.25 * 40 = 10.
    EXPECT_EQ(Start(2.25f).GetCurrentProgress(), 10.0f);
    EXPECT_THAT(TakeHeard(), ElementsAre("0>1", "1>2", "normal"));
}

TEST_F(ExpUpgradeControllerTest, InitialExperiencePastWhatLevelUpsCanPayStillLevels) {
    // A factor just below -1 makes the first level cost next to nothing, and the experience of a
    // few thousand later ones buries that cost in rounding.
    ISinglePlayerGameLogic& logic = StartRun();
    logic.GetGameConfigPropertyManager().AddEffect(
        {.Type = EffectType::ExtraInitialExp, .Value = 1e6f});
    KillMonsterExpUpgradeController levels;
    levels.Init(logic, 20, -1.0000001f);
    ASSERT_LT(levels.GetUpgradeExp(1), 1e-5);
    levels.Start();
    const int initialLevel = levels.GetLevel();
    EXPECT_GT(initialLevel, 1'000);

    // A kill worth one whole level must still be enough to level up, whatever rounding the start
    // left in the progress.
    Kill(levels.GetMaxProgress());
    Wait();
    EXPECT_GT(levels.GetLevel(), initialLevel);
    levels.Clean();
}

TEST_F(ExpUpgradeControllerTest, LevelsCanBeGrantedInAdvanceOrOnTopOfTheNext) {
    IExpUpgradeController& levels = Start();
    // No levels in advance, so none to skip: as a card of 0 levels asks.
    levels.FastUpgrade(0, {}, -1);
    // Grants 3 levels at once and has the next 2 earned levels skipped in return. Neither granted
    // nor skipped levels move the cost curve on.
    levels.FastUpgrade(3, {}, 2);
    levels.AddNextUpradeExtraLevels(2);
    // Pays for the two skipped levels at 20 each without an event, and the next level still costs
    // 20.
    Kill(40);
    Wait();
    EXPECT_THAT(TakeHeard(), ElementsAre("0>3 plain"));
    EXPECT_EQ(levels.GetMaxProgress(), 20.0f);

    // Of the 50, 20 pays for 3>4, which brings the 2 extra levels as 4>6, and 30 pays for 6>7. The
    // extra levels do not raise the cost either. Upgrade(0) adds no level, only the second
    // "normal".
    Kill(50);
    Wait();
    levels.Upgrade(0);
    EXPECT_THAT(TakeHeard(), ElementsAre("3>4", "4>6", "6>7", "normal", "normal"));
}

TEST_F(ExpUpgradeControllerTest, AGrantOfNoLevelsCancelsNoSkipGrantedBefore) {
    IExpUpgradeController& levels = Start();
    levels.FastUpgrade(3, {}, 2);
    levels.FastUpgrade(0, {}, -1);
    // Two skips take 20 each and leave 10, too little for a level. Had the empty grant cancelled
    // one skip, 30 would remain and buy level 4.
    Kill(50);
    Wait();
    EXPECT_EQ(levels.GetLevel(), 3);
    EXPECT_THAT(TakeHeard(), ElementsAre("0>3 plain"));
}

TEST_F(ExpUpgradeControllerTest, APauseArmsNoDelayButLetsAnArmedOneFire) {
    IExpUpgradeController& levels = Start();
    Kill(20);
    levels.PauseUpgrade();
    Wait();
    // Experience gained during the pause is kept, but no check is armed for it, and resuming arms
    // none either. It takes the next kill, even one worth 0, to have the 30 spent.
    Kill(30);
    Wait();
    levels.ResumeUpgrade();
    Wait();
    EXPECT_EQ(levels.GetLevel(), 1);
    Kill(0);
    Wait();
    EXPECT_EQ(levels.GetLevel(), 2);
}

TEST_F(ExpUpgradeControllerTest, ACurveWithoutPositiveCostsGivesNoNaturalLevel) {
    for (const char* level : {R"({"TimeLimit": 4})", R"({"TimeLimit": 20, "SpawnerName": ""})"}) {
        PatchLevels(level);
        IExpUpgradeController& levels = Start(1.0f);
        // Experience buys nothing where a level has no positive cost, or the check would never run
        // out of levels to give. The one recorded level comes from the explicit Upgrade call
        // below.
        Kill(1000);
        Wait();
        levels.Upgrade(1);
        EXPECT_THAT(TakeHeard(), ElementsAre("0>1", "normal")) << level;
    }
}

TEST_F(ExpUpgradeControllerTest, InitialLevelsThatCostNothingEndAtOnce) {
    // Each of these curves costs 0 from its first level on, and initial levels past the range
    // once walked the whole range.
    for (const char* level : {R"({"TimeLimit": 4})", R"({"TimeLimit": 20, "SpawnerName": ""})"}) {
        PatchLevels(level);
        // 3e9 levels are more than an int can count, so this also covers an initial value past the
        // range.
        IExpUpgradeController& levels = Start(3e9f);
        EXPECT_EQ(levels.GetLevel(), 0) << level;
        EXPECT_EQ(levels.GetCurrentProgress(), 0.0f) << level;
    }
}

TEST_F(ExpUpgradeControllerTest, InitialLevelsStopAtTheMostThatAStartBuys) {
    // Levels that cost the same each once made the start walk and level up 2^31 times.
    PatchLevels(R"({"LevelExpFactor": 0})");
    // With a factor of 0 each level costs the same, so the price never slows the start down. The
    // fixed maximum ends it, and the experience beyond it is dropped.
    IExpUpgradeController& levels = Start(3e9f);
    EXPECT_EQ(levels.GetLevel(), KillMonsterExpUpgradeController::MostInitialLevels);
    EXPECT_EQ(levels.GetCurrentProgress(), 0.0f);
}

TEST_F(ExpUpgradeControllerTest, ACurveForAnEndlessTimeLimitAddsUpItsLevelsAtOnce) {
    Patch("DrawSkillCardMisc.json", R"({"DrawCardIntervalSecond": 1})");
    ISinglePlayerGameLogic& logic = StartRun();
    KillMonsterExpUpgradeController levels;
    levels.Init(logic, std::numeric_limits<int>::max(), 1.0f);
    // The units of levels 1 to n are n (n + 1) / 2 + n, and the total score is 140.
    const double n = std::numeric_limits<int>::max();
    // Worked out in double, because n * (n + 1) is far past the range of int. An interval of 1
    // second makes the number of planned levels equal to the time limit.
    const double units = n * (n + 1.0) / 2.0 + n;
    // A level is worth its units times the score of one unit, and the first has 2 units. With n =
    // 4 the same formula gives 140 / 14 * 2 = 20, as in the fixture.
    EXPECT_NEAR(levels.GetUpgradeExp(1) / (140.0 / units * 2.0), 1.0, 1e-9);
    levels.Clean();
}

TEST_F(ExpUpgradeControllerTest, ADelayOfZeroOrLessUpgradesWithoutWaiting) {
    for (const char* misc : {R"({"DelayUpgradeMs": 0})", R"({"DelayUpgradeMs": -1})"}) {
        Patch("DrawSkillCardMisc.json", misc);
        IExpUpgradeController& levels = Start();
        Kill(20);
        EXPECT_THAT(TakeHeard(), ElementsAre("0>1", "normal")) << misc;

        // A kill in a handler of the level-up is settled by the same check.
        bool killed = false;
        const Subscription killsOnce = levels.OnLevelChanged.Subscribe([&](auto&&...) {
            // The flag lets the handler kill only once, since the level that its own kill buys
            // calls it again.
            if (!std::exchange(killed, true)) {
                Kill(40);
            }
        });
        Kill(30);
        EXPECT_THAT(TakeHeard(), ElementsAre("1>2", "2>3", "normal")) << misc;

        // So is a kill in a handler of the normal upgrade, which hears of the check's end.
        bool normalKilled = false;
        const Subscription killsOnNormal = levels.OnLevelNormalUpgrade.Subscribe([&](auto&) {
            if (!std::exchange(normalKilled, true)) {
                Kill(60);
            }
        });
        // The 50 buys level 4, and the 60 from the handler buys level 5: the curve goes on rising
        // by 10 after its four planned levels. The second kill comes after the first check has
        // ended, so it gets a "normal" of its own.
        Kill(50);
        EXPECT_THAT(TakeHeard(), ElementsAre("3>4", "normal", "4>5", "normal")) << misc;
        EXPECT_THAT(GetErrors(), IsEmpty()) << misc;
    }
}

TEST_F(ExpUpgradeControllerTest, TimedLevelsCarryTheRestOfEachIntervalOver) {
    Patch("DrawSkillCardMisc.json", R"({"DrawCardIntervalSecond": 10})");
    GameTimeClock& clock = CreateRun().GetTimeClock();
    TimedExpUpgradeController levels;
    Listen(levels);
    levels.Init(clock);
    // Time that passes before Start does not count: these 50 seconds would otherwise be five
    // levels. Start itself gives the first level.
    clock.OnTick(clock, 50'000);
    levels.Start();
    EXPECT_THAT(TakeHeard(), ElementsAre("0>1", "normal"));

    GetFight().Start();
    clock.Resume();
    // A step lasts 33 ms, so 303 steps make 9999. One more makes 10032, which gives a level and
    // carries 32 over, and 32 + 9968 fills the next interval exactly.
    Step(303);
    EXPECT_EQ(levels.GetCurrentProgress(), 9999.0f);
    Step();
    clock.OnTick(clock, 9968);
    EXPECT_THAT(TakeHeard(), ElementsAre("1>2", "normal", "2>3", "normal"));

    levels.FastUpgrade(1, {}, 1);
    // Added after the grant, so that the granted level does not pause the controller.
    levels.OnLevelChanged += [&](auto&&...) { levels.PauseUpgrade(); };
    // Three intervals pass at once. The first is skipped for the level granted in advance, the
    // second gives 4>5, and the handler's pause holds the third back until the tick of 0 after
    // resuming. Upgrade(1) changes no level here.
    clock.OnTick(clock, 30'000);
    levels.Upgrade(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("3>4 plain", "4>5", "normal"));
    levels.ResumeUpgrade();
    clock.OnTick(clock, 0);
    EXPECT_EQ(levels.GetLevel(), 6);
    EXPECT_THAT(GetErrors(), ElementsAre("Current Game Mode Not Supported"));
}

TEST_F(ExpUpgradeControllerTest, ATimedIntervalOfZeroGivesNoNaturalLevel) {
    TimedExpUpgradeController& levels = StartTimed(0);
    GameTimeClock& clock = GetClock();
    // The single level is the one that Start gives. An interval of 0 would otherwise be over
    // without end.
    clock.OnTick(clock, 33);
    EXPECT_EQ(levels.GetLevel(), 1);
}

TEST_F(ExpUpgradeControllerTest, LevelSumsStopAtTheEndOfTheRangeAndLevelsTakenAtZero) {
    constexpr int Most = std::numeric_limits<int>::max();
    constexpr int Least = std::numeric_limits<int>::min();
    DeadmanExpUpgradeController deadman;
    Listen(deadman);
    deadman.Start();
    deadman.FastUpgrade(Most, {}, 0);
    deadman.FastUpgrade(1, {}, 0);
    // The largest int plus the smallest is -1, which is raised to 0. The grants after it leave the
    // level at 0 and so raise no event.
    deadman.FastUpgrade(Least, {}, 0);
    deadman.FastUpgrade(Least, {}, 0);
    deadman.FastUpgrade(-1, {}, 0);
    EXPECT_THAT(TakeHeard(),
                ElementsAre("0>1", "normal", "1>2147483647 plain", "2147483647>0 plain"));
    EXPECT_EQ(deadman.GetLevel(), 0);

    IExpUpgradeController& levels = Start();
    // The extra levels add up to the largest int and stop there, and so does the level when they
    // are added to the 1 just earned.
    levels.AddNextUpradeExtraLevels(Most);
    levels.AddNextUpradeExtraLevels(1);
    Kill(20);
    Wait();
    EXPECT_THAT(TakeHeard(), ElementsAre("0>1", "1>2147483647", "normal"));
}

TEST_F(ExpUpgradeControllerTest, ATimedIntervalKeepsItsMillisecondsPastTheRange) {
    // 3,000,000 seconds are 3,000,000,000 ms, more than a 32-bit int holds. The level must come at
    // exactly that millisecond and not before.
    TimedExpUpgradeController& levels = StartTimed(3'000'000);
    GameTimeClock& clock = GetClock();
    clock.OnTick(clock, 2'999'999'999);
    EXPECT_EQ(levels.GetLevel(), 1);
    clock.OnTick(clock, 1);
    EXPECT_EQ(levels.GetLevel(), 2);
}

TEST_F(ExpUpgradeControllerTest, GrantedLevelsRefuseWhatConcernsNaturalOnes) {
    DeadmanExpUpgradeController deadman;
    Listen(deadman);
    deadman.Start();
    // Starting again gives no second level, only another "normal".
    deadman.Start();
    deadman.FastUpgrade(-2, {}, 5);
    deadman.PauseUpgrade();
    EXPECT_THAT(TakeHeard(), ElementsAre("0>1", "normal", "normal", "1>0 plain"));

    AbysmChallengeExpUpgradeController challenge;
    Listen(challenge);
    // Unlike the deadman controller, this one gives no level on Start. The refused extra level is
    // only logged, so Upgrade(2) gives exactly 2.
    challenge.Start();
    challenge.AddNextUpradeExtraLevels(1);
    challenge.Upgrade(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("0>2", "normal"));
    EXPECT_THAT(GetErrors(), ElementsAre("Deadman Game Mode Not Supported",
                                         "AbysmChallenge Game Mode Not Supported"));
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
