/*
 * Reads the command file once, when the table is made, and answers look-ups by name from that
 * list. A missing file passes the constructor as a null list, and is refused only at a look-up.
 */
#include "sample/app/run/gm_command_table.h"

#include <algorithm>

#include "base/checks.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/text.h"
#include "common/defines/config_manager.h"

namespace Wallkeep::Sample {
namespace {

using AppClient::GMCommand;

std::shared_ptr<std::vector<GMCommand>> ReadCommands() {
    auto commands =
        ConfigManager::Instance().Get<std::vector<GMCommand>>(GMCommandTable::FileName, false);
    if (!commands) {
        return commands;
    }
    RefuseRepeatedNames(*commands, &GMCommand::Name, Format("{0}: ", GMCommandTable::FileName),
                        "Name", "command");
    return commands;
}

} // namespace

GMCommandTable::GMCommandTable() : _commands(ReadCommands()) {}

GMCommand* GMCommandTable::GetCommand(std::string_view name) {
    auto& commands = Require(_commands, FileName);
    const auto found = std::ranges::find(commands, name, &GMCommand::Name);
    // Points into the list that the table holds, so a caller must not keep it longer than the
    // table.
    return found == commands.end() ? nullptr : &*found;
}

} // namespace Wallkeep::Sample
