#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

// The standard alphabet of RFC 4648, with padding.
namespace Wallkeep::Base64 {

/// One line, however long.
std::string Encode(ByteSpan bytes);

/// Skips blanks and line breaks. Throws `FormatException` for anything else that is not Base64.
Bytes Decode(std::string_view text);

} // namespace Wallkeep::Base64
