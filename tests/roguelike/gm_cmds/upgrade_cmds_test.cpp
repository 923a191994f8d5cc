/*
 * Checks the cheat commands that change experience levels during a run, by calling their executors
 * as a console would. The fixture itself plays the console: commands find their entry in its map
 * by name and put their executor there.
 */
#include "roguelike/gm_cmds/upgrade_cmds.h"

#include <map>

#include "app_client/gm_command.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

// A name without an entry yields null, so a test has to create the entry with Commands[...] before
// it constructs the command that should attach to it.
class UpgradeCmdsTest : public RunTest, public AppClient::IGMCommandExecutor {
protected:
    AppClient::GMCommand* GetCommand(std::string_view name) override {
        const auto found = Commands.find(name);
        return found == Commands.end() ? nullptr : &found->second;
    }

    std::map<std::string_view, AppClient::GMCommand> Commands;
};

TEST_F(UpgradeCmdsTest, FastUpgradeTakesAWholeNumberUntilItIsRemoved) {
    ISinglePlayerGameLogic& logic = StartRun();
    GMCommandManager manager;
    // The three additions meet different conditions: no console at all, a console that does not
    // know the name, and one that does. Just the last can attach.
    manager.Add(std::make_unique<FastUpgradeCmd>(logic));
    AppCore::FightCoreHelper::Instance().GMCommandExecutor = this;
    manager.Add(std::make_unique<FastUpgradeCmd>(logic));
    const AppClient::GMCommand& command = Commands["FastUpgradeInFight"];
    manager.Add(std::make_unique<FastUpgradeCmd>(logic));

    // A copy, because removal empties the entry's own executor. Someone may still hold such a
    // copy, and calling it after UnInit must change nothing: the 5 adds no levels.
    const auto execute = command.ClientExecutor;
    // 4294967297 is 2^32 + 1, which would pass for 1 if it were cut to 32 bits.
    const std::vector<std::string> calls[] = {{}, {"x", "9"}, {"4294967297"}, {" 3"}, {"-1"}};
    for (const auto& arguments : calls) {
        execute(arguments);
    }
    manager.UnInit();
    execute({"5"});
    EXPECT_EQ(logic.GetExpUpgradeController().GetLevel(), 2);
    EXPECT_FALSE(command.ClientExecutor);
}

TEST_F(UpgradeCmdsTest, PauseAndResumeHoldNaturalLevelsBack) {
    ISinglePlayerGameLogic& logic = StartRun();
    AppCore::FightCoreHelper::Instance().GMCommandExecutor = this;
    const AppClient::GMCommand& pause = Commands["PauseUpgradeInFight"];
    const AppClient::GMCommand& resume = Commands["ResumeUpgradeInFight"];
    const PauseUpgradeCmd pauseCmd(logic);
    const ResumeUpgradeCmd resumeCmd(logic);
    // Runs the command, then has the wall kill a monster worth 50 points and gives the experience
    // five frames to arrive.
    const auto levelsUpAfter = [&](const AppClient::GMCommand& command) {
        command.ClientExecutor({});
        Actor& monster = Spawn("Slime");
        monster.SetScore(50);
        monster.Kill(GetWall(), {});
        Step(5);
        return logic.GetExpUpgradeController().GetLevel() > 0;
    };
    EXPECT_FALSE(levelsUpAfter(pause));
    EXPECT_TRUE(levelsUpAfter(resume));
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
