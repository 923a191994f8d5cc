/*
 * Both directions pass through a 32-bit accumulator that takes new bits in at the low end and
 * gives groups out from the high end of those still pending. Bits already given out shift off the
 * top of the unsigned word, so input of any length works.
 */
#include "base/base64.h"

#include "base/exception.h"

namespace Wallkeep::Base64 {
namespace {

constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string Encode(ByteSpan bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6) {
            text += Alphabet[bits >> (bitCount - 6) & 63];
        }
    }
    // One byte leaves 2 bits over and two leave 4; zeros fill the group, so 0xFF becomes "/w==".
    if (bitCount > 0) {
        text += Alphabet[bits << (6 - bitCount) & 63];
    }
    text.append((4 - text.size() % 4) % 4, '=');
    return text;
}

Bytes Decode(std::string_view text) {
    std::string letters(text);
    std::erase_if(letters, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Measured before the padding goes, so "/w" alone is refused. A third '=' stays in and fails
    // the alphabet search.
    const bool isPadded = letters.size() % 4 == 0;
    for (int padding = 0; padding < 2 && letters.ends_with('='); ++padding) {
        letters.pop_back();
    }
    if (!isPadded || letters.find_first_not_of(Alphabet) != std::string::npos) {
        throw FormatException("The text is not Base64.");
    }
    Bytes bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char letter : letters) {
        bits = bits << 6 | static_cast<std::uint32_t>(Alphabet.find(letter));
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

} // namespace Wallkeep::Base64
