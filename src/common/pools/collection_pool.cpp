#include "common/pools/collection_pool.h"

#include "base/type_name.h"
#include "common/core/logger.h"

namespace Wallkeep::inline Common2 {

namespace {

/// Locked, because a worker thread may be the first to use a pool.
class PoolRegistry : public Singleton<PoolRegistry> {
public:
    void Add(ICollectionPool& pool) {
        const std::lock_guard lock(_lock);
        _pools.push_back(&pool);
    }

    void Remove(ICollectionPool& pool) {
        const std::lock_guard lock(_lock);
        std::erase(_pools, &pool);
    }

    std::vector<ICollectionPool*> GetPools() {
        const std::lock_guard lock(_lock);
        return _pools;
    }

private:
    std::mutex _lock;
    std::vector<ICollectionPool*> _pools;
};

} // namespace

ICollectionPool::ICollectionPool(const std::type_info& type, Deleter deleter)
    : _type(type), _deleter(deleter) {
    PoolRegistry::Instance().Add(*this);
}

ICollectionPool::~ICollectionPool() {
    PoolRegistry::Instance().Remove(*this);
    ClearFrees();
}

int ICollectionPool::ClearFrees() {
    const std::lock_guard lock(_lock);
    const auto dropped = std::exchange(_freeCollections, {});
    for (void* collection : dropped) {
        _deleter(collection);
    }
    return static_cast<int>(dropped.size());
}

void* ICollectionPool::Lend() {
    const std::lock_guard lock(_lock);
    _usedCount.store(GetUsedCount() + 1, std::memory_order_relaxed);
    if (_freeCollections.empty()) {
        return nullptr;
    }
    void* const collection = _freeCollections.back();
    _freeCollections.pop_back();
    return collection;
}

void ICollectionPool::TakeBack(void* collection) {
    const std::lock_guard lock(_lock);
    _usedCount.store(GetUsedCount() - 1, std::memory_order_relaxed);
    _freeCollections.push_back(collection);
}

void CollectionPools::DumpLeaks() {
    for (const ICollectionPool* pool : PoolRegistry::Instance().GetPools()) {
        if (const int used = pool->GetUsedCount(); used > 0) {
            Logger::Instance().LogWarning("CollectionPool Leaks Type : {0}' , UsedCount = {1}",
                                          FullNameOf(pool->GetType()), used);
        }
    }
}

int CollectionPools::ClearFrees() {
    int count = 0;
    for (ICollectionPool* pool : PoolRegistry::Instance().GetPools()) {
        count += pool->ClearFrees();
    }
    return count;
}

} // namespace Wallkeep::inline Common2
