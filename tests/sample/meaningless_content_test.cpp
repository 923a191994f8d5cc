#include <ostream>
#include <string>
#include <vector>

#include "base/exception.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// Content that loads and plays as it did, but cannot mean what it says: a name of the wrong
/// entry, a value that the game makes nothing of.
struct MeaninglessContent {
    const char* Name;
    std::vector<EditedContent::Edit> Edits;
    const char* Mode;
    /// What is said, from the file on: the place and what the game makes of it.
    const char* Said;
    /// An error refuses the content at load; a warning refuses nothing, and the run plays.
    bool IsError = true;

    friend void PrintTo(const MeaninglessContent& content, std::ostream* out) {
        *out << content.Name;
    }
};

class MeaninglessContentTest : public SimulatorTest,
                               public testing::WithParamInterface<MeaninglessContent> {};

TEST_P(MeaninglessContentTest, IsSaidOnceAtLoadWhereItIsWritten) {
    const MeaninglessContent& content = GetParam();
    if (content.IsError) {
        std::string told;
        try {
            const RunSummary run = Start(1, content.Edits).Play(content.Mode, 1);
            ADD_FAILURE() << "The content loaded: " << run.ToAccount();
        } catch (const InvalidDataException& failure) {
            told = failure.GetMessage();
        }
        // A refusal for what the log said names its first error again, for a host without a log:
        // that is no second saying of it.
        const bool repeatsTheLog = told.starts_with("The content did not load without errors: ");
        int times = !repeatsTheLog && told.find(content.Said) != std::string::npos ? 1 : 0;
        for (const std::string& line : Problems) {
            times += line.find(content.Said) != std::string::npos ? 1 : 0;
            told += "\n" + line;
        }
        EXPECT_EQ(times, 1) << told;
        return;
    }
    const RunSummary run = Start(1, content.Edits).Play(content.Mode, 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, Contains(HasSubstr(content.Said)).Times(1));
    EXPECT_EQ(run.Warnings, static_cast<int>(Problems.size()));
}

const MeaninglessContent Cases[] = {
    // Each pet has a slot of its own, where a run reads its level and stones.
    {"APetInTwoSlots",
     {{"Player.json", R"({"Slot": 2, "Pet": "Owl")", R"({"Slot": 2, "Pet": "Salamander")"}},
     "standard",
     "Player.json: Pets[2].Pet: 'Salamander' is in slot 1 already (Pets[1]); a pet goes into one "
     "slot"},
    {"APetInAnotherSlotThanItsOwn",
     {{"Player.json", R"({"Slot": 2, "Pet": "Owl")", R"({"Slot": 2, "Pet": "Eel")"},
      {"Player.json", R"({"Slot": 3, "Pet": "Eel")", R"({"Slot": 3, "Pet": "Owl")"}},
     "deadman",
     "Player.json: Pets[2].Slot: 2 is not the slot of 'Eel', which goes into slot 3 "
     "(PetDefines.json: Eel.SlotIndex)"},
    {"APlayersLevelWithoutItsRow",
     {{"Player.json", R"("Level": 2,)", R"("Level": 99,)"}},
     "challenge",
     "Player.json: Level: PlayerLevels.json has no row for level 99: its levels are 1 to 2."},
    {"ACardsLevelOfAnotherCard",
     {{"SkillCardDefines.json", R"("Levels": ["Piercing_0"])", R"("Levels": ["BarbedTips_0"])"}},
     "standard",
     "SkillCardDefines.json: Piercing.Levels[0]: 'BarbedTips_0' is a level of 'BarbedTips' "
     "(SkillCardLevelDefines.json: BarbedTips_0.SkillCard), not of 'Piercing', so at level 0 the "
     "run would offer 'BarbedTips' in its place."},
    {"ACuriosLevelOfAnotherCurio",
     {{"CurioDefines.json", R"("Levels": ["OldHorseshoe_0"])", R"("Levels": ["LuckyAcorn_0"])"}},
     "deadman",
     "CurioDefines.json: OldHorseshoe.Levels[0]: 'LuckyAcorn_0' is a level of 'LuckyAcorn'"},
    {"ACardThatComesAfterItself",
     {{"SkillCardDefines.json", R"("FrontSkillCard": "BarbedTips")",
       R"("FrontSkillCard": "SecondVolley")"}},
     "standard",
     "SkillCardDefines.json: SecondVolley.FrontSkillCard: the card names itself, so it would come "
     "in only after itself: it is never offered."},
    {"ACircleOfFrontCards",
     {{"SkillCardDefines.json",
       R"("Type": "Weapon", "BaseSkillCard": "Arrows", "Skill": "ShootArrows", "IsDouble": true,)",
       R"("Type": "Weapon", "BaseSkillCard": "Arrows", "FrontSkillCard": "SecondVolley",)"
       R"( "Skill": "ShootArrows", "IsDouble": true,)"}},
     "challenge",
     "SkillCardDefines.json: BarbedTips.FrontSkillCard: 'SecondVolley' closes a circle of cards "
     "that each come in only after the next (BarbedTips, SecondVolley): none of them is ever "
     "offered."},
    // A run offers the card that its cards name as their base card, base or not: only the weapon's
    // draw, by its group, leaves them out.
    {"AWeaponCardOfAGroupThatNoBaseCardOpens",
     {{"SkillCardDefines.json",
       R"("Type": "Weapon", "BaseSkillCard": "Arrows", "Skill": "ShootArrows", "IsDouble": true,)",
       R"("Type": "Weapon", "BaseSkillCard": "Piercing", "Skill": "ShootArrows", "IsDouble": true,)"}},
     "standard",
     "SkillCardDefines.json: Piercing.IsBase: false, yet it is the BaseSkillCard of BarbedTips: "
     "no group holds it, so it is never offered."},
    {"ABaseCardOfAnotherGroup",
     {{"SkillCardDefines.json", R"("IsBase": true, "BaseSkillCard": "Stomp")",
       R"("IsBase": true, "BaseSkillCard": "Spark")"}},
     "standard",
     "SkillCardDefines.json: Stomp.BaseSkillCard: a base card heads its own group, 'Stomp', yet it "
     "names 'Spark': a run counts it among the cards of 'Spark'.",
     false},
    // Bite is the monsters' skill, aimed at the wall.
    {"AHeroCardOfAMonstersSkill",
     {{"SkillCardDefines.json",
       R"("Type": "Weapon", "BaseSkillCard": "Arrows", "Skill": "ShootArrows", "QualityType": )"
       R"("Purple",)",
       R"("Type": "Weapon", "BaseSkillCard": "Arrows", "Skill": "Bite", "QualityType": "Purple",)"}},
     "standard",
     "SkillCardDefines.json: Piercing.Skill: 'Bite' is no hero's skill: it aims at Home "
     "(ClientSkillDefines.json: Bite.TargetType) of the other side, whose monsters are Monster, "
     "Boss or Elite, so the hero that learns it never uses it.",
     false},

    // Times, scores and multiples below 0 mean nothing.
    {"ANegativeTimeLimit",
     {{"RoguelikeLevels.json", R"("TimeLimit": 180)", R"("TimeLimit": -30)"}},
     "standard",
     "RoguelikeLevels.json: [0] 'Orchard'.TimeLimit: -30 is less than the smallest, 0"},
    {"ANegativeChallengeTimeLimit",
     {{"AbyssChallengeLevels.json", R"("TimeLimit": 40)", R"("TimeLimit": -1)"}},
     "challenge",
     "AbyssChallengeLevels.json: [0] 'BogEdge'.TimeLimit: -1 is less than the smallest, 0"},
    {"ANegativeDeadmanTime",
     {{"Runs.json", R"("DeadmanSeconds": 120)", R"("DeadmanSeconds": -5)"}},
     "deadman",
     "Runs.json: deadman.DeadmanSeconds: -5 is less than the smallest, 0"},
    {"ANegativeSpawnerInterval",
     {{"MonsterSpawner.json", R"("Interval": 1,)", R"("Interval": -1,)"}},
     "standard",
     "MonsterSpawner.json: OrchardWaves.Spawners[1].Interval: -1 is less than the smallest, 0"},
    {"ANegativeScore",
     {{"ClientActorDefines.json", R"("Score": 10)", R"("Score": -10)"}},
     "standard",
     "ClientActorDefines.json: Mudling.Score: -10 is less than the smallest, 0"},
    {"ANegativeScoreFactor",
     {{"MonsterSpawner.json", R"("ScoreFactor": 1)", R"("ScoreFactor": -1)"}},
     "standard",
     "MonsterSpawner.json: OrchardWaves.Spawners[0].ScoreFactor: -1 is less than the smallest, 0"},
    {"ANegativeLevelMultiple",
     {{"RoguelikeLevels.json", R"("BloodMultiple": 1)", R"("BloodMultiple": -1)"}},
     "standard",
     "RoguelikeLevels.json: [0] 'Orchard'.BloodMultiple: -1 is less than the smallest, 0"},
    {"ANegativeDeadmanMultiple",
     {{"DeadmanMonsterSpawner.json", R"("BloodMultiple": 2)", R"("BloodMultiple": -2)"}},
     "deadman",
     "DeadmanMonsterSpawner.json: Totems.Spawners[1].BloodMultiple: -2 is less than the "
     "smallest, 0"},
    {"ANegativeCardDrawInterval",
     {{"DrawSkillCardMisc.json", R"("DrawCardIntervalSecond": 10)",
       R"("DrawCardIntervalSecond": -10)"}},
     "standard",
     "DrawSkillCardMisc.json: [0].DrawCardIntervalSecond: -10 is less than the smallest, 0"},

    // Values that a rule gives a meaning play as before, and say what it is.
    {"ASpawnerLineThatStopsBeforeItStarts",
     {{"MonsterSpawner.json", R"({"Actor": "Skitter", "StartTime": 20, "StopTime": 175)",
       R"({"Actor": "Skitter", "StartTime": 20, "StopTime": 5)"}},
     "standard",
     "MonsterSpawner.json: OrchardWaves.Spawners[3]: StopTime 5 is before StartTime 20, so the "
     "line never spawns.",
     false},
    {"ABuffWindowThatEndsBeforeItStarts",
     {{"MonsterSpawner.json", R"("OrchardWaves": {)",
       R"("OrchardWaves": {"StartAddBuffTime": 30, "StopAddBuffTime": 20, "Buffs": ["Haste1"],)"}},
     "standard",
     "MonsterSpawner.json: OrchardWaves: StopAddBuffTime 20 is before StartAddBuffTime 30, so no "
     "monster gets its Buffs.",
     false},
    {"NoIntervalBetweenCardDraws",
     {{"DrawSkillCardMisc.json", R"("DrawCardIntervalSecond": 10)",
       R"("DrawCardIntervalSecond": 0)"}},
     "standard",
     "DrawSkillCardMisc.json: [0]: DrawCardIntervalSecond is 0, so a standard run's kills earn no "
     "level: only its cards, curios and start give any.",
     false},
};

INSTANTIATE_TEST_SUITE_P(, MeaninglessContentTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

using MeaninglessTableTest = SimulatorTest;

// Each run reads the card draw's settings as it sets out: the first says what they cannot mean,
// once, and every run counts it.
TEST_F(MeaninglessTableTest, IsSaidOnceAndCountedByEveryRunThatReadsIt) {
    Simulator& simulator = Start(1, {{"DrawSkillCardMisc.json", R"("DrawCardIntervalSecond": 10)",
                                      R"("DrawCardIntervalSecond": 0)"}});
    EXPECT_THAT(Problems, testing::IsEmpty());
    for (const char* mode : {"standard", "deadman", "standard"}) {
        const RunSummary run = simulator.Play(mode, 1);
        EXPECT_EQ(run.Errors, 0) << mode;
        EXPECT_EQ(run.Warnings, 1) << mode;
    }
    EXPECT_THAT(Problems, testing::ElementsAre(testing::EndsWith(
                              "DrawSkillCardMisc.json: [0]: DrawCardIntervalSecond is 0, so a "
                              "standard run's kills earn no level: only its cards, curios and "
                              "start give any.")));
}

// A run offers the card that its held cards name as their base card, whether or not it is one:
// such a group plays, and nothing is said of it.
TEST_F(MeaninglessTableTest, PlaysAGroupHeadedByACardThatIsNoBaseCard) {
    Simulator& simulator = Start(
        1, {{"SkillCardDefines.json",
             R"("BaseSkillCard": "Stomp", "Skill": "StompGround", "QualityType": "Purple")",
             R"("BaseSkillCard": "HeavyPaws", "Skill": "StompGround", "QualityType": "Purple")"}});
    for (const char* mode : {"standard", "deadman"}) {
        const RunSummary run = simulator.Play(mode, 1);
        EXPECT_EQ(run.Errors, 0) << mode << run.ToAccount();
        EXPECT_EQ(run.Warnings, 0) << mode;
    }
    EXPECT_THAT(Problems, testing::IsEmpty());
}

// A skill that needs no target fires at none, so a hero's card may hold one aimed at no monster.
TEST_F(MeaninglessTableTest, SaysNothingOfAHeroCardWhoseSkillNeedsNoTarget) {
    Simulator& simulator = Start(
        1,
        {{"SkillCardDefines.json",
          R"("Type": "Weapon", "BaseSkillCard": "Arrows", "Skill": "ShootArrows", "QualityType": )"
          R"("Purple",)",
          R"("Type": "Weapon", "BaseSkillCard": "Arrows", "Skill": "Bite", "QualityType": "Purple",)"},
         {"ClientSkillDefines.json",
          R"("UnionType": "NotSame", "TargetType": "Home", "FireRange": 0.5,)",
          R"("UnionType": "NotSame", "TargetType": "Home", "MinTargetCount": 0, "FireRange": 0.5,)"}});
    const RunSummary run = simulator.Play("standard", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, testing::IsEmpty());
}

// A level curve that falls makes the later levels cheaper: it plays, and nothing is said of it.
TEST_F(MeaninglessTableTest, PlaysALevelCurveThatFalls) {
    Simulator& simulator = Start(
        1, {{"RoguelikeLevels.json", R"("LevelExpFactor": 0.5)", R"("LevelExpFactor": -0.01)"}});
    const RunSummary run = simulator.Play("standard", 1);
    EXPECT_EQ(run.Errors, 0) << run.ToAccount();
    EXPECT_THAT(Problems, testing::IsEmpty());
}

} // namespace
} // namespace Wallkeep::Sample
