#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "base/concurrent_event.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/function_ref.h"
#include "common/sync/item_watcher.h"
#include "common/sync/notifying_item.h"
#include "common/sync/versioned_view.h"
#include "common/text/collation.h"
#include "common/text/dictionary_extensions.h"

namespace Wallkeep::inline Common2 {

/// A `SyncDictionary` for code that does not know its value type.
template <class TKey>
class ISyncDictionary {
public:
    using KeyArg = std::conditional_t<std::is_same_v<TKey, std::string>, std::string_view, TKey>;

    /// Raised once the entry is in the dictionary.
    ConcurrentEvent<ISyncDictionary&, const TKey&, NotifyingItem&> OnAdd;
    /// Raised once the entry is gone.
    ConcurrentEvent<ISyncDictionary&, const TKey&, NotifyingItem&> OnRemove;
    /// Gives the name of the property that changed, and its item.
    ConcurrentEvent<ISyncDictionary&, std::string_view, NotifyingItem&> OnItemChanged;

    /// Whether additions and removals are reported. Watching follows the notices: an item that was
    /// added silently is never watched, and one that was removed silently still is.
    bool EnabledNotify = true;

    virtual ~ISyncDictionary() = default;

    virtual const std::type_info& GetValueType() const = 0;

    /// Walks in key order until `callback` returns false, and tells whether it got to the end.
    virtual bool Foreach(FunctionRef<bool(const TKey&, NotifyingItem&)> callback) const = 0;

    /// Throws `KeyNotFoundException` when the key is absent.
    virtual NotifyingItem& GetValue(KeyArg key) const = 0;

    /// Throws `InvalidCastException` for an item of another type.
    void Add(TKey key, const NotifyingItemPtr& value) { AddUntyped(std::move(key), value); }
    virtual bool Remove(KeyArg key) = 0;
    /// Reports the entries one by one in key order. One that a subscriber adds meanwhile stays.
    virtual void Clear() = 0;

private:
    virtual void AddUntyped(TKey key, const NotifyingItemPtr& value) = 0;
};

/// Shared, never null `NotifyingItem`s in key order (for text, that of `CompareByCulture`). It
/// reports what comes, goes and changes. One thread at a time may use it, and a change fails the
/// walks in progress.
template <class TKey, class TValue>
class SyncDictionary final : public ISyncDictionary<TKey> {
public:
    using KeyArg = typename ISyncDictionary<TKey>::KeyArg;
    using ValuePtr = std::shared_ptr<TValue>;

private:
    using Order = std::conditional_t<std::is_same_v<TKey, std::string>, CultureLess, std::less<>>;
    using Map = std::map<TKey, ValuePtr, Order>;

public:
    using const_iterator = typename VersionedView<Map>::iterator;
    using value_type = typename Map::value_type;

    int GetCount() const { return static_cast<int>(_dictionary.size()); }
    const std::type_info& GetValueType() const override { return typeid(TValue); }

    bool ContainsKey(KeyArg key) const { return _dictionary.contains(key); }
    /// Whether the key holds this very object.
    bool Contains(KeyArg key, const TValue& value) const { return TryGetValue(key) == &value; }

    /// Null when the key is absent.
    TValue* TryGetValue(KeyArg key) const {
        const auto entry = _dictionary.find(key);
        return entry == _dictionary.end() ? nullptr : entry->second.get();
    }

    /// Throws `KeyNotFoundException` when the key is absent.
    const ValuePtr& Get(KeyArg key) const {
        const auto entry = _dictionary.find(key);
        if (entry == _dictionary.end()) {
            throw KeyNotFoundException(Format("The key {0} is not in the dictionary.", key));
        }
        return entry->second;
    }

    TValue& GetValue(KeyArg key) const override { return *Get(key); }

    /// Throws `ArgumentException` when the key is present.
    void Add(TKey key, ValuePtr value) {
        CheckNotNull(value);
        if (!_dictionary.try_emplace(key, value).second) {
            throw ArgumentException(Format("The key {0} is already in the dictionary.", key));
        }
        ++_version;
        if (this->EnabledNotify) {
            NotifyAdd(key, *value);
        }
    }

    /// Adds or replaces silently: there is no notice, and no change in what is watched.
    void Set(TKey key, ValuePtr value) {
        CheckNotNull(value);
        _dictionary.insert_or_assign(std::move(key), std::move(value));
        ++_version;
    }

    bool Remove(KeyArg key) override {
        const auto entry = _dictionary.find(key);
        if (entry == _dictionary.end()) {
            return false;
        }
        const auto removed = _dictionary.extract(entry);
        ++_version;
        if (this->EnabledNotify) {
            NotifyRemove(removed.key(), *removed.mapped());
        }
        return true;
    }

    /// Removes the key only if it holds this very object.
    bool Remove(KeyArg key, const TValue& value) { return Contains(key, value) && Remove(key); }

    void Clear() override {
        ++_version;
        if (!this->EnabledNotify) {
            _dictionary.clear();
            return;
        }
        DictionaryExtensions::RemoveAll(
            _dictionary, [](const TKey&, const ValuePtr&) { return true; },
            [this](const TKey& key, const ValuePtr& value) {
                ++_version;
                NotifyRemove(key, *value);
            });
    }

    bool Foreach(FunctionRef<bool(const TKey&, NotifyingItem&)> callback) const override {
        for (const auto& [key, value] : *this) {
            if (!callback(key, *value)) {
                return false;
            }
        }
        return true;
    }

    VersionedView<Map, ElementPart::Key> GetKeys() const { return {_dictionary, _version}; }
    VersionedView<Map, ElementPart::Value> GetValues() const { return {_dictionary, _version}; }

    const_iterator begin() const { return {_dictionary.begin(), _version}; }
    const_iterator end() const { return {_dictionary.end(), _version}; }

private:
    static void CheckNotNull(const ValuePtr& value) {
        if (!value) {
            throw ArgumentNullException("A sync dictionary holds no null.");
        }
    }

    void AddUntyped(TKey key, const NotifyingItemPtr& value) override {
        ValuePtr typed = std::dynamic_pointer_cast<TValue>(value);
        if (value && !typed) {
            throw InvalidCastException("The item is not of the dictionary's value type.");
        }
        Add(std::move(key), std::move(typed));
    }

    void NotifyAdd(const TKey& key, TValue& value) {
        this->OnAdd(*this, key, value);
        _watcher.Watch(value);
    }

    void NotifyRemove(const TKey& key, TValue& value) {
        _watcher.Unwatch(value);
        this->OnRemove(*this, key, value);
    }

    void ItemPropertyChanged(NotifyingItem& sender, std::string_view propertyName) {
        this->OnItemChanged(*this, propertyName, sender);
    }

    Map _dictionary;
    std::uint64_t _version = 0;
    ItemWatcher _watcher{Bind<&SyncDictionary::ItemPropertyChanged>(this)};
};

using IIntKeySyncDictionary = ISyncDictionary<int>;
using ILongKeySyncDictionary = ISyncDictionary<std::int64_t>;
using IStrKeySyncDictionary = ISyncDictionary<std::string>;

template <class TValue>
using IntKeySyncDictionary = SyncDictionary<int, TValue>;
template <class TValue>
using LongKeySyncDictionary = SyncDictionary<std::int64_t, TValue>;
template <class TValue>
using StrKeySyncDictionary = SyncDictionary<std::string, TValue>;

} // namespace Wallkeep::inline Common2
