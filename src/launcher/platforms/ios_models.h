#pragma once

#include <string_view>

namespace Wallkeep::GameMain {

/// The name under which a device was sold, by its hardware identifier: "iPhone 11" for
/// "iPhone12,1". An unknown identifier is returned as it is.
std::string_view GetIOSModelName(std::string_view identifier);

} // namespace Wallkeep::GameMain
