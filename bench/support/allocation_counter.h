#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Wallkeep {

/// Reports the heap and block-memory allocations made during its life as the counter "allocations",
/// per iteration.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

private:
    benchmark::State& _state;
    std::uint64_t _countAtStart;
};

} // namespace Wallkeep
