#pragma once

#include <optional>
#include <string_view>

#include "base/date_time.h"

namespace Wallkeep::inline Common2 {

/// The citizen identity number of GB 11643-1999. Its check character is never verified.
namespace IdCard {

/// Only the length is checked.
bool CheckValid(std::string_view idCard);

/// None unless the number has the right length and holds a real date.
std::optional<DateTime> GetBirthday(std::string_view idCard);

} // namespace IdCard

} // namespace Wallkeep::inline Common2
