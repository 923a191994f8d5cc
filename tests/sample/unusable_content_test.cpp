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
    return {file, WholeFile, "[]"};
}

EditedContent::Edit Resolve(EditedContent::Edit edit) {
    if (edit.Old == WholeFile) {
        edit.Old = LoadSampleFile(edit.File);
    }
    return edit;
}

struct UnusableContent {
    const char* Name;
    EditedContent::Edit Edit;
    const char* Mode;
    /// Both must be in the error: where the content's author is to look (a file, a slot) and what
    /// is wrong there.
    const char* Where;
    const char* What;

    friend void PrintTo(const UnusableContent& content, std::ostream* out) { *out << content.Name; }
};

class UnusableContentTest : public SimulatorTest,
                            public testing::WithParamInterface<UnusableContent> {
protected:
    /// What the content's author is told: the failure at load or in the run, else what the run
    /// logged, which then counts among its errors. Content that cannot be used fails with one type
    /// of exception, so any other escapes and fails the case.
    std::string PlayAndTell(const UnusableContent& content) {
        try {
            const RunSummary run = Start(1, {Resolve(content.Edit)}).Play(content.Mode, 1);
            EXPECT_GT(run.Errors, 0) << run.ToAccount();
        } catch (const InvalidDataException& failure) {
            return failure.GetMessage();
        }
        std::string logged;
        for (const std::string& line : Problems) {
            logged += line + "\n";
        }
        return logged;
    }
};

TEST_P(UnusableContentTest, EndsInAnErrorThatSaysWhereAndWhatIsWrong) {
    const UnusableContent& content = GetParam();
    EXPECT_THAT(PlayAndTell(content), AllOf(HasSubstr(content.Where), HasSubstr(content.What)));
}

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
     "spawn area",
     "Deadman formation is not placed"},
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
};

INSTANTIATE_TEST_SUITE_P(, UnusableContentTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Wallkeep::Sample
