/*
 * Binds three debug commands to the run's level controller. Each command class passes its name and
 * a plain function to `UpgradeCmd`, which looks the command up and installs a handler that
 * forwards to that function.
 */
#include "roguelike/gm_cmds/upgrade_cmds.h"

#include "app_client/gm_command.h"
#include "base/text.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using Arguments = std::span<const std::string>;

void Upgrade(IExpUpgradeController& controller, Arguments arguments) {
    if (arguments.empty()) {
        return;
    }
    // Text that is no integer is ignored, as is a missing argument. With the arguments "3" and "7"
    // the level moves by 3, and the second is not read.
    if (const auto levels = TryParse<int>(arguments.front())) {
        controller.Upgrade(*levels);
    }
}

void Pause(IExpUpgradeController& controller, Arguments) {
    controller.PauseUpgrade();
}

void Resume(IExpUpgradeController& controller, Arguments) {
    controller.ResumeUpgrade();
}

} // namespace

// The shared pointer owns a cell that holds the controller's address, not the controller. The
// handler has just a weak pointer to the cell, so resetting the member makes `lock` return null.
// The controller itself has to live until `Remove`.
UpgradeCmd::UpgradeCmd(ISinglePlayerGameLogic& gameLogic, std::string_view name, Handler handler)
    : _expUpgradeController(
          std::make_shared<IExpUpgradeController*>(&gameLogic.GetExpUpgradeController())) {
    if (auto* commands = AppCore::FightCoreHelper::Instance().GMCommandExecutor) {
        _gmCommand = commands->GetCommand(name);
    }
    if (_gmCommand) {
        _gmCommand->ClientExecutor =
            [handler, target = std::weak_ptr(_expUpgradeController)](Arguments arguments) {
                if (const auto controller = target.lock()) {
                    handler(**controller, arguments);
                }
            };
    }
}

UpgradeCmd::~UpgradeCmd() {
    Remove();
}

// May run twice, from `UnInit` and then from the destructor; the second call finds both pointers
// null and changes nothing.
void UpgradeCmd::Remove() {
    if (_gmCommand) {
        _gmCommand->ClientExecutor = nullptr;
    }
    _gmCommand = nullptr;
    _expUpgradeController.reset();
}

FastUpgradeCmd::FastUpgradeCmd(ISinglePlayerGameLogic& gameLogic)
    : UpgradeCmd(gameLogic, CMD, &Upgrade) {}

PauseUpgradeCmd::PauseUpgradeCmd(ISinglePlayerGameLogic& gameLogic)
    : UpgradeCmd(gameLogic, CMD, &Pause) {}

ResumeUpgradeCmd::ResumeUpgradeCmd(ISinglePlayerGameLogic& gameLogic)
    : UpgradeCmd(gameLogic, CMD, &Resume) {}

} // namespace Wallkeep::DuruderuzOdov
