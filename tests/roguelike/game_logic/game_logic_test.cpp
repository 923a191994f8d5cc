/*
 * Plays whole single-player runs on a test fixture and checks which states they pass through, what
 * they report and what a broken setup leaves behind. A test sets options and content patches
 * first, because they are read while the run is created or started, then makes the run, adds the
 * player and steps frames by hand. State changes are collected in a shared list of from and to
 * pairs, which most of the flow checks compare with a literal sequence. The last tests call the
 * asynchronous player setup directly and hold resource loads back to see the states in between.
 */
#include <utility>
#include <vector>

#include "base/task.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/actor_drop_define.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/plot_actor_body.h"
#include "roguelike/game_logic/single_player_game_logic_factory.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/models/treasure_box.h"
#include "roguelike/settlement/fight_result.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using Models::GameType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::ThrowsMessage;
using StateId = SinglePlayerPVEGameLogicStateId;

// The modes that mode-independent checks loop over, so a rule tested with this array holds for all
// three.
constexpr GameType Modes[] = {GameType::ZoRidEVU, GameType::Deadman, GameType::AbyssChallenge};

// Keeps the state changes of the current run beside the run helpers of the base fixture. One test
// may create several runs in a row, so the list belongs to the latest prepared run alone.
class GameLogicTest : public RunTest {
protected:
    /// A run with its player, whose changes of state are noted from now on.
    ISinglePlayerGameLogic& Prepare(GameType mode = GameType::ZoRidEVU) {
        ISinglePlayerGameLogic& logic = CreateRun(mode);
        GetRun().AddPlayer();
        // Emptied on each call, so that a loop over modes compares a fresh list and not the tail
        // of the previous run.
        Changes.clear();
        // The listener is attached before the start, so the first pair a started run records is
        // the one that leaves state 1. It writes to the fixture and not to a local, since it is
        // called long after this method has returned.
        logic.OnStateChanged += [this](ISinglePlayerGameLogic&, int from, int to, State*) {
            Changes.emplace_back(from, to);
        };
        return logic;
    }

    // Returns with the first change already recorded: the start itself moves the run from 1 to 8,
    // before any frame is stepped.
    ISinglePlayerGameLogic& Start(GameType mode = GameType::ZoRidEVU) {
        Prepare(mode);
        GetRun().Start();
        return GetLogic();
    }

    // Needs a run that has got as far as its report; Require stands between a missing report and
    // the dereference. The cast is to a reference, so a report of another type throws
    // std::bad_cast instead of giving null.
    const Models::ZiRidFightResultReportData& GetReport() {
        const auto report = GetLogic().GetFightSettlementManager().GetFightReport();
        return dynamic_cast<ZiRidFightResultReport&>(Require(report, "The report")).Data;
    }

    // Reads the frame manager's singleton, which is shared by the whole process, and not a flag of
    // the run.
    static bool IsPaused() { return LogicFrameManager::Instance().Pause; }

    std::vector<std::pair<int, int>> Changes;
};

TEST_F(GameLogicTest, EachModePassesThroughItsStatesToTheSettlement) {
    // The lists hold the states that are entered, so the initial 1 is absent. State 100 appears
    // twice because it is announced twice in a row, and the third mode goes through 9 to 40 two
    // times before it reaches 50.
    const std::pair<GameType, std::vector<int>> cases[] = {
        {GameType::ZoRidEVU, {8, 10, 20, 50, 70, 100, 100, 200}},
        {GameType::Deadman, {8, 10, 50, 70, 100, 100, 200}},
        {GameType::AbyssChallenge,
         {8, 9, 10, 28, 30, 31, 39, 40, 9, 10, 28, 30, 31, 39, 40, 50, 70, 100, 100, 200}},
    };
    Options.DeadmanSeconds = 5;
    for (const auto& [mode, expected] : cases) {
        SCOPED_TRACE(Format("{0}", mode));
        Start(mode);
        PlayUntil(StateId::SettleStateId);

        // Only the second half of each pair is compared: (1, 8), (8, 10) becomes 8, 10.
        std::vector<int> entered;
        for (const auto& change : Changes) {
            entered.push_back(change.second);
        }
        EXPECT_EQ(entered, expected);
        EXPECT_GT(GetPlayer().KillCount, 1);
        EXPECT_NE(GetLogic().GetFightSettlementManager().GetFightResult(), nullptr);
        EXPECT_THAT(GetErrors(), IsEmpty());
    }
}

// The message is the enumerator's name where there is one and the bare number otherwise, so
// GameType{3} is reported as "3".
TEST_F(GameLogicTest, TheFactoryNamesTheTypeThatItRefuses) {
    EXPECT_THAT([] { SinglePlayerGameLogicFactory::Create(GameType::BattleRoyaleA); },
                ThrowsMessage<NotSupportedException>("BattleRoyaleA"));
    EXPECT_THAT([] { SinglePlayerGameLogicFactory::Create(GameType{3}); },
                ThrowsMessage<NotSupportedException>("3"));
}

// Three calls of Run are made: the first is refused for want of a player and leaves the ready
// state, the second is accepted, and the third is refused because the run is already going. Both
// refusals are logged as errors and do not throw.
TEST_F(GameLogicTest, RunNeedsAPlayerAndTheReadyState) {
    ISinglePlayerGameLogic& logic = CreateRun();
    // Starts the fight without the run, so two frames pass before the run begins. That is where
    // the complaint about frame 2 comes from.
    GetFight().Start();
    Step(2);
    logic.Run(nullptr);
    EXPECT_EQ(logic.GetStateId(), StateId::ReadyStateId);

    GetRun().AddPlayer();
    struct Ground : IPlotActorBody {
        Transform* GetCurrentPlot() override { return Plot; }
        Transform* Plot = nullptr;
    } ground;
    ground.Plot = GetWall().GetTransform();
    // The plot is null until a run has been accepted with a body to ask.
    EXPECT_EQ(logic.GetCurrentPlot(), nullptr);
    logic.Run(&ground);
    logic.Run(nullptr);

    // The refused third call passed null, and the plot of the accepted call must survive it.
    EXPECT_EQ(logic.GetCurrentPlot(), ground.Plot);
    // The frames before the run also make the fight record complain.
    EXPECT_THAT(GetErrors(), ElementsAre("No Yet Add Player Before GameLogic Running",
                                         HasSubstr("begins at frame 2"),
                                         "GameLogic In Running. Run Again Not Allowed"));
}

TEST_F(GameLogicTest, TheDiscardStepHoldsTheFramesUntilStartGame) {
    ISinglePlayerGameLogic& logic = Prepare();
    // Has to be set before the start, since it decides the first change: with it the run goes from
    // 1 to 6 and waits there, without it straight from 1 to 8.
    logic.EnableDiscardCard = true;
    GetRun().Start();
    Step(5);
    EXPECT_EQ(LogicFrameManager::Instance().GetFrameId(), 0u);

    logic.StartGame();
    Step();
    // Neither a second StartGame nor a change to an unknown state id may add a pair. The three
    // expected changes all come from the start, the first StartGame and the single step after it.
    logic.StartGame();
    logic.ChangeState(12345);
    EXPECT_THAT(Changes, ElementsAre(Pair(1, 6), Pair(6, 8), Pair(8, 10)));
}

// The change that follows the start is posted and not made at once, so a pause right after the
// start keeps the run where it is for as many frames as are stepped.
TEST_F(GameLogicTest, APauseStopsTheClockAndHoldsPostedChanges) {
    ISinglePlayerGameLogic& logic = Start();
    int pauses = 0;
    logic.OnGameLogicPause += [&](ISinglePlayerGameLogic&) { ++pauses; };
    logic.Pause();
    Step(10);
    EXPECT_EQ(logic.GetStateId(), StateId::StartGameStateId);

    logic.Resume();
    Step(4);
    logic.Pause();
    Step(10);
    logic.Resume();
    Step();
    // Five frames run unpaused, four before the second pause and one after it. The clock counts
    // four of them, 4 * 33 = 132 ms, and none of the twenty paused ones.
    EXPECT_EQ(logic.GetTimeClock().GetNow(), 4 * 33);
    EXPECT_EQ(pauses, 2);
}

TEST_F(GameLogicTest, TheFinalFightLastsWhileAMonsterLives) {
    PatchLevels(R"({"TimeLimit": 1, "SpawnerName": ""})");
    AddActors(R"({"Rock": {"Type": "Monster", "BaseCharacters": {"Blood": 1}}})");
    ISinglePlayerGameLogic& logic = Start();
    // 60 frames of 33 ms are 1980 ms, well past the time limit of one second, so the run has moved
    // on to the final fight.
    Step(60);
    EXPECT_EQ(logic.GetStateId(), StateId::FinalFightStateId) << "there has been no monster yet";
    // The clock has a new limit by now: 24 hours in milliseconds, so time running out cannot be
    // what ends this fight.
    EXPECT_EQ(logic.GetTimeClock().GetTotalMsec(), 86'400'000);

    Actor& monster = Spawn("Rock", {0, 0, 30});
    // The same actor in the drop union is still there when the monster is destroyed. The run goes
    // on to 70 all the same, which shows that it does not count as a living monster.
    Spawn("Rock", {0, 0, 30}, Union::Drop);
    Step(5);
    EXPECT_EQ(logic.GetStateId(), StateId::FinalFightStateId);

    monster.Destroy();
    Step();
    EXPECT_THAT(Changes,
                ElementsAre(Pair(1, 8), Pair(8, 10), Pair(10, 20), Pair(20, 50), Pair(50, 70)));
    EXPECT_TRUE(GetReport().LevelPassed);
}

TEST_F(GameLogicTest, AnEscapeSettlesEvenAPausedRunAndAFailedReportCanBeRepeated) {
    ISinglePlayerGameLogic& logic = Start();
    Step(10);
    // Any speed other than 1 will do here, so that the reset to 1 after the escape can be seen.
    logic.SetPlaySpeed(2.0f);
    logic.Pause();
    logic.Escape();
    Step();
    EXPECT_TRUE(GetReport().IsEscape);
    // The run settles although the frame manager is still paused, so the escape must not depend on
    // a resume.
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(logic.GetPlaySpeed(), 1.0f);

    Changes.clear();
    Sample::LocalServer& server = GetServer();
    // A code other than 0 makes the report fail; it is set back to 0 before the game is entered
    // again, which is what triggers the repeat.
    server.ReportCode = 7;
    logic.ReportSettlement();
    server.ReportCode = 0;
    server.OnEnterGame(server, 0);
    EXPECT_THAT(Changes, ElementsAre(Pair(80, 90), Pair(70, 90)));

    // Entering the game with code 5 is a failure and sends nothing, so the count stands at 2;
    // entering with code 0 sends the report again and makes it 3.
    logic.ReportSettlement();
    server.OnEnterGame(server, 5);
    EXPECT_EQ(server.GetReportCount(), 2);
    server.OnEnterGame(server, 0);
    EXPECT_EQ(server.GetReportCount(), 3);

    server.Answer();
    // Once the server has answered, entering the game again must not pull the run out of its
    // settlement.
    server.OnEnterGame(server, 0);
    EXPECT_EQ(logic.GetStateId(), StateId::SettleStateId);
}

TEST_F(GameLogicTest, AChangePostedBeforeTheEndDoesNotRestartTheRun) {
    for (const GameType mode : Modes) {
        for (const int end : {StateId::GameOverStateId, StateId::EscapeStateStateId}) {
            // The start has already posted the change that would follow state 8. Ending the run in
            // the same frame has to drop it, or a further pair would show up in the list during
            // the three steps.
            Start(mode).ChangeState(end);
            Step(3);
            EXPECT_THAT(Changes, ElementsAre(Pair(1, 8), Pair(8, end), Pair(end, 70)));
        }
    }
}

TEST_F(GameLogicTest, ARunCanEndBeforeItHasStarted) {
    for (const GameType mode : Modes) {
        Prepare(mode);
        // The fight is started but the run is not, so frames advance while the logic is still in
        // state 1. GameOver then has to lead from there through 50 to the settlement without any
        // error.
        GetFight().Start();
        GetLogic().GameOver();
        PlayUntil(StateId::SettleStateId);
        EXPECT_THAT(Changes.front(), Pair(1, 50));
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

// The wall's death raises events and nothing more: five frames later the run is still in the
// fighting state. The damage is announced before the death, and the report in the end shows
// neither a passed level nor an escape.
TEST_F(GameLogicTest, TheWallsDeathIsAnnouncedAndLeftToTheApplication) {
    ISinglePlayerGameLogic& logic = Start();
    Actor& slime = Spawn("Slime", {0, 0, 30});
    std::vector<std::string> heard;
    logic.OnCityWallActorDamagedBy +=
        [&](ISinglePlayerGameLogic&, Actor& wall, Actor& attacker, const AppCore::DamageResult&) {
            heard.push_back(attacker.GetDefine().Name + " hits " + wall.GetDefine().Name);
        };
    logic.OnCityWallActorDied += [&](ISinglePlayerGameLogic&, Actor&) { heard.push_back("died"); };

    GetWall().Damage({.Attacker = &slime, .FixedDamage = 5000}, {});
    Step(5);
    EXPECT_THAT(heard, ElementsAre("Slime hits Wall", "died"));
    EXPECT_EQ(logic.GetStateId(), StateId::FightingStateId);

    PlayUntil(StateId::SettleStateId);
    EXPECT_FALSE(GetReport().LevelPassed);
    EXPECT_FALSE(GetReport().IsEscape);
}

// Clears a run from inside its own state event, once for each change that the mode makes. Round n
// plays a new run and clears it at change n + 1; the rounds stop when a run ends before its turn
// comes, because then all its changes have been covered.
TEST_F(GameLogicTest, ClearIsSafeFromTheEventOfEveryStateAndWithoutRun) {
    Options.DeadmanSeconds = 2;
    PatchLevels(R"({"TimeLimit": 2})");
    for (const GameType mode : Modes) {
        // First the two cases without a start: a run that has no player yet, and one that has a
        // player but was never started.
        CreateRun(mode).Clear();
        Prepare(mode).Clear();
        for (int change = 1;; ++change) {
            SCOPED_TRACE(Format("{0}, change {1}", mode, change));
            ISinglePlayerGameLogic& logic = Start(mode);
            logic.OnStateChanged += [&](ISinglePlayerGameLogic&, int, int, State*) {
                // The start has already recorded one change before this listener is attached, so
                // round 1 acts on the second. The check relies on the fixture's listener having
                // run first and added the current pair.
                if (std::ssize(Changes) == change + 1) {
                    logic.Clear();
                }
            };
            while (logic.GetPlayer() && !GetRun().IsOver()) {
                Play(1);
            }
            // A player that is still there means that the run was over before the chosen change
            // came, so this mode is done.
            if (logic.GetPlayer()) {
                break;
            }
            // Resumed in case the run was cleared while paused. Thirty more frames must not
            // produce another change, and the state id stays at -1.
            logic.Resume();
            Step(30);
            EXPECT_EQ(logic.GetStateId(), -1);
            EXPECT_EQ(std::ssize(Changes), change + 1);
        }
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(GameLogicTest, EachModeRemembersItsOwnPlaySpeed) {
    ISinglePlayerGameLogic& logic = CreateRun(GameType::Deadman);
    logic.SetPlaySpeed(2.0f);
    // Zero and negative speeds are ignored, so the speed remains 2.
    logic.SetPlaySpeed(0.0f);
    logic.SetPlaySpeed(-1.0f);
    EXPECT_EQ(logic.GetPlaySpeed(), 2.0f);
    // Clearing puts the running speed back to 1 but keeps what the mode remembers: a later run of
    // the same mode starts at 2, while one of another mode starts at 1.
    logic.Clear();
    EXPECT_EQ(logic.GetPlaySpeed(), 1.0f);

    EXPECT_EQ(CreateRun(GameType::ZoRidEVU).GetPlaySpeed(), 1.0f);
    EXPECT_EQ(CreateRun(GameType::Deadman).GetPlaySpeed(), 2.0f);
}

TEST_F(GameLogicTest, OnlyTheStandardRunHasStreaksAndItsLevelCanFixThem) {
    Options.WinningStreak = 5;
    Options.LosingStreak = 1;
    const auto streaksOf = [&](GameType mode) {
        Prepare(mode);
        return std::pair(GetPlayer().WinningStreak, GetPlayer().LosingStreak);
    };
    EXPECT_THAT(streaksOf(GameType::ZoRidEVU), Pair(5, 1));
    EXPECT_THAT(streaksOf(GameType::Deadman), Pair(0, 0));
    EXPECT_THAT(streaksOf(GameType::AbyssChallenge), Pair(0, 0));
    // The patch replaces both streaks: with a fixed streak of 3 the player has a losing streak of
    // 3 and no winning streak, whatever the options say.
    PatchLevels(R"({"EnableFixedStreak": true, "FixedStreak": 3})");
    EXPECT_THAT(streaksOf(GameType::ZoRidEVU), Pair(0, 3));
}

// Fractions are rounded to the nearest whole level and halves to the even one, so 2.5 gives 2 and
// 3.5 gives 4. A value that rounds to 0, such as 0.4, raises no event in the standard mode,
// whereas the Deadman mode raises events even with no levels and no draws.
TEST_F(GameLogicTest, TheStartGrantsTheInitialLevelsAndTheDeadmanDraws) {
    const struct {
        GameType Mode;
        float InitialLevels;
        int DeadmanDraws;
        std::vector<int> Levels;
    } cases[] = {
        {GameType::ZoRidEVU, 2.5f, 0, {2}},   {GameType::ZoRidEVU, 3.5f, 0, {4}},
        {GameType::ZoRidEVU, 0.4f, 0, {}},    {GameType::Deadman, 2.0f, 3, {1, 3, 5}},
        {GameType::Deadman, 0.0f, 0, {1, 0}},
    };
    for (const auto& test : cases) {
        // The doubled braces are the formatter's escape for a single one, so the first case
        // patches in {"DrawSkillCardCount": 0}.
        PatchLevels(Format(R"({{"DrawSkillCardCount": {0}}})", test.DeadmanDraws));
        ISinglePlayerGameLogic& logic = Prepare(test.Mode);
        // Added between Prepare and the start, because the start is what turns the effect into
        // levels. The listener below has to be in place by then for the same reason.
        logic.GetGameConfigPropertyManager().AddEffect(
            {.Type = EffectType::ExtraInitialLevel, .Value = test.InitialLevels});
        std::vector<int> levels;
        logic.GetExpUpgradeController().OnLevelChanged +=
            [&](IExpUpgradeController&, int, int level, const DrawCardParam& param) {
                levels.push_back(level);
                EXPECT_TRUE(param.includeEvent);
            };
        GetRun().Start();
        EXPECT_EQ(levels, test.Levels);
    }
}

// The level lists the buffs for every mode, yet only the Deadman wall receives them. The wall
// itself is their attacker, and they keep the order of the level's list.
TEST_F(GameLogicTest, TheDeadmanWallIsBornWithItsLevelsBuffsCastByItself) {
    AddDefines<AppCore::BuffDefine, Buff>(R"({"Brace": {}, "Shore": {}})");
    PatchLevels(R"({"CityWallBuffs": ["Brace", "Shore"]})");
    for (const GameType mode : Modes) {
        SCOPED_TRACE(Format("{0}", mode));
        StartRun(mode);
        std::vector<std::string> buffs;
        for (const Buff* buff : GetWall().GetBuffs()) {
            EXPECT_EQ(buff->GetAttacker(), &GetWall());
            buffs.push_back(buff->GetDefine().Name);
        }
        if (mode == GameType::Deadman) {
            EXPECT_THAT(buffs, ElementsAre("Brace", "Shore"));
        } else {
            EXPECT_THAT(buffs, IsEmpty());
        }
    }
}

// Four columns of 1.5 with three gaps of 1 make a stance 4 * 1.5 + 3 * 1 = 9 wide, centred on 0,
// hence the hit border from -4.5. It ends at 1 + 20 = 21, the far edge of the view. The fight area
// spans the outermost corners, from -9 to 8, which is 17 wide.
TEST_F(GameLogicTest, TheBordersFollowTheStanceTheViewAndTheFirstBornPoint) {
    PatchLevels(R"({"Columns": 4, "ColumnWidth": 1.5, "Spacing": 1})");
    Options.Scene.CityWallPosition = {0, 0, -1};
    ISinglePlayerGameLogic& logic = Prepare();
    logic.SetCameraParams({-7, 0, 20}, {8, 0, 21});
    logic.SetFightAreaBorder({-7, 0, 20}, {8, 0, 21}, {-9, 0, -4}, {5, 0, -4});

    EXPECT_EQ(GetFight().HitBorder, (Rect{-4.5f, 1, 9, 20}));
    EXPECT_EQ(GetFight().FightAreaBorder, (Rect{-9, -3, 17, 26}));
    EXPECT_EQ(GetFight().MaxFightAreaBorder, GetFight().FightAreaBorder);
}

TEST_F(GameLogicTest, KillsCountUnlessTheyPickUpADropAndOnlyALingeringBodyPaysOut) {
    AddDefines<AppCore::ActorDropDefine>(
        R"({"Coins": {"EntityType": "DuruderuzOdov.ActorDrop.CoinDrop"}})");
    // Both actors carry the same drop, but only Purse has a DiedTime, so the coins depend on
    // whether the body stays for a while after its death.
    AddActors(R"({
        "Purse": {"Type": "Drop", "ActorDrop": "Coins", "DiedTime": 1, "BaseCharacters": {}},
        "Ghost": {"Type": "Monster", "ActorDrop": "Coins", "BaseCharacters": {}}})");
    Start();
    Actor& hero = GetPlayer().GetPetHeroManager().GetPetHeroes()[2]->GetActor();

    Spawn("Purse").Kill(hero, {});
    EXPECT_EQ(GetPlayer().KillCount, 0);
    Spawn("Ghost").Kill(hero, {});
    Spawn("Slime").Kill(GetWall(), {});
    Spawn("Slime").Kill(Spawn("Slime"), {});
    // Ghost, killed by the hero, and the slime killed by the wall make 2. Purse is a drop and does
    // not count, nor does a slime killed by another slime.
    EXPECT_EQ(GetPlayer().KillCount, 2);
    EXPECT_EQ(GetPlayer().DroppedCoin, 66);
}

TEST_F(GameLogicTest, OneTreasureBoxOpensInEachFrameWhileTheWallStands) {
    // Opening a box raises PaperCount by one, which makes that field the count of opened boxes.
    struct Box : ITreasureBox {
        void Open(ISinglePlayerGameLogic&, FightingPlayer& player) override { ++player.PaperCount; }
    };
    Start();
    for (int i = 0; i < 3; ++i) {
        GetPlayer().StoredTBoxes.push(std::make_unique<Box>());
    }
    Step(2);
    EXPECT_EQ(GetPlayer().PaperCount, 2);
    // One of the three boxes is left at this point, and it has to stay closed in the frames after
    // the wall's death.
    GetWall().Died();
    Step(2);
    EXPECT_EQ(GetPlayer().PaperCount, 2);
}

TEST_F(GameLogicTest, TheFightHearsOfEachAppliedCardWithItsHero) {
    ISinglePlayerGameLogic& logic = Prepare();
    std::vector<std::pair<Actor*, std::string>> applied;
    // The base card is applied during the start, so a listener added after it would miss the card.
    GetFight().OnNotifyApplySkillCard +=
        [&](ISingleFightController&, Actor* hero, const SkillCardLevelDefine& card) {
            applied.emplace_back(hero, card.Name);
        };
    GetRun().Start();

    PetHero& mainHero = *GetPlayer().GetPetHeroManager().GetPetHeroes().front();
    EXPECT_THAT(applied, ElementsAre(Pair(&mainHero.GetActor(), "Base0_0")));
    EXPECT_EQ(logic.GetSkillCardItemManager(mainHero.GetActor()),
              &mainHero.GetSkillCardItemManager());
}

TEST_F(GameLogicTest, ThePlayerIsMadeOnceTheWallsTemplateHasLoaded) {
    Resources.HoldLoads();
    ISinglePlayerGameLogic& logic = CreateRun();
    // The call returns while the template is still loading. The wall already stands by then, but
    // the player appears only when the load completes, so callers must not use it before the task
    // is done.
    const Task<> added = logic.AddPlayerActors(Player);
    EXPECT_FALSE(added.IsCompleted());
    EXPECT_TRUE(GetWall().IsValidState());
    EXPECT_EQ(logic.GetPlayer(), nullptr);

    Resources.CompleteLoads();
    EXPECT_EQ(added.GetStatus(), TaskStatus::Succeeded);
    EXPECT_NE(logic.GetPlayer(), nullptr);
    EXPECT_EQ(logic.GetPetHeroBornPoints().size(), 5u);
    // A second player is refused through the task: the exception comes out of GetResult.
    EXPECT_THROW(logic.AddPlayerActors(Player).GetResult(), InvalidOperationException);
}

// Clearing the run cancels the waiting task at once, before the load is completed. With a
// destroyed wall the status is checked after the load, and the task must end as canceled and leave
// no player.
TEST_F(GameLogicTest, ARunThatEndsWhileTheTemplateLoadsCancelsTheTask) {
    Resources.HoldLoads();
    const Task<> cleared = CreateRun().AddPlayerActors(Player);
    GetLogic().Clear();
    EXPECT_EQ(cleared.GetStatus(), TaskStatus::Canceled);

    const Task<> destroyed = CreateRun().AddPlayerActors(Player);
    GetWall().Destroy();
    Resources.CompleteLoads();
    EXPECT_EQ(destroyed.GetStatus(), TaskStatus::Canceled);
    EXPECT_EQ(GetLogic().GetPlayer(), nullptr);
}

TEST_F(GameLogicTest, AWallWithoutFiveBornPointsFailsTheTask) {
    Resources.Add("Broken", "");
    Resources.Add("Bare", "{}");
    Resources.Add("Narrow", R"({"Components": [{"Type": "DuruderuzOdov.PetHeroBornPoints",
                                                "m_BornPoints": ["", "", "", ""]}]})");
    Resources.HoldLoads();
    // Each wall template is paired with a part of the message it must give. Bare loads but has no
    // component with born points, and Narrow has the component with four points instead of five.
    const std::pair<const char*, const char*> cases[] = {
        {"", "could not be loaded"},       {"Unknown", "could not be loaded"},
        {"Broken", "could not be loaded"}, {"Bare", "PetHeroBornPoints"},
        {"Narrow", "4 of 5 born points"},
    };
    for (const auto& [name, message] : cases) {
        EndRun();
        AddActors(Format(R"({{"Wall": {{"EntityTemplate": "{0}"}}}})", name));
        const Task<> added = CreateRun().AddPlayerActors(Player);
        Resources.CompleteLoads();
        // The failure is kept in the task and thrown by GetResult. The match is on the base
        // exception type, so the message alone tells the cases apart.
        EXPECT_THAT([&] { added.GetResult(); }, ThrowsMessage<Exception>(HasSubstr(message)));
        EXPECT_EQ(GetLogic().GetPlayer(), nullptr);
    }
}

TEST_F(GameLogicTest, AFailureWhileMakingThePlayerLeavesNone) {
    Resources.Add("Gap", R"({"Components": [{"Type": "DuruderuzOdov.PetHeroBornPoints",
                                             "m_BornPoints": ["", "", "", null, ""]}]})");
    AddActors(R"({"Wall": {"EntityTemplate": "Gap"}})");
    // A born point that the template lacks is named before any hero is made.
    EXPECT_THAT([&] { CreateRun().AddPlayerActors(Player).GetResult(); },
                ThrowsMessage<InvalidDataException>(
                    "Gap: PetHeroBornPoints.m_BornPoints[3]: The hero's born point is missing."));
    EXPECT_EQ(GetLogic().GetPlayer(), nullptr);

    AddActors(R"({"Wall": {"EntityTemplate": "WallTemplate"}})");
    // The slot exists but names a pet without a define, so the failure comes from the lookup of
    // the define and not of the slot.
    Player.PetSlots.GetValue(3).SetId(999);
    EXPECT_THROW(CreateRun().AddPlayerActors(Player).GetResult(), KeyNotFoundException);
    EXPECT_EQ(GetLogic().GetPlayer(), nullptr);

    // A missing slot is named, whether a hero or the wall needs it.
    Player.PetSlots.Remove(3);
    EXPECT_THAT([&] { CreateRun().AddPlayerActors(Player).GetResult(); },
                ThrowsMessage<KeyNotFoundException>("The player has no pet slot 3."));
    EXPECT_EQ(GetLogic().GetPlayer(), nullptr);

    // Slot 3 is still missing here, yet the message names slot 30: the wall's slot is looked up
    // before those of the heroes. That is also early enough for the fight to contain no actor at
    // all.
    Player.PetSlots.Remove(30);
    EXPECT_THAT([&] { CreateRun().AddPlayerActors(Player).GetResult(); },
                ThrowsMessage<KeyNotFoundException>("The player has no pet slot 30."));
    EXPECT_EQ(GetFight().GetActors().GetCount(), 0);
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
