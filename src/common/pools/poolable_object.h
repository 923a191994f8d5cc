#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <new>

#include "base/block_memory.h"

namespace Wallkeep::inline Common2 {

class ObjectPool;

template <class T>
class Handle;

/// The base of every pooled class. It holds the pool's books, so a class has it once: interfaces
/// do not derive from it.
///
/// A life begins with a public `DoInit(...)`, which `ObjectPool::Rent` picks by overload resolution
/// on the rented type. The pool resets nothing, so `DoInit` sets every field that the life reads.
class IPoolableObject {
public:
    IPoolableObject();
    IPoolableObject(const IPoolableObject&) = delete;
    IPoolableObject& operator=(const IPoolableObject&) = delete;
    /// Other pooled objects may be gone by now: a destructor must not touch them.
    virtual ~IPoolableObject();

    // Pooled objects live long and are stepped side by side, so they come from `BlockMemory`.
    static void* operator new(std::size_t size) { return BlockMemory::Allocate(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) {
        return BlockMemory::Allocate(size, static_cast<std::size_t>(alignment));
    }
    static void operator delete(void* memory, std::size_t size) noexcept {
        BlockMemory::Free(memory, size);
    }
    static void operator delete(void* memory, std::size_t size,
                                std::align_val_t alignment) noexcept {
        BlockMemory::Free(memory, size, static_cast<std::size_t>(alignment));
    }

protected:
    /// Follows `DoInit`. Both run outside the pool's lock.
    virtual void DoAfterInit() {}
    /// The first step of a return. When it throws, `DoDestroy` is skipped.
    virtual void DoBeforeDestroy() {}
    /// The second step. Both run under the pool's lock, and may rent and return other objects.
    virtual void DoDestroy() {}
    /// Called by a leak dump while the object is out.
    virtual void Dump() {}
    /// The pool drops the object for good. Releases the object's own resources, and nothing else.
    virtual void Dispose() {}

private:
    friend ObjectPool;
    template <class T>
    friend class Handle;

    /// Counts the beginnings and ends of lives, so it is odd during one. It outlives the object.
    using Generation = std::atomic<std::uint64_t>;

    enum class PoolState : std::uint8_t { Foreign, Out, Returning, Held, Free };

    void BeginLife();
    void EndLife();

    Generation* const _generation;
    IPoolableObject* _nextInQueue = nullptr;
    std::uint32_t _poolClassIndex = 0;
    PoolState _poolState = PoolState::Foreign;
};

} // namespace Wallkeep::inline Common2
