#include "platform/modules/module_entry.h"

// A module that was built for an earlier host.
extern "C" const Wallkeep::Modules::ModuleInfo* WallkeepModuleEntry(int hostAbiVersion) {
    static constexpr Wallkeep::Modules::ModuleInfo Info{"Outdated", [](Wallkeep::TypeModule&) {}};
    return hostAbiVersion == Wallkeep::Modules::AbiVersion - 1 ? &Info : nullptr;
}
