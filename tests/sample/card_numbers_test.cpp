/*
 * Plays whole runs of the sample on edited content, to see that numbers past the range of an int
 * end at the largest value and do not wrap. An edit names a file, a text in it and the
 * replacement, so the old text must match the file to the letter. Each case starts from its own
 * set of edits, and the finished run is checked for its choices, its final level and its kills.
 */
#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "base/format.h"
#include "sample/app/run/simulator.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

using testing::Contains;
using testing::Field;
using testing::HasSubstr;

constexpr int MostLevels = std::numeric_limits<int>::max();
// Copied from the content file as it is written there, since an edit searches for it. A change to
// the file needs the same change here.
constexpr const char* OrchardEvents =
    R"("OrchardEvents": {"Masons_0": 40, "WarSong_0": 30, "RashBargain_0": 15, "TakeAll_0": 15})";
constexpr const char* RashBargainParams =
    R"([{"Name": "BloodPercent", "Value": 0.3}, {"Name": "Levels", "Value": 2}])";

EditedContent::Edit SetOrchardEvents(const char* events) {
    return {"DropSchemes.json", OrchardEvents, Format(R"("OrchardEvents": {0})", events)};
}

// Makes events certain, so that a case can rely on its card being offered.
EditedContent::Edit CertainEvents() {
    return {"RoguelikeLevels.json", R"("EventLotteryProbability": 0.3)",
            R"("EventLotteryProbability": 1)"};
}

/// Every skill card weighs as much as an int can say.
std::vector<EditedContent::Edit> EveryWeightFactorAtMost() {
    const std::string text = LoadSampleFile("SkillCardDefines.json");
    std::vector<EditedContent::Edit> edits;
    // Each edit replaces the first place that still holds the old text, so one for each place.
    for (const char* factor : {R"("WeightFactor": 2,)", R"("WeightFactor": 1,)"}) {
        for (std::size_t at = text.find(factor); at != std::string::npos;
             at = text.find(factor, at + 1)) {
            edits.push_back({"SkillCardDefines.json", factor, R"("WeightFactor": 2147483647,)"});
        }
    }
    return edits;
}

struct Case {
    const char* Name;
    std::vector<EditedContent::Edit> Edits;
    /// A card that the run must have taken, if any, with a text of its introduction. The weapon
    /// that every run is given is no choice; a run without it kills nothing.
    const char* Card;
    const char* Introduction;
    /// 0 for any.
    int FinalLevel;
};

class CardNumbersTest : public SimulatorTest {};

TEST_F(CardNumbersTest, NumbersPastTheRangeTakeTheLargestValue) {
    // A value of 3e9 must come out as 2147483647 both in the introduction and in the level. The
    // case with three copies grants it more than once, so adding to a level that is already the
    // largest must not wrap either.
    const Case cases[] = {
        {"a skill card's weight past the range is offered",
         {{"SkillCardDefines.json",
           R"("MaxQuantity": 3, "WeightFactor": 1, "Levels": ["BarbedTips_0"])",
           R"("MaxQuantity": 3, "WeightFactor": 8e6, "Levels": ["BarbedTips_0"])"}},
         "BarbedTips",
         "",
         0},
        {"with every weight past the range the weapon is still drawn", EveryWeightFactorAtMost(),
         nullptr, "", 0},
        {"an event card's weight rounded past the range is offered",
         {SetOrchardEvents(R"({"WarSong_0": 2147483647})"), CertainEvents()},
         "WarSong",
         "",
         0},
        {"levels past the range stop at the largest level",
         {{"SkillCardLevelDefines.json", RashBargainParams,
           R"([{"Name": "BloodPercent", "Value": 0.3}, {"Name": "Levels", "Value": 3e9}])"}},
         "RashBargain",
         "for 2147483647 levels",
         MostLevels},
        {"a card that can grant levels past the range in every offer ends at the largest level",
         {{"SkillCardLevelDefines.json", RashBargainParams,
           R"([{"Name": "BloodPercent", "Value": 0.01}, {"Name": "Levels", "Value": 3e9}])"},
          {"SkillCardDefines.json",
           R"("BloodExchangeLevelEventCard", "Type": "Event", "MaxQuantity": 1)",
           R"("BloodExchangeLevelEventCard", "Type": "Event", "MaxQuantity": 3)"},
          SetOrchardEvents(R"({"RashBargain_0": 100})"),
          CertainEvents()},
         "RashBargain",
         "",
         MostLevels},
        {"a level-up delay of 0 upgrades without waiting",
         {{"DrawSkillCardMisc.json", R"("DelayUpgradeMs": 300)", R"("DelayUpgradeMs": 0)"}},
         nullptr,
         "",
         0},
        {"a level-up delay below 0 upgrades without waiting",
         {{"DrawSkillCardMisc.json", R"("DelayUpgradeMs": 300)", R"("DelayUpgradeMs": -1)"}},
         nullptr,
         "",
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const RunSummary run = Start(1, test.Edits).Play("standard", 1);
        ExpectSettledCleanly(run);
        if (test.Card) {
            // Both fields must match in one and the same choice. An empty introduction is
            // contained in every text, so such a case asks for the card alone.
            EXPECT_THAT(run.Choices, Contains(AllOf(Field(&RunSummary::Choice::Card, test.Card),
                                                    Field(&RunSummary::Choice::Introduction,
                                                          HasSubstr(test.Introduction)))))
                << run.ToAccount();
        }
        // A level that wrapped would be negative, and this finds it at the choice where it
        // happened.
        EXPECT_TRUE(std::ranges::all_of(run.Choices, [](const auto& choice) {
            return choice.Level > 0;
        })) << run.ToAccount();
        if (test.FinalLevel != 0) {
            EXPECT_EQ(run.Level, test.FinalLevel);
        }
        // Applies to each case, also to those that name no card: the run must have levelled up and
        // killed something, which it cannot do without its weapon.
        EXPECT_GT(run.Level, 1) << run.ToAccount();
        EXPECT_GT(run.Kills, 0);
    }
}

} // namespace
} // namespace Wallkeep::Sample
