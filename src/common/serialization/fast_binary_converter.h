#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/bytes.h"

namespace Wallkeep::inline Common2 {

/// A 96-bit coefficient with a sign and a power of ten, its words in the order of their encoding.
struct Decimal {
    /// Bit 31 is the sign, and bits 16 to 23 the number of decimal places.
    std::uint32_t Flags = 0;
    std::uint32_t High = 0;
    std::uint32_t Low = 0;
    std::uint32_t Middle = 0;

    bool operator==(const Decimal&) const = default;
};

/// A value that is encoded in `sizeof` bytes: a bool, a `char16_t`, a number or a `Decimal`. The
/// other character types are left out, since a character is one UTF-16 unit here: `char` would
/// take one byte and `wchar_t` four.
template <class T>
concept FixedWidth = (std::is_arithmetic_v<T> && !std::is_same_v<T, char> &&
                      !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char8_t> &&
                      !std::is_same_v<T, char32_t>) ||
                     std::is_same_v<T, Decimal>;

// Values are copied as they lie in memory.
static_assert(std::endian::native == std::endian::little);

/// The raw encoding: little-endian, with no tags and no alignment. A text is a 32-bit count of
/// UTF-16 units, then the units.
///
/// A value that does not lie within `bytes` throws `ArgumentOutOfRangeException` before anything is
/// written or allocated.
namespace FastBinaryConverter {

/// The number of bytes that a text takes.
int SizeOf(std::string_view text);

/// Returns the number of bytes written.
template <FixedWidth T>
int ToBytes(T value, MutableByteSpan bytes, int offset) {
    std::memcpy(Slice(bytes, offset, sizeof(T)).data(), &value, sizeof(T));
    return sizeof(T);
}
int ToBytes(std::string_view text, MutableByteSpan bytes, int offset);

template <FixedWidth T>
T To(ByteSpan bytes, int offset) {
    if constexpr (std::is_same_v<T, bool>) {
        return To<std::uint8_t>(bytes, offset) != 0;
    } else {
        T value;
        std::memcpy(&value, Slice(bytes, offset, sizeof(T)).data(), sizeof(T));
        return value;
    }
}

inline constexpr auto& ToBoolean = To<bool>;
inline constexpr auto& ToByte = To<std::uint8_t>;
inline constexpr auto& ToSByte = To<std::int8_t>;
inline constexpr auto& ToChar = To<char16_t>;
inline constexpr auto& ToShort = To<std::int16_t>;
inline constexpr auto& ToUShort = To<std::uint16_t>;
inline constexpr auto& ToInt = To<std::int32_t>;
inline constexpr auto& ToUInt = To<std::uint32_t>;
inline constexpr auto& ToLong = To<std::int64_t>;
inline constexpr auto& ToULong = To<std::uint64_t>;
inline constexpr auto& ToFloat = To<float>;
inline constexpr auto& ToDouble = To<double>;
inline constexpr auto& ToDecimal = To<Decimal>;

/// `size`, if given, receives the number of bytes read.
std::string ToString(ByteSpan bytes, int offset, int* size = nullptr);

} // namespace FastBinaryConverter

} // namespace Wallkeep::inline Common2
