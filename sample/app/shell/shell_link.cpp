/*
 * Hands out the one ShellLink that the process-wide state holds.
 */
#include "sample/app/shell/shell_link.h"

#include "base/process_state.h"

namespace Wallkeep::Sample {

ShellLink& ShellLink::Instance() {
    return ProcessWide<ShellLink>::Get();
}

} // namespace Wallkeep::Sample
