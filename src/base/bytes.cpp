/*
 * Gives byte segments and the memory stream their bounds checks, which mostly go through one range
 * test. A stream works on its segment when that has an array and otherwise on its own vector, with
 * a single cursor that reads and writes both advance.
 */
#include "base/bytes.h"

#include <algorithm>
#include <climits>

#include "base/exception.h"
#include "base/format.h"

namespace Wallkeep {

void CheckRange(std::size_t size, std::int64_t offset, std::int64_t count) {
    // Subtracting from the size cannot overflow once `offset` is known not to be negative, whereas
    // `offset + count` could.
    if (offset < 0 || count < 0 || count > static_cast<std::int64_t>(size) - offset) {
        throw ArgumentOutOfRangeException(
            Format("A range of {0} at offset {1} is outside {2} elements.", count, offset, size));
    }
}

ByteSegment::ByteSegment(Bytes bytes) {
    // The count must fit an `int` before the cast below narrows it.
    CheckRange(INT_MAX, 0, std::ssize(bytes));
    _count = static_cast<int>(bytes.size());
    _array = std::make_shared<Bytes>(std::move(bytes));
}

ByteSegment::ByteSegment(ByteArray array, int offset, int count)
    : _array(std::move(array)), _offset(offset), _count(count) {
    if (!_array) {
        throw ArgumentNullException("A segment needs an array.");
    }
    CheckRange(_array->size(), offset, count);
}

ByteSegment ByteSegment::Slice(int offset, int count) const {
    CheckRange(size(), offset, count);
    // Without an array only the empty range at 0 passes the check, and the other constructor would
    // throw for it.
    return _array ? ByteSegment(_array, _offset + offset, count) : ByteSegment();
}

void MemoryStream::SetPosition(std::size_t position) {
    CheckRange(GetLength(), static_cast<std::int64_t>(position), 0);
    _position = position;
}

void MemoryStream::Write(ByteSpan bytes) {
    const std::size_t end = _position + bytes.size();
    if (end > GetLength()) {
        if (_fixed.GetArray()) {
            throw NotSupportedException("The memory stream cannot grow.");
        }
        // Growing may move the vector, which would leave a view of the stream's own bytes
        // dangling.
        _owned.resize(end);
    }
    std::ranges::copy(bytes, (_fixed.GetArray() ? _fixed.data() : _owned.data()) + _position);
    _position = end;
}

ByteSpan MemoryStream::Read(std::size_t count) {
    const ByteSpan remaining = GetRemainingBytes();
    if (count > remaining.size()) {
        throw InvalidDataException("The stream ends too early.");
    }
    _position += count;
    return remaining.first(count);
}

void MemoryStream::Reset() {
    _owned.clear();
    _position = 0;
}

} // namespace Wallkeep
