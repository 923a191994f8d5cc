#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/bytes.h"
#include "common/core/singleton.h"

namespace Wallkeep::inline Common2 {

/// Lends byte arrays to any thread, in size classes, the one returned last first. A reused array
/// holds what its last renter left in it. Each array goes back exactly once, which is not checked.
class ByteArrayPool : public Singleton<ByteArrayPool> {
public:
    static constexpr int Align = 16;

    /// An array of `length` rounded up to a multiple of `Align`; null for a negative length.
    ByteArray Rent(int length);
    /// The first `length` bytes of a rented array. A negative length is an argument error.
    ByteSegment RentSegment(int length);

    /// No array is an argument error. One of a size that was never rented is dropped.
    void Return(ByteArray array);
    void Return(const ByteSegment& segment) { Return(segment.GetArray()); }

    /// Logs a warning when arrays are out.
    void DumpLeaks();
    /// Drops the free arrays and returns their number.
    int ClearFreeByteArrays();

private:
    ByteArray Lend(std::size_t size);

    std::mutex _lock;
    /// By array size.
    std::unordered_map<std::size_t, std::vector<ByteArray>> _freeChunks;
    int _rentCount = 0;
    std::int64_t _rentSize = 0;
};

/// Owns a rented segment, and returns it to the pool on every path.
class [[nodiscard]] SegmentLease {
public:
    SegmentLease() = default;
    /// Takes over a segment that is out of the pool, or one with no array.
    explicit SegmentLease(ByteSegment rented) : _segment(std::move(rented)) {}
    SegmentLease(SegmentLease&& other) noexcept : _segment(other.Release()) {}
    SegmentLease& operator=(SegmentLease other) noexcept {
        std::swap(_segment, other._segment);
        return *this;
    }
    ~SegmentLease();

    const ByteSegment& operator*() const { return _segment; }
    const ByteSegment* operator->() const { return &_segment; }

    /// Hands the segment, and the duty to return it, to the caller.
    ByteSegment Release() { return std::exchange(_segment, {}); }

private:
    ByteSegment _segment;
};

/// A copy of `bytes` in a rented segment.
ByteSegment ToArrayByPool(ByteSpan bytes);
/// The UTF-8 bytes of `text` in a rented segment.
ByteSegment GetBytesByPool(std::string_view text);

} // namespace Wallkeep::inline Common2
