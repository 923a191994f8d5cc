#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "base/exception.h"
#include "common/containers/ordered_table.h"

namespace Wallkeep::inline Common2 {

/// The simulation's dictionary: walks follow the order of insertion, never hashes or addresses.
///
/// A walk fails fast when entries come or go (see `OrderedView`). A value keeps its address until
/// it is removed. A null pointer as a key is an argument error. There is no lock, but const members
/// write nothing, so several threads may read at once.
template <class TKey, class TValue, class Comparer = DefaultEqualityComparer<TKey>>
class LogicDictionary {
public:
    struct Entry {
        TKey Key;
        TValue Value;
    };

private:
    using Table = OrderedTable<TKey, Entry, Comparer>;

    static Entry& EntryOf(OrderedIndex::Node* node) {
        return static_cast<typename Table::Node*>(node)->Item;
    }

    struct ReadEntry {
        static const Entry& From(OrderedIndex::Node* node) { return EntryOf(node); }
    };
    struct ReadKey {
        static const TKey& From(OrderedIndex::Node* node) { return EntryOf(node).Key; }
    };
    template <class Value>
    struct ReadValue {
        static Value& From(OrderedIndex::Node* node) { return EntryOf(node).Value; }
    };

public:
    using ValueCollection = OrderedView<ReadValue<const TValue>>;
    using const_iterator = typename OrderedView<ReadEntry>::iterator;
    using value_type = Entry;

    LogicDictionary() = default;
    explicit LogicDictionary(Comparer comparer) : _table(std::move(comparer)) {}

    int GetCount() const { return _table.GetIndex().GetCount(); }
    bool IsEmpty() const { return GetCount() == 0; }

    bool ContainsKey(LookupKey<TKey> key) const { return _table.Find(key) != nullptr; }

    /// Null when the key is absent.
    TValue* TryGetValue(LookupKey<TKey> key) { return Find(key); }
    const TValue* TryGetValue(LookupKey<TKey> key) const { return Find(key); }

    /// Throws `KeyNotFoundException` when the key is absent.
    TValue& Get(LookupKey<TKey> key) { return FindExisting(key); }
    const TValue& Get(LookupKey<TKey> key) const { return FindExisting(key); }

    TValue GetValueOrDefault(LookupKey<TKey> key) const {
        const TValue* value = Find(key);
        return value ? *value : TValue();
    }

    /// Appends a default value when the key is absent.
    TValue& GetOrAdd(LookupKey<TKey> key) {
        const std::uint32_t hash = _table.HashOf(key);
        auto* node = _table.Find(key, hash);
        return node ? node->Item.Value : _table.Append(hash, {TKey(key), TValue()}).Value;
    }

    /// Throws `ArgumentException` when the key is present.
    void Add(TKey key, TValue value) {
        if (!TryAdd(std::move(key), std::move(value))) {
            throw ArgumentException("An item with the same key has already been added.");
        }
    }

    bool TryAdd(TKey key, TValue value) {
        const std::uint32_t hash = _table.HashOf(key);
        if (_table.Find(key, hash)) {
            return false;
        }
        _table.Append(hash, {std::move(key), std::move(value)});
        return true;
    }

    /// Adds or replaces. A replaced entry keeps its place, and walks in progress go on.
    void Set(TKey key, TValue value) {
        const std::uint32_t hash = _table.HashOf(key);
        if (auto* node = _table.Find(key, hash)) {
            node->Item = {std::move(key), std::move(value)};
        } else {
            _table.Append(hash, {std::move(key), std::move(value)});
        }
    }

    bool Remove(LookupKey<TKey> key) { return _table.Remove(key); }

    /// Removes the key and gives its value.
    std::optional<TValue> Take(LookupKey<TKey> key) {
        auto* node = _table.Find(key);
        return node ? std::optional<TValue>(_table.Extract(*node).Value) : std::nullopt;
    }

    /// Ends walks in progress, even when there is nothing to remove.
    void Clear() { _table.Clear(); }

    OrderedView<ReadEntry> GetList() const { return OrderedView<ReadEntry>(_table.GetIndex()); }
    OrderedView<ReadKey> GetKeys() const { return OrderedView<ReadKey>(_table.GetIndex()); }
    ValueCollection GetValues() const { return ValueCollection(_table.GetIndex()); }
    OrderedView<ReadValue<TValue>> GetValues() {
        return OrderedView<ReadValue<TValue>>(_table.GetIndex());
    }

    const_iterator begin() const { return GetList().begin(); }
    const_iterator end() const { return GetList().end(); }

private:
    TValue* Find(LookupKey<TKey> key) const {
        auto* node = _table.Find(key);
        return node ? &node->Item.Value : nullptr;
    }

    TValue& FindExisting(LookupKey<TKey> key) const {
        TValue* value = Find(key);
        if (!value) {
            throw KeyNotFoundException("The given key was not present in the dictionary.");
        }
        return *value;
    }

    Table _table;
};

} // namespace Wallkeep::inline Common2
