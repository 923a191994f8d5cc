/*
 * Keeps the process's one desktop in a slot that owns it: InstallDesktop fills or replaces it,
 * FindDesktop lends a plain pointer.
 */
#include "platform/native/desktop.h"

#include "base/format.h"
#include "base/process_state.h"

namespace Wallkeep::Native {

namespace {

struct Installed {
    std::shared_ptr<IDesktop> Desktop;
};

} // namespace

std::string DEVMODE::ToString() const {
    // The name may fill all 32 characters without a NUL; find then gives npos and substr keeps the
    // whole.
    const std::string_view name(dmDeviceName, CCHDEVICENAME);
    return Format("{0,4}×{1,-4} {2,2}Bits {3,3}Hz  {4}", dmPelsWidth, dmPelsHeight, dmBitsPerPel,
                  dmDisplayFrequency, name.substr(0, name.find('\0')));
}

IDesktop* FindDesktop() {
    return ProcessWide<Installed>::Get().Desktop.get();
}

void InstallDesktop(std::shared_ptr<IDesktop> desktop) {
    ProcessWide<Installed>::Get().Desktop = std::move(desktop);
}

} // namespace Wallkeep::Native
