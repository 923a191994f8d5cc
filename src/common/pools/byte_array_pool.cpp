#include "common/pools/byte_array_pool.h"

#include <algorithm>
#include <limits>

#include "base/exception.h"
#include "common/core/logger.h"

namespace Wallkeep::inline Common2 {

namespace {

/// The longest array whose rounded length is still an int.
constexpr std::size_t MaxLength = std::numeric_limits<int>::max() - (ByteArrayPool::Align - 1);

void CheckLength(std::size_t length) {
    if (length > MaxLength) {
        throw ArgumentOutOfRangeException(Format("Cannot rent an array of {0} bytes.", length));
    }
}

} // namespace

ByteArray ByteArrayPool::Rent(int length) {
    if (length < 0) {
        return nullptr;
    }
    CheckLength(length);
    const std::size_t size = (length + (Align - 1)) / Align * Align;
    ByteArray reused = Lend(size);
    return reused ? std::move(reused) : std::make_shared<Bytes>(size);
}

ByteArray ByteArrayPool::Lend(std::size_t size) {
    const std::lock_guard lock(_lock);
    ++_rentCount;
    _rentSize += static_cast<std::int64_t>(size);
    std::vector<ByteArray>& chunks = _freeChunks[size];
    if (chunks.empty()) {
        return nullptr;
    }
    ByteArray array = std::move(chunks.back());
    chunks.pop_back();
    return array;
}

ByteSegment ByteArrayPool::RentSegment(int length) {
    return ByteSegment(Rent(length), 0, length);
}

void ByteArrayPool::Return(ByteArray array) {
    if (!array) {
        throw ArgumentNullException("The array to return is null.");
    }
    const std::lock_guard lock(_lock);
    --_rentCount;
    _rentSize -= std::ssize(*array);
    if (const auto chunks = _freeChunks.find(array->size()); chunks != _freeChunks.end()) {
        chunks->second.push_back(std::move(array));
    }
}

void ByteArrayPool::DumpLeaks() {
    std::unique_lock lock(_lock);
    const int count = _rentCount;
    const std::int64_t size = _rentSize;
    lock.unlock();
    if (count > 0 || size > 0) {
        Logger::Instance().LogWarning("ByteArrayPool Leaks RentCount: {0}, RentSize: {1}", count,
                                      size);
    }
}

int ByteArrayPool::ClearFreeByteArrays() {
    const std::lock_guard lock(_lock);
    std::size_t count = 0;
    for (auto& [size, chunks] : _freeChunks) {
        count += chunks.size();
        chunks.clear();
    }
    return static_cast<int>(count);
}

SegmentLease::~SegmentLease() {
    if (_segment.GetArray()) {
        ByteArrayPool::Instance().Return(_segment);
    }
}

ByteSegment ToArrayByPool(ByteSpan bytes) {
    CheckLength(bytes.size());
    ByteSegment segment = ByteArrayPool::Instance().RentSegment(static_cast<int>(bytes.size()));
    std::ranges::copy(bytes, segment.begin());
    return segment;
}

ByteSegment GetBytesByPool(std::string_view text) {
    return ToArrayByPool(AsBytes(text));
}

} // namespace Wallkeep::inline Common2
