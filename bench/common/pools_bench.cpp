/*
 * Times a rent and return on the object, list and byte pools once they are warm, and the reading
 * of a Handle to a rented object.
 */
#include "bench/support/allocation_counter.h"
#include "common/pools/byte_array_pool.h"
#include "common/pools/collection_pool.h"
#include "common/pools/object_pool.h"

namespace Wallkeep {
namespace {

struct Arrow : IPoolableObject {
    void DoInit(int damage) { Damage = damage; }

    int Damage = 0;
};

/// Runs `cycle` once to warm the pool, then measures it.
template <class Cycle>
void MeasureWarm(benchmark::State& state, Cycle cycle) {
    // Whatever the pool must allocate at first use happens here, before the counter exists, so the
    // counter sees only reuse.
    cycle();
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        cycle();
    }
}

void RentAndReturnObject(benchmark::State& state) {
    MeasureWarm(state,
                [] { ObjectPool::Instance().Return(ObjectPool::Instance().Rent<Arrow>(1)); });
}
BENCHMARK(RentAndReturnObject);

void RentAndReturnList(benchmark::State& state) {
    // There is no explicit return: the list goes back when the temporary from Rent dies at the end
    // of the statement.
    MeasureWarm(state, [] { ListPool<int>::Instance().Rent()->push_back(1); });
}
BENCHMARK(RentAndReturnList);

void RentAndReturnBytes(benchmark::State& state) {
    MeasureWarm(state,
                [] { const SegmentLease lease(ByteArrayPool::Instance().RentSegment(100)); });
}
BENCHMARK(RentAndReturnBytes);

void ReadHandle(benchmark::State& state) {
    // Rented once outside the loop, so that only Get is timed.
    const Handle arrow = ObjectPool::Instance().Rent<Arrow>(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(arrow.Get());
    }
    ObjectPool::Instance().Return(arrow.Get());
}
BENCHMARK(ReadHandle);

} // namespace
} // namespace Wallkeep
