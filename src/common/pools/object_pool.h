#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/core/singleton.h"
#include "common/pools/handle.h"
#include "common/pools/pool_class.h"
#include "common/pools/poolable_object.h"

namespace Wallkeep::inline Common2 {

/// Owns every pooled object, at a stable address, and lends each class's objects first in, first
/// out. A return ends a life and frees no memory, so the object stays readable. Any thread may rent
/// and return.
class ObjectPool : public Singleton<ObjectPool> {
    /// First in, first out, linked through the objects themselves.
    class Queue {
    public:
        void Push(IPoolableObject& object);
        /// Null when the queue is empty.
        IPoolableObject* Pop();

    private:
        IPoolableObject* _first = nullptr;
        IPoolableObject* _last = nullptr;
    };

public:
    /// While one lives, what its thread returns is not lent again: it joins the free queues, in
    /// order, when the thread's outermost hold ends. Every logic frame runs under one.
    class [[nodiscard]] ReuseHold {
    public:
        ReuseHold();
        ReuseHold(const ReuseHold&) = delete;
        ReuseHold& operator=(const ReuseHold&) = delete;
        ~ReuseHold();

    private:
        friend ObjectPool;

        /// The outermost hold of the calling thread.
        static thread_local ReuseHold* _outermost;

        Queue _held;
    };

    ~ObjectPool();

    /// Lends a `T` after its `DoInit(args...)` and `DoAfterInit()`; without arguments, `DoInit` is
    /// optional. Never null. When a hook throws, the object stays out and shows as a leak.
    template <class T, class... Args>
    T* Rent(Args&&... args) {
        auto& object = static_cast<T&>(RentObject(PoolClass::Of<T>()));
        Init(object, std::forward<Args>(args)...);
        DoAfterInit(object);
        return &object;
    }

    /// Lends an object of class `type` as its base or interface `T`, or throws
    /// `InvalidCastException`. The `DoInit` called is `T`'s, so subclasses override a virtual one.
    template <class T, class... Args>
    T* Rent(PoolClass type, Args&&... args) {
        IPoolableObject& rented = RentObject(type);
        T* object = dynamic_cast<T*>(&rented);
        if (!object) {
            RefuseCast(rented, typeid(T));
        }
        Init(*object, std::forward<Args>(args)...);
        DoAfterInit(rented);
        return object;
    }

    /// Runs the destroy hooks and takes the object back, also when one of them throws. Does nothing
    /// for an object that is not out; null is an argument error.
    void Return(IPoolableObject* object);

    void DoAfterInit(IPoolableObject& object) { object.DoAfterInit(); }

    int GetUsedObjectCount() const { return _usedCount.load(std::memory_order_relaxed); }

    /// Lets each object that is out `Dump` itself, then logs a warning for each of their classes.
    void DumpLeaks();

    /// Disposes of the free objects, deletes them and returns their number. Never during a fight.
    int ClearFreeObjects();
    /// Also disposes of the objects that are out and ends their lives, without the destroy hooks.
    /// Their holders may still point at them, so their memory stays for as long as the pool does.
    void Clean();

private:
    using State = IPoolableObject::PoolState;

    template <class T, class... Args>
    static void Init(T& object, Args&&... args) {
        if constexpr (sizeof...(Args) > 0 || requires { object.DoInit(); }) {
            object.DoInit(std::forward<Args>(args)...);
        }
    }

    IPoolableObject& RentObject(const PoolClass& type);
    IPoolableObject& CreateObject(const PoolClass& type);
    [[noreturn]] void RefuseCast(IPoolableObject& object, const std::type_info& wanted);
    void TakeBack(IPoolableObject& object);
    void MakeFree(IPoolableObject& object);
    void Disown(IPoolableObject& object);
    void AddToUsedCount(int change);

    /// Re-entrant: destroy hooks return their children.
    std::recursive_mutex _lock;
    /// In order of construction.
    std::vector<std::unique_ptr<IPoolableObject>> _objects;
    /// By class index.
    std::vector<Queue> _freeObjects;
    std::atomic<int> _usedCount = 0;
    bool _isShuttingDown = false;
};

} // namespace Wallkeep::inline Common2
