#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"

// The standard alphabet of RFC 4648, with padding.
namespace Wallkeep {

std::string ToBase64(ByteSpan bytes);

/// None for any other text.
std::optional<Bytes> TryParseBase64(std::string_view text);

} // namespace Wallkeep
