/*
 * Checks how the application knows itself: a unique id and a version that are kept in the
 * preferences, and options read from the command line.
 */
#include "launcher/app/app_unique_id.h"
#include "launcher/app/app_version.h"
#include "launcher/app/cmd_line_args_parser.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::GameMain {
namespace {

using AppIdentityTest = ProcessTest;

TEST_F(AppIdentityTest, TheUniqueIdIsMadeOnceAndAnEmptyOneIsNotStored) {
    const std::string id = AppUniqueId().GetValue();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));

    // A second object stands for a later start, so the id must come from storage and not be made
    // anew.
    AppUniqueId later;
    EXPECT_EQ(later.GetValue(), id);
    later.SetValue("chosen");
    later.SetValue("");
    EXPECT_EQ(later.GetValue(), "chosen");
}

TEST_F(AppIdentityTest, TheHigherOfTheStoredAndThePackagesVersionHolds) {
    Engine::Application::Instance().Version = "1.3.0";
    Engine::Preferences& preferences = Engine::Preferences::Instance();
    // The package is at 1.3.0: a stored 1.2.5 is older and gets overwritten, while a stored 1.3.2
    // is newer and wins.
    const struct {
        const char* Stored;
        const char* Read;
        const char* StoredAfter;
    } cases[] = {{"", "1.3.0", ""}, {"1.2.5", "1.3.0", "1.3.0"}, {"1.3.2", "1.3.2", "1.3.2"}};
    for (const auto& expected : cases) {
        preferences.SetString("__App_Version__", expected.Stored);
        EXPECT_EQ(AppVersion().GetVersion(), expected.Read);
        EXPECT_EQ(preferences.GetString("__App_Version__"), expected.StoredAfter);
    }
}

TEST_F(AppIdentityTest, OptionsAreFoundAfterTheProgramsName) {
    // The first entry is the program's name and is not searched, even though it looks like an
    // option. Of two equal options the first one counts.
    Engine::Application::Instance().CommandLine = {"-p", "-a", "1", "-a", "2", "-k=v", "-last"};
    EXPECT_EQ(CmdLineArgsParser::GetOptionValue("-a"), "1");
    EXPECT_EQ(CmdLineArgsParser::GetOptionValue("-p"), "");
    EXPECT_EQ(CmdLineArgsParser::GetOptionValue("-last"), "");
    EXPECT_EQ(CmdLineArgsParser::GetOptionValueByPrefix("-k="), "v");
    // The first match after the program's name is "-a", which leaves "a"; had the name counted, it
    // would be "p".
    EXPECT_EQ(CmdLineArgsParser::GetOptionValueByPrefix("-"), "a");
}

} // namespace
} // namespace Wallkeep::GameMain
