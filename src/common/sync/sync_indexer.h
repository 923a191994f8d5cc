#pragma once

#include <any>
#include <functional>
#include <string>
#include <typeinfo>
#include <utility>

#include "base/exception.h"
#include "common/sync/versioned_list.h"

namespace Wallkeep::inline Common2 {

/// A `SyncIndexer` as the client's synchronisation sees it.
class ISyncIndexer {
public:
    /// Called after every write to a slot, with its index, its old value and its new one, even when
    /// the two are equal.
    std::function<void(ISyncIndexer&, int, const std::any&, const std::any&)> OnChanged;

    virtual ~ISyncIndexer() = default;

    virtual const std::string& GetName() const = 0;
    virtual std::any GetValue(int index) = 0;
    /// Throws `InvalidCastException` for a value of another type.
    virtual void SetValue(int index, const std::any& value) = 0;
};

/// A `SyncIndexer` as an SQL binding sees it.
class ISqlIndexer {
public:
    virtual ~ISqlIndexer() = default;

    virtual const std::string& GetName() const = 0;
    virtual int GetCount() const = 0;
    virtual std::any GetValue(int index) = 0;
    virtual void SetValue(int index, const std::any& value) = 0;
    virtual const std::type_info& GetValueType() const = 0;
};

/// A fixed number of slots that reports writes. Outside the slots a read gives the default value
/// and a write is ignored.
///
/// The slots are stored in a list that `Get` and `Set` pad with default values. The list operations
/// and walks see that list as it is, shorter or longer than the count, and report nothing.
template <class T>
class SyncIndexer final : public ISyncIndexer, public ISqlIndexer {
public:
    using value_type = T;
    using const_iterator = typename VersionedList<T>::View::iterator;

    SyncIndexer() = default;
    explicit SyncIndexer(int maxCount) : _maxCount(maxCount) {}

    const std::string& GetName() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    int GetCount() const override { return _maxCount; }
    const std::type_info& GetValueType() const override { return typeid(T); }

    T Get(int index) {
        if (!IsSlot(index)) {
            return T();
        }
        Grow();
        return _items.Get(index);
    }

    void Set(int index, T value) {
        if (!IsSlot(index)) {
            return;
        }
        Grow();
        T old = _items.Replace(index, value);
        // A copy, since the callback may replace itself.
        if (const auto onChanged = OnChanged) {
            onChanged(*this, index, std::move(old), std::move(value));
        }
    }

    std::any GetValue(int index) override { return Get(index); }

    void SetValue(int index, const std::any& value) override {
        const T* typed = std::any_cast<T>(&value);
        if (!typed) {
            throw InvalidCastException("The value is not of the indexer's type.");
        }
        Set(index, *typed);
    }

    /// Ignored once the list fills the slots.
    void Add(T item) {
        if (_items.GetCount() < _maxCount) {
            _items.Add(std::move(item));
        }
    }

    void Insert(int index, T item) { _items.Insert(index, std::move(item)); }
    void RemoveAt(int index) { _items.Take(index); }
    void Clear() { _items.Clear(); }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    int IndexOf(const T& item) const { return _items.IndexOf(item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    const_iterator begin() const { return _items.GetView().begin(); }
    const_iterator end() const { return _items.GetView().end(); }

private:
    bool IsSlot(int index) const { return index >= 0 && index < _maxCount; }

    void Grow() {
        while (_items.GetCount() < _maxCount) {
            _items.Add(T());
        }
    }

    std::string _name;
    int _maxCount = 0;
    VersionedList<T> _items;
};

} // namespace Wallkeep::inline Common2
