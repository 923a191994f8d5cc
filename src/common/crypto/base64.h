#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace Wallkeep::inline Common2 {

/// The standard alphabet, with padding.
namespace Base64 {

/// One line, however long.
std::string Encode(ByteSpan data);

/// Skips blanks and line breaks. Throws `FormatException` for anything else that is not Base64.
Bytes Decode(std::string_view text);

} // namespace Base64

} // namespace Wallkeep::inline Common2
