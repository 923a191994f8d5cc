#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "roguelike/fwd.h"
#include "roguelike/gm_cmds/gm_command_manager.h"

namespace Wallkeep::AppClient {
struct GMCommand;
}

namespace Wallkeep::DuruderuzOdov {

/// Lets a debug command drive the run's level controller, until it is removed or deleted. Nothing
/// is bound when `FightCoreHelper` has no command table, or the table no such command.
class UpgradeCmd : public IGMCmd {
public:
    UpgradeCmd(const UpgradeCmd&) = delete;
    UpgradeCmd& operator=(const UpgradeCmd&) = delete;
    ~UpgradeCmd() override;

    void Remove() final;

protected:
    using Handler = void (*)(IExpUpgradeController&, std::span<const std::string> arguments);

    UpgradeCmd(ISinglePlayerGameLogic& gameLogic, std::string_view name, Handler handler);

private:
    AppClient::GMCommand* _gmCommand = nullptr;
    /// Copies of the handler watch this, so that they do nothing after `Remove`.
    std::shared_ptr<IExpUpgradeController*> _expUpgradeController;
};

/// Moves the level by its first argument, as an ordinary level-up.
class FastUpgradeCmd final : public UpgradeCmd {
public:
    static constexpr std::string_view CMD = "FastUpgradeInFight";

    explicit FastUpgradeCmd(ISinglePlayerGameLogic& gameLogic);
};

class PauseUpgradeCmd final : public UpgradeCmd {
public:
    static constexpr std::string_view CMD = "PauseUpgradeInFight";

    explicit PauseUpgradeCmd(ISinglePlayerGameLogic& gameLogic);
};

class ResumeUpgradeCmd final : public UpgradeCmd {
public:
    static constexpr std::string_view CMD = "ResumeUpgradeInFight";

    explicit ResumeUpgradeCmd(ISinglePlayerGameLogic& gameLogic);
};

} // namespace Wallkeep::DuruderuzOdov
