#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Wallkeep {

using Bytes = std::vector<std::uint8_t>;
/// Bytes that several segments may view. Its length does not change while it is shared.
using ByteArray = std::shared_ptr<Bytes>;
using ByteSpan = std::span<const std::uint8_t>;
using MutableByteSpan = std::span<std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes CopyBytes(ByteSpan bytes) {
    return {bytes.begin(), bytes.end()};
}

/// Throws `ArgumentOutOfRangeException` unless the range lies within `size` elements.
void CheckRange(std::size_t size, std::int64_t offset, std::int64_t count);

/// `span.subspan(offset, count)`, checked.
template <class T>
std::span<T> Slice(std::span<T> span, std::int64_t offset, std::int64_t count) {
    CheckRange(span.size(), offset, count);
    return span.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count));
}

/// A range of a byte array, which it keeps alive. Copies view the same bytes, and it converts to
/// either kind of span. The default one has no array.
class ByteSegment {
public:
    ByteSegment() = default;
    /// The whole of a new array that takes over `bytes`.
    explicit ByteSegment(Bytes bytes);
    /// Throws `ArgumentException` for no array, or a range that leaves it.
    ByteSegment(ByteArray array, int offset, int count);

    const ByteArray& GetArray() const { return _array; }
    int GetOffset() const { return _offset; }
    int GetCount() const { return _array ? _count : 0; }

    /// A part of this segment, on the same array. `offset` counts from the segment's start.
    ByteSegment Slice(int offset, int count) const;

    std::uint8_t* data() const { return _array ? _array->data() + _offset : nullptr; }
    std::size_t size() const { return static_cast<std::size_t>(GetCount()); }
    bool empty() const { return size() == 0; }
    std::uint8_t* begin() const { return data(); }
    std::uint8_t* end() const { return data() + size(); }

private:
    ByteArray _array;
    int _offset = 0;
    int _count = 0;
};

static_assert(std::endian::native == std::endian::little, "The loads and stores below copy bytes");

template <class T>
concept PlainNumber = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

/// Throws `ArgumentOutOfRangeException` when the value does not lie within `bytes`.
template <PlainNumber T>
T LoadLittleEndian(ByteSpan bytes, std::int64_t offset = 0) {
    T value;
    std::memcpy(&value, Slice(bytes, offset, sizeof(T)).data(), sizeof(T));
    return value;
}

/// Throws `ArgumentOutOfRangeException` when the value does not fit within `bytes`.
template <PlainNumber T>
void StoreLittleEndian(T value, MutableByteSpan bytes, std::int64_t offset = 0) {
    std::memcpy(Slice(bytes, offset, sizeof(T)).data(), &value, sizeof(T));
}

/// Bytes in memory with one cursor for reading and writing.
class MemoryStream {
public:
    /// An empty stream that grows as it is written.
    MemoryStream() = default;
    /// A growing stream that starts with `content`, and its cursor at the start.
    explicit MemoryStream(Bytes content) : _owned(std::move(content)) {}
    /// A stream over the caller's bytes. A write past their end throws `NotSupportedException`.
    explicit MemoryStream(ByteSegment segment) : _fixed(std::move(segment)) {}

    std::size_t GetLength() const { return GetBytes().size(); }
    std::size_t GetPosition() const { return _position; }
    /// Anywhere from 0 to the length.
    void SetPosition(std::size_t position);

    // These views last until the next write.
    ByteSpan GetBytes() const { return _fixed.GetArray() ? ByteSpan(_fixed) : ByteSpan(_owned); }
    ByteSpan GetBytesBeforePosition() const { return GetBytes().first(_position); }
    ByteSpan GetRemainingBytes() const { return GetBytes().subspan(_position); }

    /// `bytes` must not be the stream's own.
    void Write(ByteSpan bytes);
    /// Takes exactly `count` bytes, or throws `InvalidDataException` and takes none.
    ByteSpan Read(std::size_t count);

    template <PlainNumber T>
    void WriteLittleEndian(T value) {
        std::uint8_t bytes[sizeof(T)];
        StoreLittleEndian(value, bytes);
        Write(bytes);
    }

    template <PlainNumber T>
    T ReadLittleEndian() {
        return LoadLittleEndian<T>(Read(sizeof(T)));
    }

    /// Rewinds, and empties a growing stream, which keeps its memory for reuse.
    void Reset();

private:
    Bytes _owned;
    ByteSegment _fixed;
    std::size_t _position = 0;
};

} // namespace Wallkeep
