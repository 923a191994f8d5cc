#pragma once

#include <mutex>
#include <string>
#include <utility>

namespace Wallkeep::inline Common2 {

/// A re-entrant lock that carries a name, to tell it from others in a debugger.
struct LockObject : std::recursive_mutex {
    explicit LockObject(std::string name) : Name(std::move(name)) {}

    std::string Name;
};

} // namespace Wallkeep::inline Common2
