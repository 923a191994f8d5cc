#pragma once

#include <cstdint>

/// Numbers a fight's objects in the order in which they are made. It belongs to the logic thread.
namespace Wallkeep::inline Common2::LogicUniqueId {

/// Makes 1 the next id.
void Init();
std::int64_t NewId();

} // namespace Wallkeep::inline Common2::LogicUniqueId
