/*
 * Computes the checksum a byte at a time, with a table built at compile time that replaces eight
 * single-bit steps.
 */
#include "common/crypto/crc32.h"

#include <array>

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::uint32_t Polynomial = 0x04C11DB7;

constexpr auto Table = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        // The byte enters at the top, since bits leave on the left. For byte 1, seven shifts bring
        // its bit to the top and the eighth leaves `Polynomial` as the entry.
        std::uint32_t crc = byte << 24;
        for (int bit = 0; bit < 8; ++bit) {
            crc = crc << 1 ^ (crc >> 31 != 0 ? Polynomial : 0);
        }
        table[byte] = crc;
    }
    return table;
}();

} // namespace

std::uint32_t Crc32::Compute(ByteSpan bytes) {
    // Starting from zero would make leading zero bytes invisible. Empty input returns this value
    // unchanged.
    std::uint32_t crc = 0xFFFFFFFF;
    for (const std::uint8_t byte : bytes) {
        // Shifts bind before `^`, so the index is the byte combined with the top eight bits, from
        // 0 to 255.
        crc = Table[byte ^ crc >> 24] ^ crc << 8;
    }
    return crc;
}

std::uint32_t Crc32::Compute(ByteSpan bytes, int offset, int count) {
    return Compute(count < 1 ? ByteSpan() : Slice(bytes, offset, count));
}

} // namespace Wallkeep::inline Common2
