#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "base/small_vector.h"

namespace Wallkeep {

/// A binary min-heap: the lowest priority leaves first, and of equal ones the oldest. An item may
/// be queued more than once. It takes no lock.
///
/// A walk follows the heap's array, which is not sorted. Damage filters run in that order, so the
/// exact moves of `Enqueue` and `Remove` decide the outcome of fights.
template <class T, class TPriority = int>
class PriorityQueue {
public:
    struct Entry {
        T Item;
        TPriority Priority;
        std::uint64_t InsertionNumber;
    };

    std::size_t GetCount() const { return _heap.size(); }
    bool IsEmpty() const { return _heap.empty(); }

    /// These and `Dequeue` throw `InvalidOperationException` when the queue is empty.
    const T& GetFirst() const { return GetFirstEntry().Item; }
    TPriority GetFirstPriority() const { return GetFirstEntry().Priority; }

    void Enqueue(T item, TPriority priority) {
        _heap.push_back({std::move(item), priority, _insertionCount++});
        SiftUp(_heap.size() - 1);
    }

    T Dequeue() {
        CheckNotEmpty();
        return RemoveAt(0);
    }

    /// Removes the oldest occurrence of the item, if there is one. The search is linear.
    template <class Item = T>
    bool Remove(const Item& item) {
        const std::size_t position = FindOldest(item);
        if (position == _heap.size()) {
            return false;
        }
        RemoveAt(position);
        return true;
    }

    template <class Item = T>
    bool Contains(const Item& item) const {
        return FindOldest(item) != _heap.size();
    }

    void Clear() { _heap.clear(); }

    /// The items in heap order, to walk while the queue changes. A short one allocates nothing.
    SmallVector<T> Snapshot() const {
        SmallVector<T> items;
        for (const Entry& entry : _heap) {
            items.push_back(entry.Item);
        }
        return items;
    }

    /// The entries in heap order. The queue must not change during this walk.
    auto begin() const { return _heap.begin(); }
    auto end() const { return _heap.end(); }

private:
    void CheckNotEmpty() const {
        if (_heap.empty()) {
            throw InvalidOperationException("The priority queue is empty.");
        }
    }

    const Entry& GetFirstEntry() const {
        CheckNotEmpty();
        return _heap.front();
    }

    template <class Item>
    std::size_t FindOldest(const Item& item) const {
        const std::size_t none = _heap.size();
        std::size_t oldest = none;
        for (std::size_t i = 0; i < _heap.size(); ++i) {
            if (_heap[i].Item == item &&
                (oldest == none || _heap[i].InsertionNumber < _heap[oldest].InsertionNumber)) {
                oldest = i;
            }
        }
        return oldest;
    }

    bool Outranks(std::size_t position, std::size_t other) const {
        const Entry& a = _heap[position];
        const Entry& b = _heap[other];
        return a.Priority < b.Priority ||
               (a.Priority == b.Priority && a.InsertionNumber < b.InsertionNumber);
    }

    T RemoveAt(std::size_t position) {
        T item = std::move(_heap[position].Item);
        if (position + 1 < _heap.size()) {
            _heap[position] = std::move(_heap.back());
        }
        _heap.pop_back();
        if (position < _heap.size()) {
            SiftDown(SiftUp(position));
        }
        return item;
    }

    /// Returns where the entry comes to rest.
    std::size_t SiftUp(std::size_t position) {
        while (position > 0 && Outranks(position, (position - 1) / 2)) {
            const std::size_t parent = (position - 1) / 2;
            std::swap(_heap[position], _heap[parent]);
            position = parent;
        }
        return position;
    }

    void SiftDown(std::size_t position) {
        for (std::size_t child = 2 * position + 1; child < _heap.size(); child = 2 * position + 1) {
            if (child + 1 < _heap.size() && Outranks(child + 1, child)) {
                ++child;
            }
            if (!Outranks(child, position)) {
                return;
            }
            std::swap(_heap[position], _heap[child]);
            position = child;
        }
    }

    std::vector<Entry> _heap;
    std::uint64_t _insertionCount = 0;
};

} // namespace Wallkeep
