/*
 * Spoils one thing in the sample's content per case, plays it, and checks that the resulting error
 * tells the content's author both where to look and what is wrong. A case is a row of one table:
 * an edit, a mode to play, and two pieces of text to be found. The edit is first made concrete,
 * then handed to the simulator. The thrown message, if there is one, and the problems that the
 * fixture has gathered are joined into a single text, in which both pieces are sought. The
 * problems have to be read after the run, since a run can log the cause first and fail later for
 * want of progress.
 */
#include <ostream>
#include <string>
#include <vector>

#include "base/exception.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// Stands for the whole text of the file in an edit's `Old`.
constexpr const char* WholeFile = "";

/// An edit that leaves a file of the sample's content as an empty list.
EditedContent::Edit Emptied(const char* file) {
    // The parts are the file, the text to replace and the text to put there. The new text is still
    // a well-formed list, so the case tests content without rows and not a file that cannot be
    // parsed: `ActorLevels.json` is to be reported with "no rows", `AbyssChallenge.json` with "no
    // entry".
    return {file, WholeFile, "[]"};
}

// Turns the `WholeFile` mark into the file's real text, so that emptying or rewriting a file
// becomes an ordinary replacement of old text by new. It runs inside the test and not while the
// table is built, because the table is a global: loading there would read files before `main`. The
// edit is taken by value, which leaves the row of the table as it was.
EditedContent::Edit Resolve(EditedContent::Edit edit) {
    // Edits that quote a piece of a file pass through unchanged. For `SpawnerGroupWithoutLines`,
    // which has the mark, `Old` becomes all of `MonsterSpawner.json`, and its `New` then takes the
    // place of the whole file.
    if (edit.Old == WholeFile) {
        // The text comes from the sample's own file, so the cases that replace a whole file need
        // no change when that file is edited.
        edit.Old = LoadSampleFile(edit.File);
    }
    // Returning a by-value parameter moves it, so a file's worth of text is not copied here.
    return edit;
}

// One row of the table. It is filled by position, so a new or moved field means changing the rows
// of `Cases` too. `Where` and `What` lie next to each other and have the same type: swapping them
// compiles, and the test still passes, but the row then misleads its reader. The pointers are not
// owned; they have to point to text that outlives the tests, as string literals do.
struct UnusableContent {
    // Becomes the last part of the test's name, so googletest needs it to be unique in the table
    // and made of ASCII letters, digits and underscores only. A space, a dash or a repeated name
    // stops the test program when the tests are registered.
    const char* Name;
    // A single edit, so that the error can be laid to one change. Where the same file is spoiled
    // in several ways, each way has a row: `Columns` in `RoguelikeLevels.json` is set to 0 in one
    // and to 2147483647 in another, and the two expect different errors, the first about a spawn
    // area without columns, the second about the largest number allowed.
    EditedContent::Edit Edit;
    // Passed to the simulator as it stands; the table uses "standard", "deadman" and "challenge".
    // The case can pass only if loading, or a run in this mode, comes upon the edited part.
    // Content that several modes need may have a row for each, as the emptied `ActorLevels.json`
    // does.
    const char* Mode;
    /// Both must be in the error: where the content's author is to look (a file, a slot) and what
    /// is wrong there.
    const char* Where;
    // A piece of the message, not all of it, so it can stop before a part that is not worth
    // pinning down. `CountPerBatchPastExactWholeNumbers` writes 1e18 and expects only "is more
    // than the largest, 1000", leaving open how the error prints the number, while
    // `DartsPastTheMostOfAVolley` expects 2147483647 to be spelled out.
    const char* What;

    // googletest finds this through the argument's type when it prints a parameter. Without it, a
    // failed case would show the bytes of the struct, pointers included, in place of a readable
    // name.
    friend void PrintTo(const UnusableContent& content, std::ostream* out) { *out << content.Name; }
};

// The first base brings `Start` and `Problems`, the second `GetParam`. googletest makes a new
// fixture object for each row of the table, so a member added here starts afresh in each case.
class UnusableContentTest : public SimulatorTest,
                            public testing::WithParamInterface<UnusableContent> {
protected:
    /// What the content's author is told: the failure at load or in the run, and what the run
    /// logged, which then counts among its errors. Content that cannot be used fails with one type
    /// of exception, so any other escapes and fails the case; a run that cannot end meets the
    /// simulator's guard, and what it logged says why.
    std::string PlayAndTell(const UnusableContent& content) {
        // Declared outside the `try`, since the ways a run can end all write to it. It is still
        // empty when an exception arrives, which is why the handlers can assign to it and lose
        // nothing.
        std::string told;
        // Covers starting as well as playing, because bad content may be refused by either. A row
        // does not say which of the two it expects; moving a check from the run to the load keeps
        // the case passing as long as the message still holds both pieces.
        try {
            // `Start` hands back a reference to a simulator, so chaining `Play` to it leaves no
            // temporary simulator behind. The seed is 1 in all the cases. When either call throws,
            // there is no summary, and the check below is skipped.
            const RunSummary run = Start(1, {Resolve(content.Edit)}).Play(content.Mode, 1);
            // Reached only by a run that came to an end in spite of its content. Such a run must
            // have counted an error: one that quietly plays on with unusable content fails here,
            // with its account in the output. The expectation does not return, so the text is
            // still gathered and matched afterwards.
            EXPECT_GT(run.Errors, 0) << run.ToAccount();
        } catch (const InvalidDataException& failure) {
            // The message goes in first and the logged problems follow it, so either may supply
            // the expected pieces. `Where` may even be found in one and `What` in the other.
            told = failure.GetMessage() + "\n";
        } catch (const TimeoutException& failure) {
            // Running out of time is accepted as an ending but is not enough to pass. For
            // `SpawnerGroupWithoutLines` the text must still hold "there are no lines", which has
            // to come from what was logged before the run got stuck.
            told = failure.GetMessage() + "\n";
        }
        // Runs after a normal end and after both handled exceptions. Moving it into the `try`
        // would lose the logged problems in just those cases where an exception ends the run, and
        // with them the reason for a timeout.
        for (const std::string& line : Problems) {
            // The line break keeps neighbouring messages apart. No expected piece contains one, so
            // a match cannot be put together from the end of one problem and the start of the
            // next.
            told += line + "\n";
        }
        // If nothing was thrown and nothing logged, there is no text to search, and the caller's
        // matchers fail on top of the count of errors.
        return told;
    }
};

// One body serves the whole table, so a new kind of bad content needs a row and no code. Take
// `DeadmanDrawsBelowZero`: the edit turns the 10 of `DrawSkillCardCount` into -1, a "deadman" run
// is started, and the text must hold both "DeadmanLevels.json" and "[0].DrawSkillCardCount: -1 is
// less than the smallest, 0".
TEST_P(UnusableContentTest, EndsInAnErrorThatSaysWhereAndWhatIsWrong) {
    // Bound by reference: googletest keeps the parameter alive for the whole test, and the row
    // with its edit need not be copied.
    const UnusableContent& content = GetParam();
    // Two separate searches in the same text: their order and distance do not matter, but both
    // must succeed. When one fails, googletest prints all that was told, which shows what the
    // error said instead.
    EXPECT_THAT(PlayAndTell(content), AllOf(HasSubstr(content.Where), HasSubstr(content.What)));
}

// The old texts quote the sample's files, with the line breaks and indentation inside the raw
// strings being part of the quotation, so reformatting either side can part them. Values are
// picked for the stage that should refuse them. A `Radius` of 20 for `Mudling` is within the
// reader's largest, 1000, and is refused later as never placed; 2147483647 is refused on reading.
// Likewise `SlotIndex` 7 is an ordinary number, but not among the slots 0, 1, 2, 3, 4, 20 and 30.
const UnusableContent Cases[] = {
    {"NoActorLevelsStandard", Emptied("ActorLevels.json"), "standard", "ActorLevels.json",
     "no rows"},
    {"NoActorLevelsDeadman", Emptied("ActorLevels.json"), "deadman", "ActorLevels.json", "no rows"},
    {"NoActorLevelsChallenge", Emptied("ActorLevels.json"), "challenge", "ActorLevels.json",
     "no rows"},
    {"NoChallengeSettings", Emptied("AbyssChallenge.json"), "challenge", "AbyssChallenge.json",
     "no entry"},
    {"NoFightingGrowths",
     {"AbyssChallenge.json", R"("FightingGrowths": [
      {"DrawCardCount": 4},
      {"DrawCardCount": 4, "MonsterBuffUpLevels": 1},
      {"DrawCardCount": 4, "MonsterBuffUpLevels": 1}
    ])",
      R"("FightingGrowths": [])"},
     "challenge",
     "AbyssChallenge.json",
     "[0].FightingGrowths: there is no entry"},
    {"BuffGroupWithoutBuffs",
     {"ClientBuffLevelLibrary.json", R"("Haste": {"Buffs": ["Haste1", "Haste2"]})",
      R"("Haste": {"Buffs": []})"},
     "challenge",
     "ClientBuffLevelLibrary.json",
     R"(Haste has no "Buffs")"},
    // Without columns the formation's cells would stand at positions that are not numbers.
    {"DeadmanLevelWithoutColumns",
     {"DeadmanLevels.json", R"("Columns": 8)", R"("Columns": 0)"},
     "deadman",
     "DeadmanLevels.json: StoneCircle (Columns 0,",
     "the spawn area has no width or no columns, so the Deadman formation is not placed"},
    {"PetLevelBeyondTheTable",
     {"Player.json", R"("Pet": "Fox", "QualityLevel": 2, "Level": 3)",
      R"("Pet": "Fox", "QualityLevel": 2, "Level": 20)"},
     "standard",
     "PetLevels.json",
     "level 20"},
    {"QualityLevelBeyondTheTable",
     {"Player.json", R"("Pet": "Owl", "Level": 2)", R"("Pet": "Owl", "QualityLevel": 9)"},
     "standard",
     "QualityLevels.json",
     "level 9"},
    {"PetOfASlotThePlayerLacks",
     {"PetDefines.json", R"("Owl": {"Type": "Equip", "SlotIndex": 2)",
      R"("Owl": {"Type": "Equip", "SlotIndex": 7)"},
     "standard",
     "PetDefines.json: Owl.SlotIndex",
     "7 is no pet slot"},
    {"NoHeroPet",
     {"Player.json", R"({"Slot": 20, "Pet": "Fox", "QualityLevel": 2, "Level": 3},)", ""},
     "standard",
     "Player.json",
     R"("Pets" has no pet in slot 20)"},
    {"TwoPetsInASlot",
     {"Player.json", R"({"Slot": 2, "Pet": "Owl")", R"({"Slot": 1, "Pet": "Owl")"},
     "standard",
     "Player.json",
     R"("Pets" has more than one pet in slot 1)"},
    // Counts of draws and levels, which would take the run's level below 0.
    {"DeadmanDrawsBelowZero",
     {"DeadmanLevels.json", R"("DrawSkillCardCount": 10)", R"("DrawSkillCardCount": -1)"},
     "deadman",
     "DeadmanLevels.json",
     "[0].DrawSkillCardCount: -1 is less than the smallest, 0"},
    {"ChallengeDrawsBelowZero",
     {"AbyssChallenge.json", R"({"DrawCardCount": 4, "MonsterBuffUpLevels": 1},)",
      R"({"DrawCardCount": -1, "MonsterBuffUpLevels": 1},)"},
     "challenge",
     "AbyssChallenge.json",
     "[0].FightingGrowths[1].DrawCardCount: -1 is less than the smallest, 0"},
    {"CardLevelsFarBelowZero",
     {"SkillCardLevelDefines.json", R"({"Name": "Levels", "Value": 2})",
      R"({"Name": "Levels", "Value": -3e9})"},
     "standard",
     "SkillCardLevelDefines.json: RashBargain_0.FloatParams",
     R"([1] "Levels": )"},
    {"CardLevelsBelowZero",
     {"SkillCardLevelDefines.json", R"({"Name": "Levels", "Value": 2})",
      R"({"Name": "Levels", "Value": -20})"},
     "standard",
     "SkillCardLevelDefines.json: RashBargain_0.FloatParams",
     R"([1] "Levels": -20 is less than the smallest, 0)"},
    // The first weapon draw that finds no card names the pet, its card and what left none.
    {"WeaponCardWithoutWeight",
     {"SkillCardDefines.json",
      R"("WeightFactor": 1, "APoolWeightFactor": 1, "Levels": ["Arrows_0"])",
      R"("WeightFactor": 0, "APoolWeightFactor": 1, "Levels": ["Arrows_0"])"},
     "standard",
     "初始武器卡抽卡结果数量: 0. SkillCardDefines.json: Arrows.WeightFactor",
     "weapon card of `Longbow`"},
    {"NewCardsWithoutWeight",
     {"DrawSkillCardMisc.json", R"("ABCardPoolsTotalWeight": 100)",
      R"("ABCardPoolsTotalWeight": 0)"},
     "standard",
     "初始武器卡抽卡结果数量: 0. DrawSkillCardMisc.json: [0].ABCardPoolsTotalWeight",
     "weapon card `Arrows` of `Longbow`"},
    {"NewCardsWithWeightBelowZero",
     {"DrawSkillCardMisc.json", R"("ABCardPoolsTotalWeight": 100)",
      R"("ABCardPoolsTotalWeight": -1)"},
     "standard",
     "初始武器卡抽卡结果数量: 0. DrawSkillCardMisc.json: [0].ABCardPoolsTotalWeight",
     "weapon card `Arrows` of `Longbow`"},
    {"NoQualityWeights",
     {"DrawSkillCardMisc.json", R"("QualityBaseWeights": [
      {"Quality": "Blue", "Weight": 100},
      {"Quality": "Purple", "Weight": 60},
      {"Quality": "Golden", "Weight": 30}
    ])",
      R"("QualityBaseWeights": [])"},
     "standard",
     "初始武器卡抽卡结果数量: 0. DrawSkillCardMisc.json: [0].QualityBaseWeights",
     "Blue, the quality of the weapon card `Arrows` of `Longbow`, has no weight"},
    {"WeaponQualityWithoutWeight",
     {"DrawSkillCardMisc.json", R"({"Quality": "Blue", "Weight": 100})",
      R"({"Quality": "Blue", "Weight": 0})"},
     "standard",
     "初始武器卡抽卡结果数量: 0. DrawSkillCardMisc.json: [0].QualityBaseWeights",
     "Blue, the quality of the weapon card `Arrows` of `Longbow`, has no weight"},
    {"WeaponCardsOfAnotherQuality",
     {"PetDefines.json", R"({"QualityLevel": 2, "SkillCard": "Arrows"})",
      R"({"QualityLevel": 0, "SkillCard": "Arrows"})"},
     "standard",
     "初始武器卡抽卡结果数量: 0. PetDefines.json: Longbow.WeaponSkillCards",
     "quality level 2, so none can be drawn (the cards: Arrows at 1, Arrows at 0)"},
    {"WeaponCardsOfAQualityBelowZero",
     {"PetDefines.json", R"({"QualityLevel": 2, "SkillCard": "Arrows"})",
      R"({"QualityLevel": -1, "SkillCard": "Arrows"})"},
     "standard",
     "初始武器卡抽卡结果数量: 0. PetDefines.json: Longbow.WeaponSkillCards",
     "(the cards: Arrows at 1, Arrows at -1)"},
    {"WeaponCardsOfTheLargestQuality",
     {"PetDefines.json", R"({"QualityLevel": 2, "SkillCard": "Arrows"})",
      R"({"QualityLevel": 2147483647, "SkillCard": "Arrows"})"},
     "standard",
     "初始武器卡抽卡结果数量: 0. PetDefines.json: Longbow.WeaponSkillCards",
     "(the cards: Arrows at 1, Arrows at 2147483647)"},
    {"PetSlotBelowZero",
     {"PetDefines.json", R"("Fox": {"Type": "Hero", "SlotIndex": 20)",
      R"("Fox": {"Type": "Hero", "SlotIndex": -1)"},
     "standard",
     "PetDefines.json: Fox.SlotIndex",
     "-1 is no pet slot; the pet slots are 0, 1, 2, 3, 4, 20, 30"},
    {"PetSlotPastTheSlots",
     {"PetDefines.json", R"("Fox": {"Type": "Hero", "SlotIndex": 20)",
      R"("Fox": {"Type": "Hero", "SlotIndex": 2147483647)"},
     "standard",
     "PetDefines.json: Fox.SlotIndex",
     "2147483647 is no pet slot"},
    {"SkillCardLevelBeyondItsDefine",
     {"Player.json", R"("Aftershock": 0)", R"("Aftershock": 3)"},
     "standard",
     "Player.json: SkillCards.Aftershock",
     "the skill card has no level 3; SkillCardDefines.json: Aftershock.Levels holds 0 to 0."},
    {"CurioLevelBelowZero",
     {"Player.json", R"("LuckyAcorn": 0)", R"("LuckyAcorn": -1)"},
     "standard",
     "Player.json: Curios.LuckyAcorn",
     "the curio has no level -1; CurioDefines.json: LuckyAcorn.Levels holds 0 to 0."},

    // What the spawners cannot use. Without a monster the final fight waits for ever, so those
    // runs end in the simulator's guard; the error logged at the start says why.
    {"MonsterWiderThanTheSpawnArea",
     {"ClientActorDefines.json", R"("Type": "Monster, Boss", "AI": "MonsterAI", "Radius": 1.2)",
      R"("Type": "Monster, Boss", "AI": "MonsterAI", "Radius": 8)"},
     "standard",
     "ClientActorDefines.json: BogKing: Radius 8",
     "8 columns or 16 rows of the spawn grid of RoguelikeLevels.json: Orchard"},
    {"MonsterThatBlockedTheSpawnQueue",
     {"ClientActorDefines.json", R"("Radius": 0.4,
    "EntityTemplate": "Templates/Critter")",
      R"("Radius": 20,
    "EntityTemplate": "Templates/Critter")"},
     "standard",
     "ClientActorDefines.json: Mudling: Radius 20",
     "so it is never placed"},
    {"SpawnerGroupWithoutLines",
     {"MonsterSpawner.json", WholeFile, R"({"OrchardWaves": {"Spawners": []}})"},
     "standard",
     "RoguelikeLevels.json: Orchard: nothing spawns from the entry 'OrchardWaves' of "
     "MonsterSpawner.json",
     "there are no lines"},
    {"SpawnerLinesOfNoMonsters",
     {"MonsterSpawner.json", WholeFile, R"({"OrchardWaves": {"Spawners": [
        {"Actor": "Mudling", "StopTime": 60, "Interval": 1, "CountPerBatch": 0},
        {"Formation": "Formations/Wedge", "FormationOffsetY": -1, "StopTime": 60, "Interval": 9,
         "CountPerBatch": 0}]}})"},
     "standard",
     "MonsterSpawner.json",
     "the line of 'Mudling' has CountPerBatch 0; the line of 'Formations/Wedge' has CountPerBatch "
     "0"},
    {"SpawnerLinesThatStopBeforeTheStart",
     {"MonsterSpawner.json", WholeFile, R"({"OrchardWaves": {"Spawners": [
        {"Actor": "Mudling", "StartTime": 5, "StopTime": 0, "Interval": 1, "CountPerBatch": 2},
        {"Actor": "Skitter", "StopTime": -1, "Interval": 1, "CountPerBatch": 2}]}})"},
     "standard",
     "RoguelikeLevels.json: Orchard: nothing spawns",
     "'Mudling' has StartTime 5 and StopTime 0; the line of 'Skitter' has StartTime 0 and StopTime "
     "-1"},
    {"SpawnerGroupThatTheFileLacks",
     {"RoguelikeLevels.json", R"("SpawnerName": "OrchardWaves")", R"("SpawnerName": "NoWaves")"},
     "standard",
     "RoguelikeLevels.json: Orchard.SpawnerName",
     "MonsterSpawner.json has no entry 'NoWaves'"},
    {"ChallengeLevelWithoutSpawnerLines",
     {"AbyssChallengeLevels.json", R"("NormalSpawnerCount": 2)", R"("NormalSpawnerCount": 0)"},
     "challenge",
     "AbyssChallengeLevels.json: BogEdge: nothing spawns from 'BogSwarms' (NormalSpawnerCount 0)",
     "of AbyssChallengeMonsterSpawner.json: there are no lines"},
    {"ChallengeLinesOfNoMonsters",
     {"AbyssChallengeMonsterSpawner.json", R"("Spawners": [
      {"Actor": "Mudling", "StopTime": 35, "Interval": 1, "CountPerBatch": 1.5},
      {"Actor": "Skitter", "StopTime": 35, "Interval": 2, "CountPerBatch": 3},
      {"Actor": "Puffcap", "StopTime": 35, "Interval": 3, "CountPerBatch": 2},
      {"Actor": "Spitter", "StopTime": 35, "Interval": 4, "CountPerBatch": 2},
      {"Actor": "Ooze", "StopTime": 35, "Interval": 4, "CountPerBatch": 2}
    ])",
      R"("Spawners": [
      {"Actor": "Mudling", "StopTime": 35, "Interval": 1, "CountPerBatch": 0},
      {"Actor": "Skitter", "StopTime": 0, "Interval": 2, "CountPerBatch": 3}
    ])"},
     "challenge",
     "AbyssChallengeLevels.json: BogEdge: nothing spawns from 'BogSwarms' (NormalSpawnerCount 2)",
     "has CountPerBatch 0"},
    {"FormationCellLeftOfTheGrid",
     {"Formations/Wedge.json", R"({"ActorName": "Stoneback", "Pos": {"X": 3, "Y": 0}})",
      R"({"ActorName": "Stoneback", "Pos": {"X": -1, "Y": 0}})"},
     "standard",
     "Put Actor[Stoneback] At Wrong Column ! Formations/Wedge.json: Cells[0]: Pos (-1, 0)",
     "falls in column -1"},
    {"StandardLevelWithoutColumns",
     {"RoguelikeLevels.json", R"("Columns": 8)", R"("Columns": 0)"},
     "standard",
     "RoguelikeLevels.json: Orchard (Columns 0, ColumnWidth 1.4, Spacing 0)",
     "the spawn area has no width or no columns"},
    {"ChallengeLevelWithoutColumnWidth",
     {"AbyssChallengeLevels.json", R"("ColumnWidth": 1.4)", R"("ColumnWidth": -1)"},
     "challenge",
     "AbyssChallengeLevels.json: BogEdge (Columns 8, ColumnWidth -1, Spacing 0)",
     "the spawn area has no width or no columns"},
    {"DeadmanChainWithoutMonsters",
     {"DeadmanMonsterSpawner.json",
      R"({"Deaths": 0, "Actor": "Mudling", "Weight": 1, "BloodMultiple": 2},
      {"Deaths": 1, "Actor": "Mudling", "Weight": 3, "BloodMultiple": 6},
      {"Deaths": 1, "Actor": "Puffcap", "Weight": 1, "BloodMultiple": 3})",
      ""},
     "deadman",
     R"(DeadmanMonsterSpawner.json: Burrows: "Spawners" is empty)",
     "its places in Formations/StoneCircle.json stay empty"},
    {"DeadmanChainThatTheFileLacks",
     {"Formations/StoneCircle.json", R"({"ActorName": "Burrows", "Pos": {"X": 7, "Y": 9}})",
      R"({"ActorName": "Warrens", "Pos": {"X": 7, "Y": 9}})"},
     "deadman",
     "deadman monsterSpawner : 'Warrens' not found ! Formations/StoneCircle.json: "
     "Cells[9].ActorName",
     "names no entry of DeadmanMonsterSpawner.json"},
    {"DeadmanFormationThatIsMissing",
     {"DeadmanLevels.json", R"("Formation": "Formations/StoneCircle")",
      R"("Formation": "Formations/Nowhere")"},
     "deadman",
     "DeadmanLevels.json: StoneCircle.Formation",
     "no formation file 'Formations/Nowhere.json'"},
    {"StandardLevelThatIsMissing",
     {"Maps.json", R"("RoguelikeLevelName": "Orchard")", R"("RoguelikeLevelName": "Nowhere")"},
     "standard",
     "Maps.json: Orchard.RoguelikeLevelName",
     "no level of RoguelikeLevels.json is named 'Nowhere'"},
    {"DeadmanLevelThatIsMissing",
     {"Maps.json", R"("DeadmanLevelName": "StoneCircle")", R"("DeadmanLevelName": "Nowhere")"},
     "deadman",
     "Maps.json: StoneCircle.DeadmanLevelName",
     "no level of DeadmanLevels.json is named 'Nowhere'"},
    {"ChallengeLevelThatIsMissing",
     {"Maps.json", R"("AbyssChallengeLevelName": "BogEdge")",
      R"("AbyssChallengeLevelName": "Nowhere")"},
     "challenge",
     "Maps.json: Bog.AbyssChallengeLevelName",
     "no level of AbyssChallengeLevels.json is named 'Nowhere'"},

    // Numbers whose work grows with them, refused where they are read.
    {"CountPerBatchOfTheLargestInt",
     {"MonsterSpawner.json", R"("CountPerBatch": 1.5)", R"("CountPerBatch": 2147483647)"},
     "standard",
     "MonsterSpawner.json: OrchardWaves.Spawners[0].CountPerBatch",
     "is more than the largest, 1000"},
    {"CountPerBatchPastExactWholeNumbers",
     {"MonsterSpawner.json", R"("CountPerBatch": 1.5)", R"("CountPerBatch": 1e18)"},
     "standard",
     "MonsterSpawner.json: OrchardWaves.Spawners[0].CountPerBatch",
     "is more than the largest, 1000"},
    {"NegativeCountPerBatch",
     {"MonsterSpawner.json", R"("CountPerBatch": 1.5)", R"("CountPerBatch": -3e9)"},
     "standard",
     "MonsterSpawner.json: OrchardWaves.Spawners[0].CountPerBatch",
     "is less than the smallest, 0"},
    {"ChallengeCountPerBatchOfTheLargestInt",
     {"AbyssChallengeMonsterSpawner.json", R"("CountPerBatch": 1.5)",
      R"("CountPerBatch": 2147483647)"},
     "challenge",
     "AbyssChallengeMonsterSpawner.json: BogSwarms.Spawners[0].CountPerBatch",
     "is more than the largest, 1000"},
    {"RadiusOfTheLargestInt",
     {"ClientActorDefines.json", R"("Radius": 0.4,
    "EntityTemplate": "Templates/Critter")",
      R"("Radius": 2147483647,
    "EntityTemplate": "Templates/Critter")"},
     "standard",
     "ClientActorDefines.json: Mudling.Radius",
     "is more than the largest, 1000"},
    {"NegativeRadius",
     {"ClientActorDefines.json", R"("Radius": 0.4,
    "EntityTemplate": "Templates/Critter")",
      R"("Radius": -3e9,
    "EntityTemplate": "Templates/Critter")"},
     "standard",
     "ClientActorDefines.json: Mudling.Radius",
     "is less than the smallest, 0"},
    {"StandardColumnsOfTheLargestInt",
     {"RoguelikeLevels.json", R"("Columns": 8)", R"("Columns": 2147483647)"},
     "standard",
     "RoguelikeLevels.json: [0].Columns",
     "is more than the largest, 1000"},
    {"ChallengeColumnsOfTheLargestInt",
     {"AbyssChallengeLevels.json", R"("Columns": 8)", R"("Columns": 2147483647)"},
     "challenge",
     "AbyssChallengeLevels.json: [0].Columns",
     "is more than the largest, 1000"},
    // The monsters' multiples divide by one more than it: at -1 they are not numbers, and the
    // monsters never die.
    {"NegativeStreakFactor",
     {"RoguelikeLevels.json", R"("StreakFactor": 1)", R"("StreakFactor": -1)"},
     "standard",
     "RoguelikeLevels.json: [0].StreakFactor",
     "is less than the smallest, 0"},
    {"NegativeNormalSpawnerCount",
     {"AbyssChallengeLevels.json", R"("NormalSpawnerCount": 2)", R"("NormalSpawnerCount": -1)"},
     "challenge",
     "AbyssChallengeLevels.json: [0].NormalSpawnerCount",
     "is less than the smallest, 0"},
    // A formation that cannot be read leaves its line without it.
    {"MillionRowsBehindAFormation",
     {"Formations/Wedge.json", R"("Cells")", R"("BackEmptyRowCount": 1e6, "Cells")"},
     "standard",
     "Formations/Wedge.json: BackEmptyRowCount",
     "is more than the largest, 100"},
    {"FormationCellBeyondAnyRow",
     {"Formations/Wedge.json", R"("X": 3, "Y": 0)", R"("X": 3, "Y": 2147483647)"},
     "standard",
     "Formations/Wedge.json: Cells[0].Pos.Y",
     "is more than the largest, 1000"},
    // A volley makes its darts in one call, and a timer counts whole milliseconds in 64 bits.
    {"DartsPastTheMostOfAVolley",
     {"ClientSkillDefines.json", R"("DartCount": 1, "DartShotAngle": 4)",
      R"("DartCount": 2147483647, "DartShotAngle": 4)"},
     "standard",
     "ClientSkillDefines.json: ShootArrows.DartCount",
     "2147483647 is more than the largest, 1000"},
    {"VolleysPastTheMostOfAFire",
     {"ClientSkillDefines.json", R"("DartCount": 1, "DartShotAngle": 4)",
      R"("DartCount": 1, "DartRepeatCount": 2147483647, "DartShotAngle": 4)"},
     "standard",
     "ClientSkillDefines.json: ShootArrows.DartRepeatCount",
     "2147483647 is more than the largest, 100"},
    {"ACardThatAddsDartsPastTheMostOfAVolley",
     {"SkillCardLevelDefines.json", R"("Type": "DartCount", "Value": 2})",
      R"("Type": "DartCount", "Value": 1e10})"},
     "standard",
     "SkillCardLevelDefines.json: MoreShards_0.CharacterEffects[0]",
     "Value: a DartCount effect of 10000000000 is more than the largest, 1000"},
    {"ADeathPastTheLongestTime",
     {"ClientActorDefines.json", R"("DiedTime": 1,)", R"("DiedTime": 2147483647,)"},
     "standard",
     "ClientActorDefines.json: BogKing.DiedTime",
     "2147483647 is more than the largest, 1000000"},
    {"AThinkIntervalPastTheLongestTime",
     {"ClientAIDefines.json", R"("ThinkInterval": 0.2,)", R"("ThinkInterval": 1e18,)"},
     "standard",
     "ClientAIDefines.json: HeroAI.ThinkInterval",
     "is more than the largest, 1000000"},
    {"ALongestThinkIntervalPastTheLongestTime",
     {"ClientAIDefines.json", R"("MaxThinkInterval": 0.5)", R"("MaxThinkInterval": 1e18)"},
     "deadman",
     "ClientAIDefines.json: MonsterAI.MaxThinkInterval",
     "is more than the largest, 1000000"},
    {"ABuffPastTheLongestTime",
     {"ClientBuffDefines.json", R"("Duration": 3,)", R"("Duration": 1e18,)"},
     "standard",
     "ClientBuffDefines.json: Burning.Duration",
     "is more than the largest, 1000000"},
    {"ACooldownPastTheLongestTime",
     {"ClientSkillDefines.json", R"("CdTime": 0.7,)", R"("CdTime": 1e18,)"},
     "challenge",
     "ClientSkillDefines.json: ShootArrows.CdTime",
     "is more than the largest, 1000000"},
    {"ABirthPastTheLongestTime",
     {"ClientActorDefines.json", R"("DiedTime": 1,)", R"("DiedTime": 1, "BornTime": 1e18,)"},
     "standard",
     "ClientActorDefines.json: BogKing.BornTime",
     "is more than the largest, 1000000"},
    {"AnEasyTimePastTheLongestTime",
     {"ClientActorDefines.json", R"("DiedTime": 1,)", R"("DiedTime": 1, "EasyTime": 1e18,)"},
     "standard",
     "ClientActorDefines.json: BogKing.EasyTime",
     "is more than the largest, 1000000"},
    // A cooldown past the range of the clock would wrap to one that lets the dart hit every frame.
    {"ADartHitCooldownPastTheLongestTime",
     {"ClientDartDefines.json", R"("HitTimes": 2, "HitCdTime": 1)",
      R"("HitTimes": 2, "HitCdTime": 1e18)"},
     "standard",
     "ClientDartDefines.json: Shard.HitCdTime",
     "is more than the largest, 1000000"},
};

// The first argument, a prefix for the test names, is left out, as there is only this one
// instantiation. The function at the end names each test after its row; by default googletest
// would number them, and a row put in the middle would then rename those after it.
INSTANTIATE_TEST_SUITE_P(, UnusableContentTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Wallkeep::Sample
