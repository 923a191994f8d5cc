#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Wallkeep::inline Common2 {

/// The modules of the type registry that a scan walks, in order. None means all; empty means none.
using ModuleNames = std::optional<std::vector<std::string>>;

} // namespace Wallkeep::inline Common2
