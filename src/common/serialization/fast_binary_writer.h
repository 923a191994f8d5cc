#pragma once

#include <algorithm>
#include <string_view>

#include "common/serialization/fast_binary_converter.h"

namespace Wallkeep::inline Common2 {

/// Writes values one after another, in the encoding of `FastBinaryConverter`:
/// `FastBinaryWriter writer{.Buffer = segment};`. A value that does not fit throws
/// `ArgumentOutOfRangeException` and changes nothing.
struct FastBinaryWriter {
    /// Counted from the start of `Buffer`.
    int Position = 0;
    MutableByteSpan Buffer;

    template <FixedWidth T>
    void Write(T value) {
        Position += FastBinaryConverter::ToBytes(value, Buffer, Position);
    }

    void Write(std::string_view text) {
        Position += FastBinaryConverter::ToBytes(text, Buffer, Position);
    }

    /// The bytes as they are, with no length.
    void Write(ByteSpan bytes) {
        std::ranges::copy(bytes, Slice(Buffer, Position, std::ssize(bytes)).begin());
        Position += static_cast<int>(bytes.size());
    }

    void Write(ByteSpan bytes, int offset, int size) { Write(Slice(bytes, offset, size)); }
};

} // namespace Wallkeep::inline Common2
