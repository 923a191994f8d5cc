#pragma once

#include <string>
#include <string_view>

#include "common/crypto/hex_convert.h"

namespace Wallkeep::inline Common2 {

/// Digests as text: hexadecimal, except where it says Base64.
namespace Hash {

std::string Md5(ByteSpan data, CaseOption option);
std::string Md5(std::string_view data, CaseOption option);
/// The middle 16 of the 32 digits.
std::string Md5Short(std::string_view data, CaseOption option);
std::string Sha256(std::string_view data, CaseOption option);

// As Base64.
std::string HmacSha1(std::string_view data, std::string_view key);
std::string HmacSha256(std::string_view data, std::string_view key);

// In lower case.
std::string HmacSha1Hex(std::string_view data, std::string_view key);
std::string HmacSha256Hex(std::string_view data, std::string_view key);

} // namespace Hash

} // namespace Wallkeep::inline Common2
