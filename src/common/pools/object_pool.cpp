/*
 * Moves pooled objects through their states under one lock. `RentObject` takes the longest-waiting
 * free object of the class, or makes one, and marks it Out; `Return` marks it Returning while the
 * destroy hooks run, and `TakeBack` then ends the life and leaves it Held or Free. `Disown` marks
 * it Foreign, and nothing here lends it again. The state decides what may happen next, so it has
 * to change together with the queue and the used count.
 */
#include "common/pools/object_pool.h"

#include <algorithm>

#include "base/exception.h"
#include "base/finally.h"
#include "base/type_name.h"
#include "common/core/logger.h"

namespace Wallkeep::inline Common2 {

// `Pop` leaves `_last` stale when the queue runs empty, so `_first` alone tells whether there is a
// tail to link to. An object has one link, so it can wait in only one queue at a time.
void ObjectPool::Queue::Push(IPoolableObject& object) {
    object._nextInQueue = nullptr;
    (_first ? _last->_nextInQueue : _first) = &object;
    _last = &object;
}

IPoolableObject* ObjectPool::Queue::Pop() {
    return _first ? std::exchange(_first, _first->_nextInQueue) : nullptr;
}

thread_local ObjectPool::ReuseHold* ObjectPool::ReuseHold::_outermost = nullptr;

ObjectPool::ReuseHold::ReuseHold() {
    if (!_outermost) {
        _outermost = this;
    }
}

ObjectPool::ReuseHold::~ReuseHold() {
    if (_outermost != this) {
        return;
    }
    _outermost = nullptr;
    ObjectPool& pool = Instance();
    const std::lock_guard lock(pool._lock);
    while (IPoolableObject* object = _held.Pop()) {
        // `Clean` may have disowned it meanwhile.
        if (object->_poolState == State::Held) {
            pool.MakeFree(*object);
        }
    }
}

ObjectPool::~ObjectPool() {
    // What the objects' members let go of as they die may already have been deleted.
    _isShuttingDown = true;
    // All lives end before the first deletion, so a destructor that reads a handle gets null, not
    // a deleted neighbour.
    for (const auto& object : _objects) {
        object->EndLife();
    }
    _freeObjects.clear();
    while (!_objects.empty()) {
        const auto newest = std::move(_objects.back());
        _objects.pop_back();
    }
}

IPoolableObject& ObjectPool::RentObject(const PoolClass& type) {
    const std::lock_guard lock(_lock);
    if (type._index >= _freeObjects.size()) {
        _freeObjects.resize(type._index + 1);
    }
    IPoolableObject* const reused = _freeObjects[type._index].Pop();
    IPoolableObject& object = reused ? *reused : CreateObject(type);
    object._poolState = State::Out;
    // A new object's counter is already odd and stays as it is. A reused one's goes from, say, 2
    // to 3, so handles to the life numbered 1 still read as null.
    object.BeginLife();
    AddToUsedCount(1);
    return object;
}

IPoolableObject& ObjectPool::CreateObject(const PoolClass& type) {
    std::unique_ptr<IPoolableObject> object(type._create());
    object->_poolClassIndex = type._index;
    return *_objects.emplace_back(std::move(object));
}

void ObjectPool::RefuseCast(IPoolableObject& object, const std::type_info& wanted) {
    const std::lock_guard lock(_lock);
    Disown(object);
    throw InvalidCastException(Format("Unable to cast an object of type {0} to type {1}.",
                                      SimpleNameOf(typeid(object)), SimpleNameOf(wanted)));
}

void ObjectPool::Return(IPoolableObject* object) {
    if (!object) {
        throw ArgumentNullException("The object to return is null.");
    }
    const std::lock_guard lock(_lock);
    if (_isShuttingDown || object->_poolState != State::Out) {
        return;
    }
    // Set before the hooks run, so that a hook which returns this same object again stops at the
    // check above.
    object->_poolState = State::Returning;
    AddToUsedCount(-1);
    // Declared after the lock, so it runs before the unlock. Handles still reach the object during
    // both hooks.
    const ScopeExit takeBack([&] { TakeBack(*object); });
    object->DoBeforeDestroy();
    object->DoDestroy();
}

void ObjectPool::TakeBack(IPoolableObject& object) {
    object.EndLife();
    if (ReuseHold* hold = ReuseHold::_outermost) {
        object._poolState = State::Held;
        hold->_held.Push(object);
    } else {
        MakeFree(object);
    }
}

void ObjectPool::MakeFree(IPoolableObject& object) {
    object._poolState = State::Free;
    // The slot exists: `RentObject` lengthens the list before it makes an object, and
    // `ClearFreeObjects` empties the queues without shortening it.
    _freeObjects[object._poolClassIndex].Push(object);
}

void ObjectPool::Disown(IPoolableObject& object) {
    // A held object was already counted down by its `Return`.
    if (object._poolState == State::Out) {
        AddToUsedCount(-1);
    }
    object._poolState = State::Foreign;
    object.EndLife();
}

void ObjectPool::AddToUsedCount(int change) {
    // Written under the lock only, so it needs no atomic addition.
    _usedCount.store(GetUsedObjectCount() + change, std::memory_order_relaxed);
}

void ObjectPool::DumpLeaks() {
    struct Leak {
        const std::type_info* Type;
        int Count;
    };
    // Filled under the lock but logged after its release, so logging does not hold up other
    // threads' rents and returns.
    std::vector<Leak> leaks;
    {
        const std::lock_guard lock(_lock);
        // By index, here and below: a hook that rents may lengthen the list.
        for (std::size_t i = 0; i < _objects.size(); ++i) {
            IPoolableObject& object = *_objects[i];
            if (object._poolState != State::Out) {
                continue;
            }
            object.Dump();
            const auto leak = std::ranges::find_if(
                leaks, [&](const Leak& known) { return *known.Type == typeid(object); });
            if (leak == leaks.end()) {
                leaks.push_back({&typeid(object), 1});
            } else {
                ++leak->Count;
            }
        }
    }
    for (const Leak& leak : leaks) {
        Logger::Instance().LogWarning("ObjectPool Leaks Type: {0}, UsedObjects: {1}",
                                      SimpleNameOf(*leak.Type), leak.Count);
    }
}

int ObjectPool::ClearFreeObjects() {
    const std::lock_guard lock(_lock);
    std::vector<std::unique_ptr<IPoolableObject>> dropped;
    for (auto& object : _objects) {
        if (object->_poolState == State::Free) {
            dropped.push_back(std::move(object));
        }
    }
    std::erase(_objects, nullptr);
    // The queues link through the objects about to be deleted, so they are emptied before a
    // `Dispose` can rent.
    std::ranges::fill(_freeObjects, Queue());
    for (const auto& object : dropped) {
        object->Dispose();
    }
    return static_cast<int>(dropped.size());
}

void ObjectPool::Clean() {
    const std::lock_guard lock(_lock);
    ClearFreeObjects();
    for (std::size_t i = 0; i < _objects.size(); ++i) {
        IPoolableObject& object = *_objects[i];
        // An object in the middle of its destroy hooks is passed over; its own `Return` finishes
        // with it.
        if (object._poolState == State::Out || object._poolState == State::Held) {
            Disown(object);
            object.Dispose();
        }
    }
}

} // namespace Wallkeep::inline Common2
