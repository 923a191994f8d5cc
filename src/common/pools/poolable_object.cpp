#include "common/pools/poolable_object.h"

#include <deque>
#include <mutex>
#include <vector>

namespace Wallkeep::inline Common2 {

namespace {

/// The counters that handles point at. One is reused when its object is deleted, and counts on.
class GenerationTable {
public:
    using Generation = std::atomic<std::uint64_t>;

    /// Neither freed nor reset: a handle may outlive the pool, and cannot tell what came before.
    static GenerationTable& Get() {
        static auto* const table = new GenerationTable();
        return *table;
    }

    Generation* Acquire() {
        const std::lock_guard lock(_lock);
        if (_unused.empty()) {
            return &_all.emplace_back(0);
        }
        Generation* const generation = _unused.back();
        _unused.pop_back();
        return generation;
    }

    void Release(Generation* generation) {
        const std::lock_guard lock(_lock);
        _unused.push_back(generation);
    }

private:
    std::mutex _lock;
    std::deque<Generation> _all;
    std::vector<Generation*> _unused;
};

} // namespace

IPoolableObject::IPoolableObject() : _generation(GenerationTable::Get().Acquire()) {
    BeginLife();
}

IPoolableObject::~IPoolableObject() {
    EndLife();
    GenerationTable::Get().Release(_generation);
}

void IPoolableObject::BeginLife() {
    const std::uint64_t nextOdd = _generation->load(std::memory_order_relaxed) | 1;
    _generation->store(nextOdd, std::memory_order_release);
}

void IPoolableObject::EndLife() {
    const std::uint64_t generation = _generation->load(std::memory_order_relaxed);
    _generation->store(generation + generation % 2, std::memory_order_release);
}

} // namespace Wallkeep::inline Common2
