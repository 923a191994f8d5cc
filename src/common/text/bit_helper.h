#pragma once

namespace Wallkeep::inline Common2 {

/// Single bits of a 32-bit value. An index counts modulo 32.
namespace BitHelper {

constexpr bool GetBit(int value, int index) {
    return (value >> (index & 31) & 1) != 0;
}

[[nodiscard]] constexpr int SetBit(int value, int index, bool bit) {
    const int mask = 1 << (index & 31);
    return bit ? value | mask : value & ~mask;
}

} // namespace BitHelper

} // namespace Wallkeep::inline Common2
