/*
 * Owns the bound commands in the order of adding, and unbinds them all before deleting any.
 */
#include "roguelike/gm_cmds/gm_command_manager.h"

#include <utility>

namespace Wallkeep::DuruderuzOdov {

void GMCommandManager::Add(std::unique_ptr<IGMCmd> cmd) {
    _cmds.push_back(std::move(cmd));
}

void GMCommandManager::UnInit() {
    for (const auto& cmd : _cmds) {
        cmd->Remove();
    }
    _cmds.clear();
}

} // namespace Wallkeep::DuruderuzOdov
