#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/checks.h"
#include "common/sync/versioned_view.h"

namespace Wallkeep::inline Common2 {

/// The storage of the sync lists: every index is checked, and a change fails the walks in progress.
template <class T>
class VersionedList {
public:
    using View = VersionedView<std::vector<T>>;

    int GetCount() const { return static_cast<int>(_items.size()); }
    View GetView() const { return {_items, _version}; }
    decltype(auto) Get(int index) const { return At(_items, index); }

    /// -1 when no item is equal.
    int IndexOf(const T& item) const {
        const auto found = std::find(_items.begin(), _items.end(), item);
        return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
    }

    /// Returns what was there.
    T Replace(int index, T item) {
        T replaced = std::move(At(_items, index));
        _items[index] = std::move(item);
        ++_version;
        return replaced;
    }

    void Insert(int index, T item) {
        if (index < 0 || index > GetCount()) {
            ThrowOutOfRange(index, _items.size());
        }
        _items.insert(_items.begin() + index, std::move(item));
        ++_version;
    }

    void Add(T item) { Insert(GetCount(), std::move(item)); }

    T Take(int index) {
        T taken = std::move(At(_items, index));
        _items.erase(_items.begin() + index);
        ++_version;
        return taken;
    }

    void Clear() {
        _items.clear();
        ++_version;
    }

private:
    std::vector<T> _items;
    std::uint64_t _version = 0;
};

} // namespace Wallkeep::inline Common2
