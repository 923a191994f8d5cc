/*
 * Encodes and decodes texts, which are UTF-8 in memory and UTF-16 in the encoding.
 */
#include "common/serialization/fast_binary_converter.h"

#include "base/text.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::int64_t CountSize = sizeof(std::int32_t);
constexpr std::int64_t UnitSize = sizeof(char16_t);

// Works in 64 bits so that a large 32-bit count cannot wrap. "Hi" takes 4 + 2 * 2 = 8 bytes.
std::int64_t EncodedSize(std::int64_t unitCount) {
    return CountSize + unitCount * UnitSize;
}

} // namespace

int FastBinaryConverter::SizeOf(std::string_view text) {
    return static_cast<int>(EncodedSize(std::ssize(ToUtf16(text))));
}

int FastBinaryConverter::ToBytes(std::string_view text, MutableByteSpan bytes, int offset) {
    const std::u16string units = ToUtf16(text);
    // Cut to the exact size of count and units, so its length is also the number of bytes written.
    const MutableByteSpan target = Slice(bytes, offset, EncodedSize(std::ssize(units)));
    StoreLittleEndian(static_cast<std::int32_t>(units.size()), target);
    std::memcpy(target.data() + CountSize, units.data(), units.size() * UnitSize);
    return static_cast<int>(target.size());
}

std::string FastBinaryConverter::ToString(ByteSpan bytes, int offset, int* size) {
    const std::int32_t count = ToInt(bytes, offset);
    // The count comes from the input, so the slice has to precede the allocation: a count larger
    // than the remaining bytes throws here.
    const ByteSpan source = Slice(bytes, offset + CountSize, count * UnitSize);
    std::u16string units(count, u'\0');
    std::memcpy(units.data(), source.data(), source.size());
    if (size) {
        *size = static_cast<int>(EncodedSize(count));
    }
    return ToUtf8(units);
}

} // namespace Wallkeep::inline Common2
