#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/serialization/fast_binary_converter.h"

namespace Wallkeep::inline Common2 {

/// Reads what a `FastBinaryWriter` wrote. It is safe on bytes from the network: a value that runs
/// past `Buffer` throws `ArgumentOutOfRangeException` and changes nothing.
struct FastBinaryReader {
    /// Counted from the start of `Buffer`.
    int Position = 0;
    ByteSpan Buffer;

    template <FixedWidth T>
    T Read() {
        const T value = FastBinaryConverter::To<T>(Buffer, Position);
        Position += static_cast<int>(sizeof(T));
        return value;
    }

    bool ReadBoolean() { return Read<bool>(); }
    std::uint8_t ReadByte() { return Read<std::uint8_t>(); }
    std::int8_t ReadSByte() { return Read<std::int8_t>(); }
    char16_t ReadChar() { return Read<char16_t>(); }
    std::int16_t ReadShort() { return Read<std::int16_t>(); }
    std::uint16_t ReadUShort() { return Read<std::uint16_t>(); }
    std::int32_t ReadInt() { return Read<std::int32_t>(); }
    std::uint32_t ReadUInt() { return Read<std::uint32_t>(); }
    std::int64_t ReadLong() { return Read<std::int64_t>(); }
    std::uint64_t ReadULong() { return Read<std::uint64_t>(); }
    float ReadFloat() { return Read<float>(); }
    double ReadDouble() { return Read<double>(); }
    Decimal ReadDecimal() { return Read<Decimal>(); }

    std::string ReadString() {
        int size = 0;
        std::string text = FastBinaryConverter::ToString(Buffer, Position, &size);
        Position += size;
        return text;
    }

    /// Fills `destination`.
    void Read(MutableByteSpan destination) {
        std::ranges::copy(Slice(Buffer, Position, std::ssize(destination)), destination.begin());
        Position += static_cast<int>(destination.size());
    }

    void Read(MutableByteSpan destination, int offset, int size) {
        Read(Slice(destination, offset, size));
    }
};

} // namespace Wallkeep::inline Common2
