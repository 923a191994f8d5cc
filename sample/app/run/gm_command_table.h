#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "app_client/gm_command.h"

namespace Wallkeep::Sample {

/// The debug commands of "GMCommands.json", read when the table is made. A file that names a
/// command twice is refused: a look-up finds the first, so the second could never be run.
class GMCommandTable final : public AppClient::IGMCommandExecutor {
public:
    static constexpr std::string_view FileName = "GMCommands.json";

    GMCommandTable();

    /// Throws when the file was missing.
    AppClient::GMCommand* GetCommand(std::string_view name) override;

private:
    const std::shared_ptr<std::vector<AppClient::GMCommand>> _commands;
};

} // namespace Wallkeep::Sample
