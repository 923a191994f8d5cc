/*
 * Replaces the global allocation functions so that a benchmark can report how many allocations it
 * makes. The operators add to one atomic count, and the counter object takes the total when it is
 * made and again when it is destroyed, then reports the difference. Array forms are counted as
 * well, since their library defaults call these operators.
 */
#include "bench/support/allocation_counter.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

#include "base/block_memory.h"

namespace {

std::atomic<std::uint64_t> allocationCount;

/// Pooled objects and long-lived lists come from block memory, which counts its own.
std::uint64_t CountAllocations() {
    return allocationCount + Wallkeep::BlockMemory::GetAllocationCount();
}

} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

// Over-aligned types, such as those laid out on cache lines, come here.
[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a multiple of the alignment: 70 bytes at 64 become (70 + 63) / 64 * 64 =
    // 128.
    const std::size_t rounded = (std::max(size, std::size_t{1}) + align - 1) / align * align;
    if (void* memory = std::aligned_alloc(align, rounded)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Wallkeep {

AllocationCounter::AllocationCounter(benchmark::State& state)
    : _state(state), _countAtStart(CountAllocations()) {}

AllocationCounter::~AllocationCounter() {
    // Read before the counter is stored, since storing it may itself allocate.
    const auto made = static_cast<double>(CountAllocations() - _countAtStart);
    _state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

} // namespace Wallkeep
