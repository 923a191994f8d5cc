#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "base/concurrent_event.h"
#include "base/exception.h"
#include "common/sync/item_watcher.h"
#include "common/sync/notifying_item.h"
#include "common/sync/versioned_list.h"

namespace Wallkeep::inline Common2 {

/// A `SyncList` for code that does not know its item type. Storing an item of another type throws
/// `ArgumentException`, and an index outside the list `ArgumentOutOfRangeException`.
class ISyncList {
public:
    // Each is raised after the change.
    ConcurrentEvent<ISyncList&, NotifyingItem&> OnAdd;
    ConcurrentEvent<ISyncList&, NotifyingItem&> OnRemove;
    ConcurrentEvent<ISyncList&, NotifyingItem&> OnItemChanged;

    /// For the application to keep: unlike a dictionary, a list reports whatever this says.
    bool EnabledNotify = true;

    virtual ~ISyncList() = default;

    virtual const std::type_info& GetValueType() const = 0;
    virtual int GetCount() const = 0;
    virtual NotifyingItem& GetValue(int index) const = 0;

    /// The first place of this very object, or -1.
    virtual int IndexOf(const NotifyingItem& item) const = 0;
    bool Contains(const NotifyingItem& item) const { return IndexOf(item) >= 0; }

    /// Returns the item's index.
    int Add(const NotifyingItemPtr& item) {
        const int index = GetCount();
        Insert(index, item);
        return index;
    }
    virtual void Insert(int index, const NotifyingItemPtr& item) = 0;
    /// Replaces silently: there is no notice, and no change in what is watched.
    virtual void Set(int index, const NotifyingItemPtr& item) = 0;

    /// Throws `InvalidCastException` for an item of another type.
    virtual bool Remove(const NotifyingItem& item) = 0;
    virtual void RemoveAt(int index) = 0;

    /// Removes from the last to the first until nothing is left, what subscribers add included.
    void Clear() {
        while (GetCount() > 0) {
            RemoveAt(GetCount() - 1);
        }
    }
};

/// A list of shared, never null `NotifyingItem`s that reports what comes, goes and changes. One
/// thread at a time may use it, and a change fails the walks in progress.
template <class T>
class SyncList final : public ISyncList {
public:
    using value_type = std::shared_ptr<T>;
    using const_iterator = typename VersionedList<value_type>::View::iterator;

    const std::type_info& GetValueType() const override { return typeid(T); }
    int GetCount() const override { return _list.GetCount(); }

    const std::shared_ptr<T>& Get(int index) const { return _list.Get(index); }
    T& GetValue(int index) const override { return *Get(index); }

    int IndexOf(const NotifyingItem& item) const override {
        for (int i = 0; i < GetCount(); ++i) {
            if (Get(i).get() == &item) {
                return i;
            }
        }
        return -1;
    }

    void Insert(int index, const NotifyingItemPtr& item) override {
        const std::shared_ptr<T> added = ToStorable(item);
        _list.Insert(index, added);
        DoAdd(*added);
    }

    void Set(int index, const NotifyingItemPtr& item) override {
        _list.Replace(index, ToStorable(item));
    }

    bool Remove(const NotifyingItem& item) override {
        if (!dynamic_cast<const T*>(&item)) {
            throw InvalidCastException("The item is not of the list's type.");
        }
        const int index = IndexOf(item);
        if (index >= 0) {
            RemoveAt(index);
        }
        return index >= 0;
    }

    void RemoveAt(int index) override { DoRemove(*_list.Take(index)); }

    const_iterator begin() const { return _list.GetView().begin(); }
    const_iterator end() const { return _list.GetView().end(); }

private:
    static std::shared_ptr<T> ToStorable(const NotifyingItemPtr& item) {
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(item);
        if (!typed) {
            throw ArgumentException("The item is null, or not of the list's type.");
        }
        return typed;
    }

    void DoAdd(T& item) {
        OnAdd(*this, item);
        _watcher.Watch(item);
    }

    void DoRemove(T& item) {
        _watcher.Unwatch(item);
        OnRemove(*this, item);
    }

    void ItemPropertyChanged(NotifyingItem& sender, std::string_view) {
        OnItemChanged(*this, sender);
    }

    VersionedList<value_type> _list;
    ItemWatcher _watcher{Bind<&SyncList::ItemPropertyChanged>(this)};
};

} // namespace Wallkeep::inline Common2
