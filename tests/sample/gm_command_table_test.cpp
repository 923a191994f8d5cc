#include "sample/app/run/gm_command_table.h"

#include "base/exception.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

using testing::ThrowsMessage;

class GMCommandTableTest : public SimulatorTest {};

TEST_F(GMCommandTableTest, FindsTheSampleCommandsByName) {
    Start();
    GMCommandTable table;
    const AppClient::GMCommand* pause = table.GetCommand("PauseUpgradeInFight");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(pause->Description, "Stops gaining levels.");
    EXPECT_EQ(table.GetCommand("pauseUpgradeInFight"), nullptr);
    EXPECT_EQ(table.GetCommand(""), nullptr);
}

// A look-up finds the first command of a name, so the second could never be run. The simulator
// reads the table with the rest of the content, and so refuses it at load.
TEST_F(GMCommandTableTest, RefusesACommandNamedTwiceAndSaysWhereBothAre) {
    const EditedContent::Edit twice{"GMCommands.json", R"("Name": "ResumeUpgradeInFight")",
                                    R"("Name": "FastUpgradeInFight")"};
    EXPECT_THAT([&] { Start(1, {twice}); },
                ThrowsMessage<InvalidDataException>(
                    "GMCommands.json: [2].Name: the command is listed twice, first at [0] "
                    "'FastUpgradeInFight'"));
}

} // namespace
} // namespace Wallkeep::Sample
