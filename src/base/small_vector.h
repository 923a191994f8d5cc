#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace Wallkeep {

/// A list that allocates only when it outgrows `InlineCapacity` items. It is made for the snapshot
/// that a hot loop walks while its callees change the original, so it holds plain values only:
/// pointers, handles, callbacks.
template <class T, std::size_t InlineCapacity = 8>
class SmallVector {
    static_assert(std::is_trivially_copyable_v<T> && InlineCapacity > 0);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    SmallVector() {}
    SmallVector(const SmallVector& other) { Append(other); }

    /// Copies any range.
    template <class Range>
    requires requires(const Range& items) { T(*items.begin()); }
    explicit SmallVector(const Range& items) { Append(items); }

    SmallVector& operator=(const SmallVector& other) {
        if (this != &other) {
            clear();
            Append(other);
        }
        return *this;
    }

    ~SmallVector() { FreeSpill(); }

    void push_back(T item) {
        if (_size == _capacity) {
            Grow();
        }
        std::construct_at(_items + _size++, item);
    }

    /// Keeps the capacity.
    void clear() { _size = 0; }
    /// Closes the gap that `[first, last)` leaves, and keeps the capacity.
    T* erase(T* first, T* last) {
        std::copy(last, end(), first);
        _size -= static_cast<std::size_t>(last - first);
        return first;
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    T& operator[](std::size_t index) { return _items[index]; }
    const T& operator[](std::size_t index) const { return _items[index]; }

    T* begin() { return _items; }
    T* end() { return _items + _size; }
    const T* begin() const { return _items; }
    const T* end() const { return _items + _size; }

private:
    template <class Range>
    void Append(const Range& items) {
        for (const auto& item : items) {
            push_back(T(item));
        }
    }

    [[gnu::noinline]] void Grow() {
        T* const items = std::allocator<T>().allocate(_capacity * 2);
        std::uninitialized_copy_n(_items, _size, items);
        FreeSpill();
        _items = items;
        _capacity *= 2;
    }

    void FreeSpill() {
        if (_capacity > InlineCapacity) {
            std::allocator<T>().deallocate(_items, _capacity);
        }
    }

    // A union leaves the unused items unconstructed.
    union {
        T _inline[InlineCapacity];
    };
    T* _items = _inline;
    std::size_t _size = 0;
    std::size_t _capacity = InlineCapacity;
};

} // namespace Wallkeep
