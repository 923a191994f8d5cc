#pragma once

#include <string>

namespace Wallkeep::Presentation::MiscFunction {

/// An amount of blood in few characters: "999", "1.2K", "12K", "1.2M", "12M", "1.2B". The unit is
/// chosen before the rounding, so 9999 is "10.0K" and 999999 is "1000K".
std::string HP2Str(float value);

} // namespace Wallkeep::Presentation::MiscFunction
