#pragma once

#include "base/type_registry.h"

namespace Wallkeep::Modules {

/// A module calls straight into its host, so the two must agree on every class that they share.
/// Raise this with each package whose headers an older module no longer matches.
inline constexpr int AbiVersion = 1;

/// What a module tells a host that it fits.
struct ModuleInfo {
    const char* Name = nullptr;
    void (*RegisterTypes)(TypeModule& types) = nullptr;
};

} // namespace Wallkeep::Modules

/// The one function by which a module is entered. Null when it was built for another ABI.
extern "C" const Wallkeep::Modules::ModuleInfo* WallkeepModuleEntry(int hostAbiVersion);

// NOLINTBEGIN(bugprone-macro-parentheses): the argument names the function whose address is taken.
/// Defines the entry, once in each module: `WALLKEEP_MODULE("GameCoreLoader", RegisterTypes)`.
#define WALLKEEP_MODULE(name, registerTypes)                                                    \
    extern "C" const ::Wallkeep::Modules::ModuleInfo* WallkeepModuleEntry(int hostAbiVersion) { \
        static constexpr ::Wallkeep::Modules::ModuleInfo Info{name, &registerTypes};            \
        return hostAbiVersion == ::Wallkeep::Modules::AbiVersion ? &Info : nullptr;             \
    }
// NOLINTEND(bugprone-macro-parentheses)
