/*
 * Checks what a finished run reports: stars, missions, kills, cards, damage and curios, and then
 * how that report is sent and its result announced. The fixture gives the level three goals; a
 * test starts a run, moves the clock or the wall's blood, calls Settle and reads the data through
 * GetReport. Settle has to come before Report, which sends what Settle built, and the result
 * exists once the test server answers. Deadman and challenge runs have report types of their own.
 * The remaining tests cover wave counts, escape drops and previews of awards.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/type_registry.h"
#include "common/messaging/pub_sub_system.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/definitions/curio_define.h"
#include "models/chapters/abyss_challenge_level.h"
#include "models/chapters/abyss_challenge_level_award_helper.h"
#include "models/chapters/roguelike_level.h"
#include "models/defines/drop_group_define.h"
#include "roguelike/curio/curio_manager.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/models/player_damage_statistician.h"
#include "roguelike/pub_sub/fight_settlement_msg.h"
#include "roguelike/register_types.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"
#include "roguelike/settlement/settlement_handlers.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "tests/roguelike/models/heroes_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using Models::SettlementHandlerDefine;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A goal that cannot be judged. The challenge test puts it ahead of a working goal to show that
// the exception is logged and the goal after it is still handled.
class FailingHandler final : public SettlementHandlerBase {
public:
    bool Handle(bool) override { throw InvalidOperationException("No verdict."); }
};

class SettlementTest : public HeroesTest {
protected:
    // Each goal owns one star and one box mission, and Pass adds a further mission. Daily is
    // listed under both Pass and Last, so a run that meets both shows whether duplicates survive.
    // No expected list contains Never, although Pass, which names it as BoxMission4, is met.
    SettlementTest() {
        AddDefines<SettlementHandlerDefine>(R"({
            "Pass": {"EntityType": "PassLevelSettlementHandler", "HasStar1": true,
                     "BoxMission1": "Passed", "BoxMission4": "Never", "OtherMissions": ["Daily"]},
            "Half": {"EntityType": "BloodSettlementHandler", "HasStar2": true,
                     "BoxMission2": "Healthy", "FloatParams": [{"Name": "Percent", "Value": 0.5}]},
            "Last": {"EntityType": "SurvivalTimeSettlementHandler", "HasStar3": true,
                     "BoxMission3": "Daily", "FloatParams": [{"Name": "Time", "Value": 90.5}]}})");
        PatchLevels(R"({"SettlementHandlers": ["Pass", "Half", "Last"]})");
    }

    // Looked up on every call rather than stored, because a test may start several runs and needs
    // the manager of the current logic.
    IFightSettlementManager& GetSettlement() { return GetLogic().GetFightSettlementManager(); }
    // The clock takes milliseconds, while the Time of a goal and the times of a level are in
    // seconds.
    void Wait(int milliseconds) { GetLogic().GetTimeClock().AdvanceTime(milliseconds); }

    // Returns a reference into the report that the manager holds, not a copy, so later changes to
    // that report show through it. A missing report fails in Require, and a report of another type
    // makes the dynamic_cast throw std::bad_cast.
    template <class TReport = ZiRidFightResultReport>
    const auto& GetReport() {
        return dynamic_cast<const TReport&>(Require(GetSettlement().GetFightReport(), "A report"))
            .Data;
    }

    // Starts from an empty vector each time, so that the drops of successive calls do not add up.
    std::vector<std::string> GetEscapeDrops() {
        std::vector<std::string> drops;
        GetSettlement().GetEscapeDrops(drops);
        return drops;
    }
};

TEST_F(SettlementTest, MetGoalsEarnTheirStarsAndMissions) {
    // Percent 0.5 is met at 500 blood and missed at 499; Time 90.5 is met at 90000 ms and missed
    // at 89999. Missions follow the order of the goals, each box mission before the goal's other
    // missions, and Daily stays in twice. A wall at 0 fails even the pass goal. Escaping forfeits
    // the pass and blood goals at 1000 blood, but the survival goal still counts.
    const struct {
        bool IsEscape;
        float WallBlood;
        int Duration;
        const char* Stars;
        std::vector<std::string> Missions;
    } cases[] = {
        {false, 500, 90000, "123", {"Passed", "Daily", "Healthy", "Daily"}},
        {false, 499, 89999, "1--", {"Passed", "Daily"}},
        {false, 0, 0, "---", {}},
        {true, 1000, 90000, "--3", {"Daily"}},
    };
    for (const auto& test : cases) {
        StartRun();
        GetWall().GetCharacters().SetCurrentBlood(test.WallBlood);
        Wait(test.Duration);
        GetSettlement().Settle(test.IsEscape);

        const auto& report = GetReport();
        const std::string stars{report.HasStar1 ? '1' : '-', report.HasStar2 ? '2' : '-',
                                report.HasStar3 ? '3' : '-'};
        EXPECT_EQ(stars, test.Stars);
        EXPECT_EQ(report.Missions, test.Missions);
        // Holds in this setup because the pass goal is the one that carries HasStar1.
        EXPECT_EQ(report.LevelPassed, report.HasStar1);
        EXPECT_EQ(report.IsEscape, test.IsEscape);
        EXPECT_EQ(report.GameDurationMs, test.Duration);
    }
}

TEST_F(SettlementTest, ASurvivalGoalRoundsItsSecondsHalfToEvenAndOnePastTheRangeIsOutOfReach) {
    AddDefines<SettlementHandlerDefine>(R"({"Later": {"EntityType": "SurvivalTimeSettlementHandler",
        "BoxMission1": "Later", "FloatParams": [{"Name": "Time", "Value": 91.5}]},
        "Never": {"EntityType": "SurvivalTimeSettlementHandler",
        "BoxMission1": "Never", "FloatParams": [{"Name": "Time", "Value": 2147483648}]}})");
    PatchLevels(R"({"SettlementHandlers": ["Later", "Never"]})");
    // 91.5 rounds to the even 92, so 91999 ms falls short and 92000 is enough; the 90.5 of the
    // fixture rounds down to 90 by the same rule. 2147483648 is one more than an int can hold, and
    // its mission must not appear in either run.
    for (const auto& [duration, missionCount] : {std::pair(91999, 0u), std::pair(92000, 1u)}) {
        StartRun();
        Wait(duration);
        GetSettlement().Settle(false);
        EXPECT_EQ(GetReport().Missions.size(), missionCount) << duration;
    }
}

TEST_F(SettlementTest, TheReportNamesKillsInOrderAndCardsAtTheirHighest) {
    Options.FightId = 77;
    StartRun();
    // The repeated Slime counts towards KillCount, but KillMonsters lists each name once, in the
    // order of first kills.
    for (const char* victim : {"Slime", "Hero", "Slime"}) {
        Spawn(victim).Kill(GetWall(), {});
    }
    GetPlayer().AwardDropGroup.Add("Loot");
    Teach("Plus1");
    Teach("Plus1");
    // Clearing the cards between lessons lets the level of Base1 fall. The report must still give
    // 3, the height reached before, and not the lower level that the last Teach leaves.
    GetHeroes().ClearAllSkillCards();
    Teach("Plus1");
    GetSettlement().Settle(false);
    // This refers to the report's own data, so the expectations below see it as it stands after
    // the next Teach.
    const auto& report = GetReport();
    Teach("Base2");

    EXPECT_EQ(report.FightId, 77);
    EXPECT_EQ(report.LevelName, "Standard1");
    EXPECT_EQ(report.KillCount, 3);
    EXPECT_THAT(report.KillMonsters, ElementsAre("Slime", "Hero"));
    EXPECT_THAT(report.DropGroups, ElementsAre("Loot"));
    EXPECT_THAT(report.SkillCardsLevel,
                ElementsAre(Pair("Base0", 1), Pair("Base1", 3), Pair("Base2", 1)));
}

TEST_F(SettlementTest, ADeadmanReportHasTheDamageAndOnRequestTheChosenCards) {
    Patch("DeadmanLevels.json", R"({"Awards": [{"AwardName": "Gold", "Amount": 5}]})");
    StartRun(GameType::Deadman);
    std::string chosen;
    // Takes the first card of every offer and notes its skill card. A later pick overwrites the
    // name, so chosen ends as the last card taken, and the report need only contain it.
    GetRun().Pick = [&](const PrizeList& offer) {
        chosen = offer[0]->card->GetCardLevelDefine().SkillCard;
        return 0u;
    };
    GetRun().TakeDraws();
    GetPlayer().GetPlayerDamageStatistician().IncreaseTotalDamage(12);

    GetSettlement().Settle(true);
    // The list of cards is absent, not empty, until the switch is on. The switch does not alter a
    // report already built, so the run is settled a second time and the report fetched again.
    EXPECT_EQ(GetReport<DeadmanFightResultReport>().ChosenSkillCards, std::nullopt);
    GetSettlement().EnableSkillCardUnusedReprot = true;
    GetSettlement().Settle(true);
    const auto& report = GetReport<DeadmanFightResultReport>();
    EXPECT_THAT(report.ChosenSkillCards.value(), testing::Contains(chosen));
    EXPECT_EQ(report.LevelName, "Deadman1");
    EXPECT_EQ(report.TotalDamage, 12u);

    std::vector<Models::DynAward> awards;
    GetSettlement().GetPreviewAwards(awards);
    // The level's awards are previewed in full although the run was settled as an escape.
    EXPECT_THAT(awards, ElementsAre(Models::DynAward{"Gold", 5}));
}

TEST_F(SettlementTest, ACurioCountsIfItTakesEffectBeforeTheReportIsSent) {
    AddDefines<AppCore::CurioDefine>(R"({"Lamp": {"Levels": ["Lamp_0"]}})");
    AddDefines<AppCore::CurioLevelDefine>(R"({"Lamp_0": {"Curio": "Lamp"}})");
    Player.Add(Player.CurioRecords, "Lamp").SetDefineName("Lamp");
    CurioManager& curios = StartRun().GetCurioManager();
    GetSettlement().Settle(false);
    const auto& report = GetReport();
    EXPECT_THAT(report.ActicvedCurioes, IsEmpty());

    // Raises the activation by hand after Settle. The Lamp then shows up through the reference
    // taken earlier, so the report goes on collecting curios until it is sent.
    curios.ForeachAll([&](Curio& curio) { curios.OnNotifyCurioActive(curios, curio, false); });
    EXPECT_THAT(report.ActicvedCurioes, ElementsAre("Lamp"));
}

// Both listeners write to one list, which makes their relative order visible: the published
// message must come before OnFightSettlement.
TEST_F(SettlementTest, TheResultIsKeptAndPublishedBeforeTheLogicHearsOfIt) {
    struct Audience {
        void Hear(const ZiRidFightSettlementMsg& message) {
            Events.push_back(Format("{0} {1}", message.Data.LevelName,
                                    message.ResultReport->GetGameDurationMs()));
        }
        std::vector<std::string> Events;
    } audience;
    PubSubSystem::Subscribe<ZiRidFightSettlementMsg>(Bind<&Audience::Hear>(&audience));
    StartRun();
    GetSettlement().OnFightSettlement += [&](auto&) { audience.Events.emplace_back("settled"); };
    // Nothing has been settled yet, so there is no report to send.
    EXPECT_THROW(GetSettlement().Report(), NullReferenceException);

    Wait(1234);
    GetSettlement().Settle(false);
    // Report hands back the server's code, and the getter follows the latest call: 9 first, then
    // 0. Neither call yields a result by itself; that waits for Answer.
    for (const int code : {9, 0}) {
        GetServer().ReportCode = code;
        EXPECT_EQ(GetSettlement().Report(), code);
        EXPECT_EQ(GetSettlement().GetReportFightResultCode(), code);
    }
    EXPECT_EQ(GetSettlement().GetFightResult(), nullptr);
    GetServer().Answer();
    EXPECT_NE(std::dynamic_pointer_cast<ZiRidFightResult>(GetSettlement().GetFightResult()),
              nullptr);

    // After UnInit a report can still be sent and answered, but the answer reaches no listener, so
    // the list keeps its two entries.
    GetSettlement().UnInit();
    GetSettlement().Report();
    GetServer().Answer();
    EXPECT_THAT(audience.Events, ElementsAre("Standard1 1234", "settled"));
}

TEST_F(SettlementTest, WavesAndEscapeDropsFollowTheClock) {
    AddDefines<Models::DropGroupDefine>(
        R"({"Early": {"Drops": ["Copper"]}, "Late": {"Drops": ["Silver", "Gold"]}})");
    Patch("RoguelikeLevels.json", R"({"WaveInterval": 30, "TimeLimit": 300, "DropGroups": [
        {"EndTime": 100, "DropGroupName": "Early"},
        {"StartTime": 100, "EndTime": 300, "DropGroupName": "Late"}]})");
    StartRun();
    Wait(95000);
    // 95 s hold three whole waves of 30 s, and the started fourth is not counted.
    EXPECT_EQ(GetSettlement().GetPassedWaveCount(), 3);
    EXPECT_THAT(GetEscapeDrops(), ElementsAre("Copper"));
    // Brings the clock to 400 s, past the limit of 300. The count stays at 300 / 30 = 10 instead
    // of reaching 13, and the drops are still those of the window that ends at 300.
    Wait(305000);
    EXPECT_EQ(GetSettlement().GetPassedWaveCount(), 10);
    EXPECT_THAT(GetEscapeDrops(), ElementsAre("Silver", "Gold"));

    Models::RoguelikeLevel lastPassed;
    lastPassed.DropGroups = {{.DropGroupName = "Early"}};
    // Once the player has a last passed level, its drop groups replace those of the level being
    // played. The group has no times set and still applies at 400 s.
    Player.LastPassedRoguelikeLevel = &lastPassed;
    EXPECT_THAT(GetEscapeDrops(), ElementsAre("Copper"));
}

TEST_F(SettlementTest, AChallengeGathersEachLevelsMissionsPastAFailingGoal) {
    // The type has to be registered before a define can create it. Fail names no EntityType in its
    // JSON; the second template argument of AddDefines supplies the class.
    TypeRegistry::Instance()
        .AddModule(ModuleName)
        .Add<FailingHandler, SettlementHandlerBase>("Tests.FailingHandler");
    AddDefines<SettlementHandlerDefine, FailingHandler>(R"({"Fail": {}})");
    AddDefines<AppCore::BuffDefine, Buff>(R"({"Rage1": {}})");
    Patch("ClientBuffLevelLibrary.json", R"({"Rage": {"Buffs": ["Rage1"]}})");
    // Curses holds a single entry, so drawing one buff is certain to give Rage, which the library
    // turns into Rage1.
    Patch("DropSchemes.json", R"({"Curses": {"Rage": 1}})");
    Patch("AbyssChallenge.json", R"({"MonsterBuffCount": 1})");
    Patch("AbyssChallengeLevels.json", R"([
        {"Name": "Challenge1", "SettlementHandlers": ["Fail", "Pass"]},
        {"Name": "Challenge2", "SettlementHandlers": ["Half"]}])");
    Patch("AbyssChallengeLevels.json", R"({"ChapterName": "Chapter", "MapName": "AbyssChallenge",
        "Columns": 8, "ColumnWidth": 1, "TimeLimit": 2, "MonsterBuffLottery": "Curses",
        "NormalSpawnerName": "Waves", "NormalSpawnerCount": 1})");
    StartRun(GameType::AbyssChallenge);
    GetSettlement().Settle(true);
    // Settled before a level was passed, so the name is absent and not an empty string.
    EXPECT_EQ(GetReport<AbyssChallengeFightResultReport>().LastPassedLevelName, std::nullopt);

    PlayUntil(GameLogicStateId::HandleSettleResultStateId);
    const auto& report = GetReport<AbyssChallengeFightResultReport>();
    EXPECT_EQ(report.BeginLevelName, "Challenge1");
    EXPECT_EQ(report.LastPassedLevelName, "Challenge2");
    // Passed and Daily come from Challenge1, where Pass is handled although Fail threw before it.
    // Healthy belongs to the goal of Challenge2 and is expected twice, so the gathered list is not
    // reduced to distinct names.
    EXPECT_THAT(report.Missions, ElementsAre("Passed", "Daily", "Healthy", "Healthy"));
    EXPECT_THAT(report.MonsterBuffs, ElementsAre("Rage1"));
    // Exactly one error is expected from the early Settle and the whole run together.
    EXPECT_THAT(GetErrors(), ElementsAre(testing::HasSubstr("No verdict.")));
}

TEST_F(SettlementTest, AChallengePreviewsTheAwardsUpToTheLastPassedLevel) {
    // Turns the range it is given into the name of an award, so the test can read which levels
    // were passed to it.
    struct Collector final : Models::IAbyssChallengeLevelAwardsCollector {
        void Collect(std::vector<Models::DynAward>& awards, const Models::AbyssChallengeLevel& from,
                     const Models::AbyssChallengeLevel& to) override {
            awards.push_back({from.Name + " to " + to.Name, 1});
        }
    };
    Models::AbyssChallengeLevelAwardHelper::SetAbyssChallengeLevelAwardsCollector(
        std::make_shared<Collector>());
    Patch("AbyssChallengeChapters.json", R"({"ProgressRecordMission": "Progress"})");
    Player.Add(Player.MissionRecords, "Progress");
    StartRun(GameType::AbyssChallenge);

    std::vector<Models::DynAward> awards;
    GetSettlement().GetPreviewAwards(awards);
    // With no level passed there is no range to award, and the preview stays empty.
    EXPECT_THAT(awards, IsEmpty());
    PlayUntil(GameLogicStateId::HandleSettleResultStateId);
    GetSettlement().GetPreviewAwards(awards);
    EXPECT_THAT(awards, ElementsAre(Models::DynAward{"Challenge1 to Challenge2", 1}));
}

TEST_F(SettlementTest, ARunThatIsLeftBeforeItHasAPlayerStillGetsItsReport) {
    // The run is created but not started, so it ends with no player to judge. The report must
    // exist all the same, with the level not passed and no missions.
    CreateRun().GameOver();
    EXPECT_FALSE(GetReport().LevelPassed);
    EXPECT_THAT(GetReport().Missions, IsEmpty());
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
