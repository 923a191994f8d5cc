#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace Wallkeep {

/// Memory for what lives long and is walked every frame: pooled objects and the quadtree's lists.
/// It is carved from blocks of 2 MiB that the kernel may back with huge pages, so that a walk over
/// thousands of objects seldom misses the address-translation cache. Blocks stay for the process;
/// a piece that is freed waits for the next request of its size. Any thread may call it.
///
/// Under the address sanitizer everything comes from the ordinary heap, so that each use after a
/// free is seen.
namespace BlockMemory {

/// The largest alignment that a piece can have: a cache line.
inline constexpr std::size_t MaxAlignment = 64;

/// `alignment` is a power of two of at most `MaxAlignment`.
void* Allocate(std::size_t size, std::size_t alignment = alignof(std::max_align_t));
/// Takes back what `Allocate` gave for the same size and alignment.
void Free(void* memory, std::size_t size,
          std::size_t alignment = alignof(std::max_align_t)) noexcept;
/// The pieces handed out so far, for a count of allocations.
std::uint64_t GetAllocationCount();
/// True where everything comes from the ordinary heap.
bool UsesOrdinaryHeap();

template <class T>
struct Deleter {
    void operator()(T* object) const noexcept {
        object->~T();
        Free(object, sizeof(T), alignof(T));
    }
};

template <class T>
using UniquePtr = std::unique_ptr<T, Deleter<T>>;

/// An object that lies among others of its size, rather than beside its owner.
template <class T, class... Args>
UniquePtr<T> MakeUnique(Args&&... args) {
    static_assert(alignof(T) <= MaxAlignment);
    void* const memory = Allocate(sizeof(T), alignof(T));
    try {
        return UniquePtr<T>(::new (memory) T(std::forward<Args>(args)...));
    } catch (...) {
        Free(memory, sizeof(T), alignof(T));
        throw;
    }
}

} // namespace BlockMemory

/// A standard allocator over `BlockMemory`, for the containers of long-lived objects.
template <class T>
class BlockAllocator {
public:
    static_assert(alignof(T) <= BlockMemory::MaxAlignment);
    using value_type = T;

    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw std::bad_array_new_length();
        }
        return static_cast<T*>(BlockMemory::Allocate(count * sizeof(T), alignof(T)));
    }

    void deallocate(T* memory, std::size_t count) noexcept {
        BlockMemory::Free(memory, count * sizeof(T), alignof(T));
    }

    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

} // namespace Wallkeep
