#include "base/block_memory.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <mutex>

#include "base/sanitizers.h"

namespace Wallkeep::BlockMemory {

namespace {

/// The size of a huge page, and so of a block and of its alignment.
constexpr std::size_t BlockSize = std::size_t{2} << 20;
/// Pieces below a cache line go in steps of this size.
constexpr std::size_t SmallStep = 16;
constexpr std::size_t LineSize = MaxAlignment;
/// Pieces of up to this size go in steps of a cache line.
constexpr std::size_t LineStepLimit = 4096 + LineSize;
/// Pieces of this size or more are an odd number of lines. The pieces of a class lie side by side,
/// and at an even number of lines apart the same field of each would fall in a few of a cache's
/// sets: a thousand objects 16 KiB apart share 4 sets of a 512 KiB cache of 8 ways, and so miss
/// there in every frame. An odd number of lines is prime to the number of sets, which is a power of
/// two, so the fields spread over all of them.
constexpr std::size_t OddLinesFrom = 1024;
/// Larger pieces are a number of steps of this size, and one line more, which also makes them odd.
constexpr std::size_t LargeStep = 1024;
/// The steps in the smallest of them.
constexpr std::size_t FirstLargeSteps = (LineStepLimit - LineSize) / LargeStep + 1;
/// Larger requests get pages of their own, which go back to the system when freed.
constexpr std::size_t LargestPiece = std::size_t{256} << 10;
/// Smaller pieces are carved from runs of at least this size, which hold a whole number of them.
/// A run thus ends where the next piece of its class would have begun, and the pieces of a class
/// stay an odd number of lines apart from run to run.
constexpr std::size_t RunSize = std::size_t{64} << 10;

/// The size of the pieces that serve a request, and the index of their free list.
struct SizeClass {
    std::size_t Size;
    std::size_t Index;
};

constexpr std::size_t RoundUp(std::size_t size, std::size_t step) {
    return (size + step - 1) / step * step;
}

/// Pieces of a cache line or more start on a line, so they serve any alignment.
constexpr SizeClass Classify(std::size_t size, std::size_t alignment) {
    size = std::max<std::size_t>(size, 1);
    if (size < LineSize && alignment <= SmallStep) {
        const std::size_t rounded = RoundUp(size, SmallStep);
        return {rounded, rounded / SmallStep - 1};
    }
    if (size <= LineStepLimit) {
        std::size_t rounded = RoundUp(size, LineSize);
        if (rounded >= OddLinesFrom && (rounded / LineSize) % 2 == 0) {
            rounded += LineSize;
        }
        return {rounded, rounded / SmallStep - 1};
    }
    const std::size_t steps = (size - LineSize + LargeStep - 1) / LargeStep;
    return {steps * LargeStep + LineSize, LineStepLimit / SmallStep + (steps - FirstLargeSteps)};
}

constexpr std::size_t ClassCount = Classify(LargestPiece, 1).Index + 1;

static_assert(Classify(LineStepLimit, 1).Index + 1 == Classify(LineStepLimit + 1, 1).Index);
static_assert(Classify(LineStepLimit + 1, 1).Size >= LineStepLimit + 1);
static_assert(Classify(LargestPiece, 1).Size >= LargestPiece);

/// Whole huge pages: a part of one would get small pages, and the tail of the last goes unused.
std::size_t GetMappedLength(std::size_t size) {
    return RoundUp(size, BlockSize);
}

/// Pages of their own for `size` bytes, starting on a block's border, where a huge page can begin.
void* MapPages(std::size_t size) {
    if (size > std::numeric_limits<std::size_t>::max() - 2 * BlockSize) {
        throw std::bad_alloc();
    }
    const std::size_t length = GetMappedLength(size);
    void* const mapped = mmap(nullptr, length + BlockSize, PROT_READ | PROT_WRITE,
                              MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) {
        throw std::bad_alloc();
    }
    auto* const start = static_cast<std::byte*>(mapped);
    const auto address = reinterpret_cast<std::uintptr_t>(start);
    std::byte* const aligned = start + (RoundUp(address, BlockSize) - address);
    std::byte* const end = aligned + length;
    std::byte* const mappedEnd = start + length + BlockSize;
    if (aligned != start) {
        munmap(start, static_cast<std::size_t>(aligned - start));
    }
    if (end != mappedEnd) {
        munmap(end, static_cast<std::size_t>(mappedEnd - end));
    }
#ifdef MADV_HUGEPAGE
    // Only a hint: where huge pages are off, the pages stay small.
    madvise(aligned, length, MADV_HUGEPAGE);
#endif
    return aligned;
}

void UnmapPages(void* memory, std::size_t size) {
    munmap(memory, GetMappedLength(size));
}

struct FreePiece {
    FreePiece* Next;
};

/// Each size has runs of its own, so that objects of a kind lie together and apart from their
/// owners: the bounds of a thousand actors fill a few pages.
class Heap {
public:
    void* Allocate(SizeClass sizeClass) {
        const std::lock_guard lock(_lock);
        Pieces& pieces = _pieces[sizeClass.Index];
        if (FreePiece* const piece = pieces.Free) {
            pieces.Free = piece->Next;
            return piece;
        }
        if (static_cast<std::size_t>(pieces.End - pieces.Next) < sizeClass.Size) {
            const std::size_t runSize = RoundUp(RunSize, sizeClass.Size);
            pieces.Next = TakeRun(runSize);
            pieces.End = pieces.Next + runSize;
        }
        void* const piece = pieces.Next;
        pieces.Next += sizeClass.Size;
        return piece;
    }

    void Free(void* memory, SizeClass sizeClass) {
        const std::lock_guard lock(_lock);
        Pieces& pieces = _pieces[sizeClass.Index];
        pieces.Free = new (memory) FreePiece{pieces.Free};
    }

private:
    struct Pieces {
        FreePiece* Free = nullptr;
        /// What is left of the newest run.
        std::byte* Next = nullptr;
        std::byte* End = nullptr;
    };

    /// Runs are whole cache lines, so each starts on one.
    std::byte* TakeRun(std::size_t size) {
        size = RoundUp(size, LineSize);
        if (static_cast<std::size_t>(_blockEnd - _blockNext) < size) {
            // The rest of the old block stays unused; it is smaller than the largest piece.
            _blockNext = static_cast<std::byte*>(MapPages(BlockSize));
            _blockEnd = _blockNext + BlockSize;
        }
        std::byte* const run = _blockNext;
        _blockNext += size;
        return run;
    }

    std::mutex _lock;
    std::array<Pieces, ClassCount> _pieces{};
    std::byte* _blockNext = nullptr;
    std::byte* _blockEnd = nullptr;
};

/// Never destroyed: pooled objects are freed while the process ends.
Heap& GetHeap() {
    static Heap* const heap = new Heap();
    return *heap;
}

std::atomic<std::uint64_t> allocationCount;

} // namespace

void* Allocate(std::size_t size, std::size_t alignment) {
    if (alignment > MaxAlignment || !std::has_single_bit(alignment)) {
        throw std::bad_alloc();
    }
    if constexpr (IsAddressSanitized) {
        return ::operator new (size, std::align_val_t{alignment});
    }
    void* const memory =
        size > LargestPiece ? MapPages(size) : GetHeap().Allocate(Classify(size, alignment));
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    return memory;
}

void Free(void* memory, std::size_t size, std::size_t alignment) noexcept {
    if (!memory) {
        return;
    }
    if constexpr (IsAddressSanitized) {
        ::operator delete (memory, size, std::align_val_t{alignment});
        return;
    }
    if (size > LargestPiece) {
        UnmapPages(memory, size);
        return;
    }
    GetHeap().Free(memory, Classify(size, alignment));
}

std::uint64_t GetAllocationCount() {
    return allocationCount.load(std::memory_order_relaxed);
}

bool UsesOrdinaryHeap() {
    return IsAddressSanitized;
}

} // namespace Wallkeep::BlockMemory
