#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "common/containers/ordered_table.h"

namespace Wallkeep::inline Common2 {

/// The simulation's set, walked in the order of insertion. It keeps the rules of `LogicDictionary`.
template <class T, class Comparer = DefaultEqualityComparer<T>>
class LogicSet {
    struct Entry {
        T Key;
    };
    using Table = OrderedTable<T, Entry, Comparer>;

    struct ReadItem {
        static const T& From(OrderedIndex::Node* node) {
            return static_cast<typename Table::Node*>(node)->Item.Key;
        }
    };

public:
    using const_iterator = typename OrderedView<ReadItem>::iterator;
    using value_type = T;

    LogicSet() = default;
    explicit LogicSet(Comparer comparer) : _table(std::move(comparer)) {}

    int GetCount() const { return _table.GetIndex().GetCount(); }
    bool IsEmpty() const { return GetCount() == 0; }

    bool Contains(LookupKey<T> item) const { return _table.Find(item) != nullptr; }

    /// The oldest item.
    T FirstOrDefault() const { return IsEmpty() ? T() : *begin(); }

    /// False when the item is present; it then keeps its place.
    bool Add(T item) {
        const std::uint32_t hash = _table.HashOf(item);
        if (_table.Find(item, hash)) {
            return false;
        }
        _table.Append(hash, {std::move(item)});
        return true;
    }

    bool Remove(LookupKey<T> item) { return _table.Remove(item); }

    /// Asks about each item, oldest first, and returns how many it removed. The predicate may
    /// change the set: what it appends is visited too, and what it removes is not.
    template <class Predicate>
    int RemoveWhere(Predicate predicate) {
        return _table.RemoveWhere([&](const Entry& entry) {
            // A copy, which stays what it is when the predicate removes the item.
            const T item = entry.Key;
            return predicate(item);
        });
    }

    /// Ends walks in progress, even when there is nothing to remove.
    void Clear() { _table.Clear(); }

    /// Throws `ArgumentException`, with nothing written, unless all items fit.
    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < GetCount()) {
            throw ArgumentException("The items do not fit into the array at that index.");
        }
        GetList().CopyTo(array, arrayIndex);
    }

    /// A copy to walk while the set changes.
    std::vector<T> ToVector() const { return GetList().ToVector(); }

    OrderedView<ReadItem> GetList() const { return OrderedView<ReadItem>(_table.GetIndex()); }

    const_iterator begin() const { return GetList().begin(); }
    const_iterator end() const { return GetList().end(); }

private:
    Table _table;
};

} // namespace Wallkeep::inline Common2
