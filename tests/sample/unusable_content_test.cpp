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
    /// logged, which then counts among its errors.
    std::string PlayAndTell(const UnusableContent& content) {
        try {
            const RunSummary run = Start(1, {Resolve(content.Edit)}).Play(content.Mode, 1);
            EXPECT_GT(run.Errors, 0) << run.ToAccount();
        } catch (const Exception& failure) {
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
     R"("FightingGrowths")"},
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
     "pet slot 7",
     "missing"},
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
};

INSTANTIATE_TEST_SUITE_P(, UnusableContentTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Wallkeep::Sample
