/*
 * Converts bytes to hexadecimal digits and back, two digits to a byte, high half first.
 */
#include "common/crypto/hex_convert.h"

#include <charconv>

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

std::string HexConvert::ToString(ByteSpan data, CaseOption option) {
    const char* digits = option == CaseOption::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(data.size() * 2);
    for (const std::uint8_t byte : data) {
        // 0x2F gives '2' from the upper four bits and then 'f' from the lower four.
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

Bytes HexConvert::ToBytes(std::string_view hexString) {
    Bytes bytes(hexString.size() / 2);
    const char* pair = hexString.data();
    for (std::uint8_t& byte : bytes) {
        // The parser must consume both characters: "4G" stops after one and is refused, as is a
        // "0x" prefix. Two digits reach at most 255, so the byte cannot overflow.
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2) {
            throw FormatException("The text is not hexadecimal.");
        }
        pair += 2;
    }
    return bytes;
}

} // namespace Wallkeep::inline Common2
