#include "sample/app/run/simulator.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "base/format.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "platform/engine/log.h"
#include "roguelike/fwd.h"
#include "sample/app/run/error_counter.h"
#include "sample/app/run/run_view.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

class ErrorCounterTest : public ProcessTest {};

// The views log to the engine's log and the rest to the logger; a warning is no error.
TEST_F(ErrorCounterTest, CountsTheWarningsOfBothLogsApartFromTheErrors) {
    Logger::Instance().Start();
    Logger::Instance().LogWarning("before");
    const ErrorCounter counter;
    Logger::Instance().LogWarning("Maps.json: Orchard.Colour: no field of that name");
    Logger::Instance().LogInfo("a line");
    Engine::Log::Warning("Templates/Critter.json: a warning of the views");
    Engine::Log::Error("an error of the views");
    Logger::Instance().LogError("an error");
    EXPECT_EQ(counter.GetWarningCount(), 2);
    EXPECT_EQ(counter.GetCount(), 2);
}

// A single-precision number is printed as the shortest decimal that reads back as it, not as the
// double that holds it: 1663.5996 is that float's own, and 1663.6 another's.
TEST(RunSummaryTest, PrintsAFloatOfTheLineAsTheShortestDecimalThatReadsBackAsIt) {
    for (const auto& [blood, shown] : {std::pair{0.1f, "0.1"}, std::pair{1663.5996f, "1663.5996"},
                                       std::pair{1663.6f, "1663.6"}, std::pair{164.0f, "164.0"}}) {
        RunSummary run;
        run.WallBlood = blood;
        EXPECT_THAT(run.ToJsonLine(), HasSubstr(Format(R"("wall_blood":{0},)", shown)));
    }
}

struct Mode {
    const char* Name;
    int WinningSeed;
    int LosingSeed;
};

class SampleModeTest : public SimulatorTest, public testing::WithParamInterface<Mode> {};

TEST_P(SampleModeTest, IsWonOrLostByTheSeedAloneWhateverThePoolsAndWorkers) {
    const Mode& mode = GetParam();
    const RunSummary won = Start(1).Play(mode.Name, mode.WinningSeed);
    ExpectSettledCleanly(won);
    EXPECT_TRUE(won.IsWon) << won.ToAccount();
    EXPECT_EQ(std::ssize(won.Choices), won.Level);

    Simulator& simulator = Start(8);
    const RunSummary lost = simulator.Play(mode.Name, mode.LosingSeed);
    ExpectSettledCleanly(lost);
    EXPECT_FALSE(lost.IsWon) << lost.ToAccount();
    EXPECT_NE(lost.Digest, won.Digest);

    const RunSummary again = simulator.Play(mode.Name, mode.WinningSeed);
    ExpectSettledCleanly(again);
    EXPECT_EQ(again.Digest, won.Digest);
}

INSTANTIATE_TEST_SUITE_P(, SampleModeTest,
                         testing::Values(Mode{"standard", 6, 4}, Mode{"deadman", 7, 9},
                                         Mode{"challenge", 3, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SimulatorTest, ALongTimerDoesNotMakeARunDependOnTheOneBefore) {
    // Five seconds are more than one turn of the logic wheel's innermost ring.
    const EditedContent::Edit slowDeath{"ClientActorDefines.json", R"("DiedTime": 2,)",
                                        R"("DiedTime": 5,)"};
    const std::string alone = Start(1, {slowDeath}).Play("deadman", 2).Digest;
    Simulator& simulator = Start(1, {slowDeath});
    simulator.Play("deadman", 1);
    EXPECT_EQ(simulator.Play("deadman", 2).Digest, alone);
}

TEST_F(SimulatorTest, CountsTheErrorsOfEachRun) {
    // A Deadman formation's cells are said when the content loads, and each run places the
    // formation without them.
    Simulator& simulator =
        Start(1, {{"Runs.json", R"("DeadmanSeconds": 120)", R"("DeadmanSeconds": 1)"},
                  {"Formations/StoneCircle.json", "Burrows", "Nests"}});
    EXPECT_THAT(Problems, ElementsAre(testing::EndsWith(
                              "Formations/StoneCircle.json: Cells[6].ActorName: "
                              "DeadmanMonsterSpawner.json has no spawner 'Nests'.")));
    Problems.clear();
    EXPECT_EQ(simulator.Play("deadman", 1).Errors, 1);
    EXPECT_EQ(simulator.Play("deadman", 2).Errors, 1);
    EXPECT_EQ(simulator.Play("standard", 1).Errors, 0);
    EXPECT_THAT(Problems, IsEmpty());
}

TEST_F(SimulatorTest, NamesTheFileOfBadContentBeforeAnyRun) {
    const EditedContent::Edit edits[] = {
        {"ClientHaloDefines.json", R"("Radius": 4)", R"("Radius": "wide")"},
        {"ClientDartDefines.json", R"("Glob")", R"("Arc")"},
        {"RoguelikeLevels.json", "]\n", ""},
        {"Player.json", R"("Slot": 0)", R"("Slot": [])"},
    };
    for (const auto& edit : edits) {
        EXPECT_THAT([&] { Start(1, {edit}); }, ThrowsMessage<Exception>(HasSubstr(edit.File)));
    }
}

TEST_F(SimulatorTest, SaysANameThatNamesNothingOnceWhereItIsWritten) {
    // At load, before any run: every actor's skill is looked up in every run, and none says it.
    const EditedContent::Edit skill{"ClientActorDefines.json",
                                    R"("SpecialSkills": ["Bite"], "Score": 10,)",
                                    R"("SpecialSkills": ["Nobody"], "Score": 10,)"};
    EXPECT_THROW(Start(1, {skill}), InvalidDataException);
    EXPECT_THAT(Problems,
                ElementsAre(testing::EndsWith("ClientActorDefines.json: Mudling.SpecialSkills[0]: "
                                              "ClientSkillDefines.json has no skill 'Nobody'.")));

    // In a formation, which a run plays without the cell: said at load, whichever mode is to be
    // played, and counted by every run that plays the formation.
    Problems.clear();
    Simulator& simulator = Start(1, {{"Formations/Wedge.json", R"({"ActorName": "Stoneback")",
                                      R"({"ActorName": "Stonebak")"}});
    EXPECT_THAT(Problems, ElementsAre(testing::EndsWith(
                              "Formations/Wedge.json: Cells[0].ActorName: ClientActorDefines.json "
                              "has no actor 'Stonebak'; did you mean Stoneback?")));
    Problems.clear();
    const RunSummary first = simulator.Play("standard", 1);
    EXPECT_EQ(first.Errors, 1);
    EXPECT_EQ(first.State, SettleStateId);
    for (const int seed : {2, 1}) {
        EXPECT_EQ(simulator.Play("standard", seed).Errors, 1) << seed;
    }
    EXPECT_EQ(simulator.Play("standard", 1).Digest, first.Digest);
    // Neither of them plays the formation.
    EXPECT_EQ(simulator.Play("deadman", 1).Errors, 0);
    EXPECT_EQ(simulator.Play("challenge", 1).Errors, 0);
    EXPECT_THAT(Problems, IsEmpty());
}

TEST_F(SimulatorTest, CountsAMistakeOfATableThatARunReadsInEveryRunThatReadsIt) {
    // Each run reads the card draw's settings as it sets out: the first says the entry, once,
    // and every run counts it, once.
    Simulator& simulator =
        Start(1, {{"DrawSkillCardMisc.json", R"("IntensifyCardPoolWeightGrowth": 5,)",
                   R"("IntensifyCardPoolWeightGrowth": 5,
                      "WinningStreakEffects": [{"Enable": true, "Count": 2, "GameEffect": "Nobody"}],)"}});
    EXPECT_THAT(Problems, IsEmpty());
    for (const int seed : {1, 2}) {
        EXPECT_EQ(simulator.Play("standard", seed).Errors, 1) << seed;
    }
    EXPECT_EQ(simulator.Play("deadman", 1).Errors, 1);
    EXPECT_THAT(Problems, ElementsAre(testing::EndsWith(
                              "DrawSkillCardMisc.json: [0].WinningStreakEffects[0].GameEffect: "
                              "GameDataEffects.json has no game effect 'Nobody'.")));

    // The Deadman chains are read with the formations whose cells name them, and counted by the
    // Deadman runs alone.
    Problems.clear();
    Simulator& chains =
        Start(1, {{"DeadmanMonsterSpawner.json", R"("Actor": "Puffcap")", R"("Actor": "Pufcap")"}});
    EXPECT_THAT(Problems, ElementsAre(testing::EndsWith(
                              "DeadmanMonsterSpawner.json: Burrows.Spawners[2].Actor: "
                              "ClientActorDefines.json has no actor 'Pufcap'; did you mean "
                              "Puffcap?")));
    Problems.clear();
    for (const int seed : {1, 2}) {
        EXPECT_EQ(chains.Play("deadman", seed).Errors, 1) << seed;
    }
    EXPECT_EQ(chains.Play("standard", 1).Errors, 0);
    EXPECT_THAT(Problems, IsEmpty());

    // A key that names no field, in the card draw's settings and in "Runs.json", which the
    // content's load reads too: each is said once, and counted once by every run.
    Problems.clear();
    Simulator& keys =
        Start(1, {{"DrawSkillCardMisc.json", R"("IntensifyCardPoolWeightGrowth": 5,)",
                   R"("IntensifyCardPoolWeightGrowth": 5, "IntensifyCardPoolWeightGrowt": 5,)"},
                  {"Runs.json", R"("DeadmanSeconds": 120)",
                   R"("DeadmanSeconds": 120, "DeadmanSecond": 1)"}});
    for (const int seed : {1, 2, 1}) {
        EXPECT_EQ(keys.Play("standard", seed).Warnings, 2) << seed;
    }
    EXPECT_THAT(Problems, ElementsAre(HasSubstr("Runs.json: deadman.DeadmanSecond: no field"),
                                      HasSubstr("DrawSkillCardMisc.json: [0]."
                                                "IntensifyCardPoolWeightGrowt: no field")));
}

TEST_F(SimulatorTest, TakesAnEffectOfAGroupOfNamesForEachOfItsNames) {
    // A group of one name joins the same values as that name, and names no effect group itself.
    const RunSummary plain = Start(1, {}).Play("standard", 1);
    Simulator& simulator = Start(
        1, {{"SkillCardLevelDefines.json", R"({"Section": "Card", "Name": "Arrows",)",
             R"({"Section": "Card", "Name": "@Arrows",)"},
            {"CharacterNamesGroup.json", "{}", R"({"@Arrows": {"Names": [{"Name": "Arrows"}]}})"}});
    const RunSummary grouped = simulator.Play("standard", 1);
    EXPECT_EQ(grouped.Errors, 0) << grouped.ToAccount();
    EXPECT_THAT(Problems, testing::IsEmpty());
    EXPECT_EQ(grouped.Digest, plain.Digest);
}

TEST_F(SimulatorTest, TakesTheNamesOfALotteryOfExcludedCuriosForCurios) {
    // A deadman level's curio exclusion draws its names from a lottery, whose prizes are then
    // curios, not cards.
    Simulator& simulator = Start(
        1, {{"DropSchemes.json", R"("BogCurses":)",
             R"("NoHorseshoe": {"OldHorseshoe": 1}, "BogCurses":)"},
            {"DeadmanLevels.json", R"("SkillCardLottery": "CompanionSkills",)",
             R"("SkillCardLottery": "CompanionSkills", "ExcludeCurioLottery": "NoHorseshoe",)"}});
    const RunSummary run = simulator.Play("deadman", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, testing::IsEmpty());
}

TEST_F(SimulatorTest, TakesTheDartThatABuffReplacesForAPattern) {
    // "Sh*" matches the darts that begin so: it names no dart itself.
    const EditedContent::Edit replaced{
        "ClientBuffDefines.json", R"("Chilled": {)",
        R"("Chilled": {"ReplaceDartItems": [{"OldDart": "Sh*", "NewDart": "Shard"}],)"};
    const RunSummary run = Start(1, {replaced}).Play("standard", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, testing::IsEmpty());
}

/// A name in a field that its define never reads, for the define's class, emitter or flags.
struct UnreadName {
    const char* Name;
    EditedContent::Edit Edit;

    friend void PrintTo(const UnreadName& name, std::ostream* out) { *out << name.Name; }
};

class UnreadNameTest : public SimulatorTest, public testing::WithParamInterface<UnreadName> {};

TEST_P(UnreadNameTest, NamesNothingThatTheFightUses) {
    // The fight is the same for every seed-1 run of unchanged content: played once.
    static const std::string plain = Start(1).Play("standard", 1).Digest;
    const RunSummary run = Start(1, {GetParam().Edit}).Play("standard", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, IsEmpty());
    EXPECT_EQ(run.Digest, plain);
}

/// A skill that no actor has, and no card teaches, put before the sample's first.
EditedContent::Edit UnusedSkill(const char* fields) {
    return {"ClientSkillDefines.json", "{\n  \"ShootArrows\": {",
            std::string("{\n  \"Unused\": {") + fields + "},\n  \"ShootArrows\": {"};
}

const UnreadName UnreadNames[] = {
    {"DartOfAShortSkill",
     {"ClientSkillDefines.json", R"("FireRange": 2,)", R"("FireRange": 2, "Dart": "Nobody",)"}},
    {"DartOfALinkSkill",
     {"ClientSkillDefines.json", R"("Link": "Arc",)", R"("Link": "Arc", "Dart": "Nobody",)"}},
    // An emitter's kind may be written as its number.
    {"DartOfALinkSkillByNumber",
     {"ClientSkillDefines.json", R"("LongFireType": "ConcurrentLink", "Link": "Arc",)",
      R"("LongFireType": 3, "Link": "Arc", "Dart": "Nobody",)"}},
    {"LinkOfADartSkill",
     {"ClientSkillDefines.json", R"("Dart": "Arrow",)", R"("Dart": "Arrow", "Link": "Nobody",)"}},
    {"TrapActorOfAShortSkill",
     {"ClientSkillDefines.json", R"("FireRange": 0.5,)",
      R"("FireRange": 0.5, "TrapActor": "Nobody",)"}},
    // Without a ring, these skills hit nobody.
    {"HitNamesOfATrapSkill",
     UnusedSkill(R"("EntityType": "AppCore.Skills.TrapSkill", "Buffs": ["Nobody"],)"
                 R"( "Restrain": "Nobody", "CharacterSection": "Nobody")")},
    {"HitNamesOfASkillOfNoClassOfItsOwn",
     UnusedSkill(R"("EntityType": "AppCore.Skills.Skill", "Buffs": ["Nobody"],)"
                 R"( "Restrain": "Nobody", "CharacterSection": "Nobody")")},
    {"HitNamesOfASkillWhoseDartsDragTargets",
     UnusedSkill(R"("EntityType": "AppCore.Skills.LongSkill", "LongFireType": "AttractToSelfDart",)"
                 R"( "Dart": "Arrow", "Buffs": ["Nobody"], "Restrain": "Nobody")")},
    {"DamageNamesOfASkillThatDealsNoDamage",
     UnusedSkill(R"("EntityType": "AppCore.Skills.ShortSkill", "DisabledDamage": true,)"
                 R"( "Restrain": "Nobody", "CharacterSection": "Nobody")")},
    {"DelaySkillOfAHaloThatFiresNone",
     {"ClientHaloDefines.json", R"("RemoveOnDead": true)",
      R"("RemoveOnDead": true, "DelaySkill": "Nobody")"}},
    {"DartOfAHalo",
     {"ClientHaloDefines.json", R"("RemoveOnDead": true)",
      R"("RemoveOnDead": true, "Dart": "Nobody")"}},
    // "Chilled" is a buff of the base kind, without an interval; "DoubleCards" an executor that
    // reads no effects, buffs or skills.
    {"ChildBuffsThatTheKindWouldAdd",
     {"ClientBuffDefines.json", R"("Chilled": {)",
      R"("Chilled": {"ChildBuffAddMode": "Custom", "ChildBuffs": ["Nobody"],)"}},
    // The mode written as its number.
    {"ChildBuffsOfTicksThatNeverCome",
     {"ClientBuffDefines.json", R"("Chilled": {)",
      R"("Chilled": {"ChildBuffAddMode": 2, "ChildBuffs": ["Nobody"],)"}},
    {"ExtraBuffsOfAnotherKind",
     {"ClientBuffDefines.json", R"("Chilled": {)", R"("Chilled": {"ExtraBuffs": ["Nobody"],)"}},
    {"ANormalSkillOfAnotherKind",
     {"ClientBuffDefines.json", R"("Chilled": {)", R"("Chilled": {"NormalSkill": "Nobody",)"}},
    {"ALinkOfAnotherKind",
     {"ClientBuffDefines.json", R"("Chilled": {)", R"("Chilled": {"Link": "Nobody",)"}},
    {"ANewDartOfAnotherKind",
     {"ClientBuffDefines.json", R"("Chilled": {)",
      R"("Chilled": {"ReplaceDartItems": [{"OldDart": "Shard", "NewDart": "Nobody"}],)"}},
    {"ADamageSectionOfAKindThatDealsNone",
     {"ClientBuffDefines.json", R"("Chilled": {)", R"("Chilled": {"CharacterSection": "Nobody",)"}},
    {"EffectsThatTheKindNeverApplies",
     {"ClientBuffDefines.json", R"("Unshakable": {)",
      R"("Unshakable": {"CharacterEffectMode": "Custom",
         "CharacterEffects": [{"Section": "Nobody", "Name": "Nobody", "Type": "AttackForce"}],)"}},
    {"ExecutorFieldsOfAnotherKind",
     {"CurioEffectExecutorDefines.json", R"("DoubleCards": {)",
      R"("DoubleCards": {"Buffs": ["Nobody"], "Skills": ["Nobody"],
         "CharacterEffects": [{"Section": "Nobody", "Name": "Nobody", "Type": "AttackForce"}],)"}},
    // These give the effects the name of each card's skill group.
    {"AnEffectNameThatTheExecutorReplaces",
     {"CurioEffectExecutorDefines.json", R"("DoubleCards":)",
      R"("GroupBoost": {"EntityType": "AddSkillGroupLevelCharacterEffectsExecutor",
         "CharacterEffects": [{"Section": "Card", "Name": "Nobody",
                               "Type": "PhysicalDamageDeepenFactor"}]},
         "DoubleCards":)"}},
    {"ADropsBuffAndSchemeOfAnotherKind",
     {"ActorDropDefines.json", R"("DuruderuzOdov.ActorDrop.CoinDrop")",
      R"("DuruderuzOdov.ActorDrop.CoinDrop", "Buff": "Nobody", "Scheme": "Nobody")"}},
    {"BuffsAndEffectsOfAnEventCardThatGivesNone",
     {"SkillCardLevelDefines.json", R"("Masons_0": {)",
      R"("Masons_0": {"Buffs": ["Nobody"],
         "CharacterEffects": [{"Section": "Nobody", "Name": "Nobody", "Type": "AttackForce"}],)"}},
    {"AWeaponCardOfAPetOutOfTheWeaponSlot",
     {"PetDefines.json", R"("Salamander": {)",
      R"("Salamander": {"WeaponSkillCards": [{"QualityLevel": 1, "SkillCard": "Nobody"}],)"}},
    {"ExecutorsOfACurioEffectWithoutTrigger",
     {"CurioLevelDefines.json", R"("CurioEffects": [{"ConditionTrigger": "ThirdBlueCard")",
      R"("CurioEffects": [{"EffectExecutors": ["Nobody"]}, {"ConditionTrigger": "ThirdBlueCard")"}},
    // A challenge level that takes no line of a group draws nothing from it, by name or not.
    {"ASpawnerGroupThatAChallengeLevelTakesNoneOf",
     {"AbyssChallengeLevels.json", R"("NormalSpawnerName": "BogSwarms", "NormalSpawnerCount": 2)",
      R"("NormalSpawnerName": "Nobody", "NormalSpawnerCount": 0, "EliteSpawnerName": "Nobody")"}},
};

INSTANTIATE_TEST_SUITE_P(, UnreadNameTest, testing::ValuesIn(UnreadNames),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SimulatorTest, TakesNoChapterMapOrTrunkOfALevelWhoseTypeDoesNotReadThem) {
    // A trunk hangs under nothing, a level of no type is only named, and a branch of no trunk
    // is neither hung nor put in a chapter.
    const RunSummary plain = Start(1, {}).Play("standard", 1);
    const EditedContent::Edit levels{"RoguelikeLevels.json", R"("WallNearlyWhole"])",
                                     R"("WallNearlyWhole"], "TrunkName": "Nobody"},
    {"Name": "Draft", "ChapterName": "Nobody", "MapName": "Nobody", "TrunkName": "Nobody"},
    {"Name": "Sketch", "Type": 0, "ChapterName": "Nobody", "TrunkName": "Orchard"},
    {"Name": "Loose", "Type": "Branch", "TrunkName": "", "ChapterName": "Nobody"},
    {"Name": "Drift", "Type": 2, "TrunkName": null, "MapName": "Nobody")"};
    const RunSummary run = Start(1, {levels}).Play("standard", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, IsEmpty());
    EXPECT_EQ(run.Digest, plain.Digest);
}

TEST_F(SimulatorTest, TakesNoSettlementHandlersOfADeadmanLevel) {
    // A deadman level has no settlement handlers: the member is unknown to it, ignored and said,
    // and the name in it is none.
    const RunSummary plain = Start(1, {}).Play("deadman", 1);
    const EditedContent::Edit level{
        "DeadmanLevels.json", R"("CityWallBuffs": ["Buttress"])",
        R"("CityWallBuffs": ["Buttress"], "SettlementHandlers": ["Nobody"])"};
    const RunSummary run = Start(1, {level}).Play("deadman", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_EQ(run.Warnings, 1);
    EXPECT_THAT(Problems, ElementsAre(HasSubstr(
                              "Warning - DeadmanLevels.json: [0] 'StoneCircle'.SettlementHandlers: "
                              "no field of that name, so it is ignored.")));
    EXPECT_EQ(run.Digest, plain.Digest);
}

TEST_F(SimulatorTest, ChecksTheDerivativeCardOnlyOfTheEventCardThatAddsOne) {
    // One kind of event card names the level that it adds to the derivative pool; another reads
    // its texts by their place, as qualities.
    const auto withCard = [](std::string_view kind, std::string_view text,
                             std::string_view type = "Event") {
        return std::vector<EditedContent::Edit>{
            {"SkillCardDefines.json", R"("Masons":)",
             Format(R"("Omen": {{"EntityType": "{0}", "Type": "{1}", "Levels": ["Omen_0"]}},
                      "Masons":)",
                    kind, type)},
            {"SkillCardLevelDefines.json", R"("Masons_0":)",
             Format(R"("Omen_0": {{"SkillCard": "Omen", "Introduction": "An omen.",
                        "StringParams": [{{"Name": "CardName", "Value": "{0}"}}]}}, "Masons_0":)",
                    text)}};
    };
    EXPECT_THROW(Start(1, withCard("AddDerivativeCardEventCard", "Nobody")), InvalidDataException);
    EXPECT_THAT(Problems, ElementsAre(testing::EndsWith(
                              "SkillCardLevelDefines.json: Omen_0.StringParams[0].Value: "
                              "SkillCardLevelDefines.json has no skill card level 'Nobody'.")));

    // An event lottery makes the card by its class, whatever its type.
    Problems.clear();
    EXPECT_THROW(Start(1, withCard("AddDerivativeCardEventCard", "Nobody", "Normal")),
                 InvalidDataException);
    EXPECT_THAT(Problems, ElementsAre(testing::EndsWith(
                              "SkillCardLevelDefines.json: Omen_0.StringParams[0].Value: "
                              "SkillCardLevelDefines.json has no skill card level 'Nobody'.")));

    Problems.clear();
    const RunSummary run = Start(1, withCard("BomEventCard", "Golden")).Play("standard", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, testing::IsEmpty());
}

TEST_F(SimulatorTest, LeavesATreasureBoxsSchemeToTheApplication) {
    // Its factory alone knows what the scheme names. A drop more makes other ids, so the fight's
    // digest is not the sample's.
    const RunSummary run =
        Start(1, {{"ActorDropDefines.json", R"("Purse":)",
                   R"("Chest": {"EntityType": "DuruderuzOdov.ActorDrop.TreasureBoxDrop",
                                "Scheme": "Nobody"}, "Purse":)"}})
            .Play("standard", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, testing::IsEmpty());
}

TEST_F(SimulatorTest, ChecksTheFieldsOfAKindOnlyWhereItsClassIsNamedAsRegistered) {
    // The executors are named by their short names. The full one names no class, which is the one
    // mistake said: an executor of that kind is never made, so its skills are never read.
    EXPECT_THROW(Start(1, {{"CurioEffectExecutorDefines.json", R"("DoubleCards":)",
                            R"("Fortify": {"EntityType": "DuruderuzOdov.AddCityWallSkillsExecutor",
                                  "Skills": ["Nobody"]}, "DoubleCards":)"}}),
                 InvalidDataException);
    EXPECT_THAT(Problems, ElementsAre(testing::EndsWith(
                              "CurioEffectExecutorDefines.json: Fortify.EntityType: there is no "
                              "entity class named 'DuruderuzOdov.AddCityWallSkillsExecutor'; "
                              "did you mean AddCityWallSkillsExecutor?")));
}

TEST_F(SimulatorTest, GivesUpOnARunThatCannotEndAndSaysWhatHoldsIt) {
    // Without their characteristics Mudlings have no blood, and the final fight waits for them.
    const EditedContent::Edit bloodless{"ClientActorDefines.json",
                                        R"("BaseCharacters": {"Blood": 90, "AttackForce": 10,)",
                                        R"("BaseCharacter": {"Blood": 90, "AttackForce": 10,)"};
    Simulator& simulator = Start(1, {bloodless});
    for (const int seed : {1, 2}) {
        const RunSummary run = simulator.Play("standard", seed);
        EXPECT_EQ(run.GetOutcome(), "unfinished");
        EXPECT_EQ(run.Unfinished,
                  "After an hour of play the run is still in the final fight, "
                  "with 3 monsters left: Mudling 3.");
        EXPECT_THAT(run.ToJsonLine(), AllOf(HasSubstr(R"("outcome":"unfinished","level")"),
                                            HasSubstr(R"("stars":null)")));
        EXPECT_THAT(run.ToAccount(),
                    HasSubstr("\nSettlement: none; TimeoutException: After an hour of play"));
        EXPECT_EQ(run.Errors, 0);
    }
    // A Deadman run, which ends by its time, plays after them as it plays first.
    const RunSummary after = simulator.Play("deadman", 1);
    EXPECT_TRUE(after.IsFinished());
    Application::DumpLeaks();
    EXPECT_THAT(Problems, ElementsAre(HasSubstr("Mudling.BaseCharacter: no field of that name")));
    EXPECT_EQ(Start(1, {bloodless}).Play("deadman", 1).Digest, after.Digest);

    // Without a single monster, the final fight never finds that none is left.
    Problems.clear();
    const RunSummary empty =
        Start(1, {{"MonsterSpawner.json", LoadSampleFile("MonsterSpawner.json"),
                   R"({"OrchardWaves": {"Spawners": []}})"}})
            .Play("standard", 1);
    EXPECT_EQ(empty.Unfinished,
              "After an hour of play the run is still in the final fight, "
              "and no monster was ever born.");
    EXPECT_THAT(Problems, ElementsAre(HasSubstr("RoguelikeLevels.json: Orchard: nothing spawns "
                                                "from the entry 'OrchardWaves' of "
                                                "MonsterSpawner.json: there are no lines.")));
}

// In a batch, what one run throws is that run's result: its summary says the error and keeps the
// cards taken before it, and the next run plays as it plays alone.
TEST_F(SimulatorTest, AFailedRunOfABatchSaysItsErrorAndTheNextPlays) {
    Simulator& simulator = Start();
    const RunSummary alone = simulator.Play("standard", 2);
    int offers = 0;
    const auto failOnThirdOffer = [&](const DuruderuzOdov::PrizeList&) -> std::size_t {
        if (++offers == 3) {
            throw InvalidDataException("The third offer cannot be taken.");
        }
        return 0;
    };
    const RunSummary failed = simulator.PlayInBatch("standard", 1, nullptr, failOnThirdOffer);
    EXPECT_EQ(failed.GetOutcome(), "failed");
    EXPECT_FALSE(failed.IsFinished());
    EXPECT_EQ(failed.Error, "InvalidDataException: The third offer cannot be taken.");
    EXPECT_EQ(failed.Choices.size(), 2u);
    EXPECT_GT(failed.Frames, 0u);
    EXPECT_THAT(failed.ToJsonLine(),
                AllOf(HasSubstr(R"("outcome":"failed","level":3,)"),
                      HasSubstr(R"("stars":null,"error":"InvalidDataException: The third offer )"
                                R"(cannot be taken.","errors":0,)"),
                      HasSubstr(R"("digest":null})")));
    EXPECT_THAT(failed.ToAccount(),
                AllOf(HasSubstr("\nFailed after 0:"),
                      HasSubstr(" at level 3: InvalidDataException: The third offer cannot be "
                                "taken.\n"),
                      HasSubstr(" 0 errors, no digest\n")));

    const RunSummary next = simulator.PlayInBatch("standard", 2);
    ExpectSettledCleanly(next);
    EXPECT_EQ(next.Digest, alone.Digest);
    // Outside a batch, the run's failure is the caller's.
    offers = 0;
    EXPECT_THAT([&] { simulator.Play("standard", 1, nullptr, failOnThirdOffer); },
                ThrowsMessage<InvalidDataException>(HasSubstr("The third offer")));
}

const EditedContent::Edit MisspeltCard{"SkillCardLevelDefines.json", R"("SkillCard": "BarbedTips")",
                                       R"("SkillCard": "BarbedTipz")"};

TEST_F(SimulatorTest, RefusesContentWithAnErrorWhateverTheLogAndWhatCameBefore) {
    const auto refusal = ThrowsMessage<InvalidDataException>(
        AllOf(HasSubstr("The content did not load without errors: SkillCardLevelDefines.json: "
                        "BarbedTips_0.SkillCard: SkillCardDefines.json has no skill card "
                        "'BarbedTipz'"),
              testing::Not(HasSubstr("see the log"))));
    StartContent({MisspeltCard});
    EXPECT_THAT([] { Simulator first; }, refusal);
    // Said once, and refused by the next application all the same.
    EXPECT_THAT([] { Simulator second; }, refusal);
    EXPECT_THAT(Problems, testing::ElementsAre(HasSubstr("'BarbedTipz'")));

    // A log that writes nothing, with no writer and no level, changes nothing.
    Problems.clear();
    StartContent({MisspeltCard});
    Logger::Instance().SetMasks(LogMask{});
    EXPECT_THAT([] { Simulator masked; }, refusal);
    EXPECT_THAT(Problems, IsEmpty());

    // How many there are, and the first.
    StartContent({MisspeltCard,
                  {"ClientActorDefines.json", R"("SpecialSkills": ["Bite"], "Score": 10,)",
                   R"("SpecialSkills": ["Nobody"], "Score": 10,)"}});
    EXPECT_THAT([] { Simulator both; },
                ThrowsMessage<InvalidDataException>(HasSubstr("2 errors, the first: ")));
}

TEST_F(SimulatorTest, CountsTheSameErrorsAndWarningsWhateverTheLogAndWhatCameBefore) {
    // A formation's cell, said at load and counted by each run that plays it; a key that names
    // no field in a table that the content's load reads, and in one that only runs read.
    const std::vector<EditedContent::Edit> edits = {
        {"Formations/Wedge.json", R"({"ActorName": "Stoneback")", R"({"ActorName": "Stonebak")"},
        {"Runs.json", R"("DeadmanSeconds": 120)", R"("DeadmanSeconds": 120, "DeadmanSecond": 1)"},
        {"DrawSkillCardMisc.json", R"("IntensifyCardPoolWeightGrowth": 5,)",
         R"("IntensifyCardPoolWeightGrowth": 5, "IntensifyCardPoolWeightGrowt": 5,)"}};
    StartContent(edits);
    std::optional<Simulator> simulator(std::in_place);
    const RunSummary first = simulator->Play("standard", 1);
    EXPECT_EQ(first.Errors, 1);
    EXPECT_EQ(first.Warnings, 2);
    const std::size_t said = Problems.size();

    // A second application in the process, on the content that the first has read and said.
    simulator.emplace();
    const RunSummary again = simulator->Play("standard", 1);
    EXPECT_EQ(again.Errors, 1);
    EXPECT_EQ(again.Warnings, 2);
    EXPECT_EQ(again.Digest, first.Digest);

    // A log that writes nothing.
    Logger::Instance().SetMasks(LogMask{});
    const RunSummary masked = simulator->Play("standard", 1);
    EXPECT_EQ(masked.Errors, 1);
    EXPECT_EQ(masked.Warnings, 2);
    EXPECT_EQ(Problems.size(), said);
}

TEST_F(SimulatorTest, SaysAMistakeThatEveryRunMeetsOnceAndCountsItInEveryRun) {
    // No quality of card has a weight, so the weapon's card is never drawn.
    Simulator& simulator =
        Start(1, {{"DrawSkillCardMisc.json", R"("Weight": 100)", R"("Weight": 0)"},
                  {"DrawSkillCardMisc.json", R"("Weight": 60)", R"("Weight": 0)"},
                  {"DrawSkillCardMisc.json", R"("Weight": 30)", R"("Weight": 0)"}});
    std::vector<int> errors;
    for (const int seed : {1, 2, 3}) {
        errors.push_back(simulator.Play("standard", seed).Errors);
    }
    EXPECT_THAT(errors, testing::Each(errors.front()));
    EXPECT_GT(errors.front(), 0);
    EXPECT_THAT(Problems, testing::ElementsAre(HasSubstr("has no weight above 0")));

    // No line of the level's spawner spawns: its runs never end, and each meets it as it starts.
    Problems.clear();
    Simulator& idle =
        Start(1, {{"MonsterSpawner.json", LoadSampleFile("MonsterSpawner.json"),
                   R"({"OrchardWaves": {"Spawners": [{"Actor": "Mudling", "StopTime": 60,
                                                      "Interval": 1, "CountPerBatch": 0}]}})"}});
    for (const int seed : {1, 2}) {
        EXPECT_EQ(idle.Play("standard", seed).Errors, 1) << seed;
    }
    EXPECT_THAT(Problems,
                testing::ElementsAre(HasSubstr(
                    "nothing spawns from the entry 'OrchardWaves' of MonsterSpawner.json: "
                    "the line of 'Mudling' has CountPerBatch 0.")));
}

TEST_F(SimulatorTest, RefusesASeedThatTheFightsGeneratorDoesNotTake) {
    Simulator& simulator = Start();
    for (const std::int64_t seed :
         {std::int64_t{-1}, std::int64_t{4294967297}, std::int64_t{1} << 31}) {
        EXPECT_THAT([&] { simulator.Play("standard", seed); },
                    ThrowsMessage<ArgumentOutOfRangeException>(
                        HasSubstr(Format("the seed {0} lies outside 0 to 2147483647", seed))))
            << seed;
    }
    EXPECT_EQ(simulator.Play("deadman", 2147483647).Seed, 2147483647);
}

/// Fails in the middle of a frame's update, once a callback that it adds in that update waits for
/// the update's end; and counts the calls of that callback.
class FailingInAFrame final : public IRunView {
public:
    using Frames = AppCore::LogicFrameManager;

    explicit FailingInAFrame(std::uint32_t frame) : _frame(frame) {}

    void Open(AppCore::ISingleFightController&) override {
        Frames::Instance().OnUpdate.Add(Bind<&FailingInAFrame::Update>(this));
    }
    DuruderuzOdov::IPlotActorBody* ShowGround(AppCore::Actor&) override { return nullptr; }
    void Close() override {
        Frames::Instance().OnUpdate.Remove(Bind<&FailingInAFrame::Update>(this));
        Frames::Instance().OnUpdate.Remove(Bind<&FailingInAFrame::Added>(this));
    }

    int AddedCalls = 0;

private:
    void Update(Frames& frames) {
        if (frames.GetFrameId() == _frame) {
            frames.OnUpdate.Add(Bind<&FailingInAFrame::Added>(this));
            throw InvalidOperationException("The frame cannot go on.");
        }
    }
    void Added(Frames&) { ++AddedCalls; }

    std::uint32_t _frame;
};

// What a frame that throws had changed in its events is that run's, and the next run plays as it
// plays alone.
TEST_F(SimulatorTest, AFrameThatFailsLeavesNothingOfItsRunToTheNext) {
    Simulator& simulator = Start();
    const RunSummary alone = simulator.Play("standard", 2);
    FailingInAFrame view(100);
    const RunSummary failed = simulator.PlayInBatch("standard", 1, &view);
    EXPECT_EQ(failed.Error, "InvalidOperationException: The frame cannot go on.");
    EXPECT_EQ(failed.Frames, 100u);

    const RunSummary next = simulator.PlayInBatch("standard", 2);
    EXPECT_EQ(view.AddedCalls, 0);
    ExpectSettledCleanly(next);
    EXPECT_EQ(next.Digest, alone.Digest);
}

} // namespace
} // namespace Wallkeep::Sample
