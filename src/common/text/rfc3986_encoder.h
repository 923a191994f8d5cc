#pragma once

#include <string>
#include <string_view>

#include "common/crypto/hex_convert.h"

namespace Wallkeep::inline Common2 {

namespace RFC3986Encoder {

/// Percent-encodes every byte but the letters, the digits and "-._~".
std::string Encode(std::string_view input, CaseOption option);

} // namespace RFC3986Encoder

} // namespace Wallkeep::inline Common2
