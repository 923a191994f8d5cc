/*
 * Finds a key by binary search in one array and reads its value at the same index of the other.
 * Lookups, sets and removals first find the insertion point, then test whether the key already
 * sits there. Changes must hit both arrays at the same index, or values would answer for the wrong
 * keys.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace Wallkeep::inline Common2 {

/// A map kept in two arrays in ascending key order: quick to search and walk, slow to change.
template <class TKey, class TValue>
class SortedList {
public:
    const std::vector<TKey>& GetKeys() const { return _keys; }
    const std::vector<TValue>& GetValues() const { return _values; }

    /// Null when the key is absent.
    const TValue* TryGetValue(const TKey& key) const {
        const std::ptrdiff_t index = LowerBound(key);
        // The pointer lasts only until the list next changes.
        return Holds(index, key) ? &_values[index] : nullptr;
    }

    /// Adds or replaces.
    void Set(TKey key, TValue value) {
        const std::ptrdiff_t index = LowerBound(key);
        if (Holds(index, key)) {
            _values[index] = std::move(value);
        } else {
            _keys.insert(_keys.begin() + index, std::move(key));
            _values.insert(_values.begin() + index, std::move(value));
        }
    }

    bool Remove(const TKey& key) {
        const std::ptrdiff_t index = LowerBound(key);
        if (!Holds(index, key)) {
            return false;
        }
        _keys.erase(_keys.begin() + index);
        _values.erase(_values.begin() + index);
        return true;
    }

    void Clear() {
        _keys.clear();
        _values.clear();
    }

private:
    std::ptrdiff_t LowerBound(const TKey& key) const {
        return std::lower_bound(_keys.begin(), _keys.end(), key) - _keys.begin();
    }

    bool Holds(std::ptrdiff_t index, const TKey& key) const {
        // The key at a lower bound is not less than the one sought, so one comparison the other
        // way proves them equal. With keys 10, 20 and 30, seeking 25 gives index 2, where 25 < 30
        // means absent; seeking 40 gives 3, which the size test stops before the read.
        return index < std::ssize(_keys) && !(key < _keys[index]);
    }

    std::vector<TKey> _keys;
    std::vector<TValue> _values;
};

} // namespace Wallkeep::inline Common2
