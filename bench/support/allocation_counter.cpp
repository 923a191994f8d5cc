#include "bench/support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> allocationCount;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Wallkeep {

AllocationCounter::AllocationCounter(benchmark::State& state)
    : _state(state), _countAtStart(allocationCount) {}

AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(allocationCount - _countAtStart);
    _state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

} // namespace Wallkeep
