#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/core/singleton.h"

namespace Wallkeep::inline Common2 {

/// What all collection pools have in common. A pool is on the list that `CollectionPools` walks for
/// as long as it lives.
class ICollectionPool {
public:
    ICollectionPool(const ICollectionPool&) = delete;
    ICollectionPool& operator=(const ICollectionPool&) = delete;

    const std::type_info& GetType() const { return _type; }
    int GetUsedCount() const { return _usedCount.load(std::memory_order_relaxed); }

    /// Drops the free collections and returns their number.
    int ClearFrees();

protected:
    using Deleter = void (*)(void* collection);

    ICollectionPool(const std::type_info& type, Deleter deleter);
    ~ICollectionPool();

    /// Counts one collection as out. Null when none is free, and the caller has to make it.
    void* Lend();
    void TakeBack(void* collection);

private:
    const std::type_info& _type;
    const Deleter _deleter;
    std::mutex _lock;
    std::vector<void*> _freeCollections;
    std::atomic<int> _usedCount = 0;
};

/// Operations on every collection pool in use, in the order in which they were made.
namespace CollectionPools {

/// Logs a warning for each pool that has collections out.
void DumpLeaks();
/// Returns how many free collections were dropped.
int ClearFrees();

} // namespace CollectionPools

/// Lends empty collections to any thread, the one returned last first and with the capacity it had
/// grown: `auto targets = ListPool<Actor*>::Instance().Rent();`.
template <class Collection>
class CollectionPool final : public ICollectionPool, public Singleton<CollectionPool<Collection>> {
    struct Returner {
        void operator()(Collection* collection) const {
            // A lease that a process-wide object holds may outlive the pool.
            if (CollectionPool* pool = ProcessWide<CollectionPool>::TryGet()) {
                ClearCollection(*collection);
                pool->TakeBack(collection);
            } else {
                delete collection;
            }
        }
    };

public:
    /// Returns its collection when it is destroyed or reset.
    using Lease = std::unique_ptr<Collection, Returner>;

    CollectionPool()
        : ICollectionPool(typeid(CollectionPool),
                          [](void* collection) { delete static_cast<Collection*>(collection); }) {}

    [[nodiscard]] Lease Rent() {
        void* const reused = Lend();
        return Lease(reused ? static_cast<Collection*>(reused) : new Collection());
    }

private:
    static void ClearCollection(Collection& collection) {
        if constexpr (requires { collection.clear(); }) {
            collection.clear();
        } else if constexpr (requires { collection.Clear(); }) {
            collection.Clear();
        } else {
            while (!collection.empty()) {
                collection.pop();
            }
        }
    }
};

/// The pools of the other collections are in container_pools.h.
template <class T>
using ListPool = CollectionPool<std::vector<T>>;

} // namespace Wallkeep::inline Common2
