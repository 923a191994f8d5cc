#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace Wallkeep::inline Common2 {

/// The letter case of hexadecimal output.
enum class CaseOption { Lower, Upper };

namespace HexConvert {

/// Two digits for each byte, with no prefix or separator.
std::string ToString(ByteSpan data, CaseOption option);

/// Ignores an odd last character. Throws `FormatException` for a pair that is not hexadecimal.
Bytes ToBytes(std::string_view hexString);

} // namespace HexConvert

} // namespace Wallkeep::inline Common2
