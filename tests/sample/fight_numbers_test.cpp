#include <string>

#include "base/format.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

/// A number that ends a record of the sample's content. The run is played with it once just
/// within the range of an int and once past it.
struct NumberCase {
    const char* File;
    /// What comes before the number.
    std::string Lead;
    const char* Number;
    const char* Mode;
    int Seed;
};

// In each run the edited buff or card takes part, so that its number changes the run.
const NumberCase Cases[] = {
    {"ClientBuffDefines.json",
     R"("Buttress": {"EntityType": "AppCore.Buffs.ShieldBuff", "Delta": )", "20", "deadman", 1},
    {"SkillCardLevelDefines.json", R"("Type": "DartHitTimes", "Value": )", "1", "standard", 1},
    {"SkillCardLevelDefines.json", R"("Type": "RepeatCount", "Value": )", "1", "standard", 1},
    {"SkillCardLevelDefines.json", R"("Name": "FirePot", "Type": "DartCount", "Value": )", "1",
     "standard", 2},
};

TEST_F(SimulatorTest, ACountPastTheIntRangePlaysAsOneJustWithinIt) {
    for (const auto& [file, lead, number, mode, seed] : Cases) {
        SCOPED_TRACE(Format("{0}{1} in {2}", lead, number, file));
        const auto play = [&](const char* replacement) {
            const EditedContent::Edit edit{file, lead + number + "}", lead + replacement + "}"};
            return Start(1, {edit}).Play(mode, seed);
        };
        const std::string within = play("2e9").Digest;
        const RunSummary past = play("1e10");
        ExpectSettledCleanly(past);
        EXPECT_EQ(past.Digest, within);
    }
}

} // namespace
} // namespace Wallkeep::Sample
