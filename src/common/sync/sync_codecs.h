#pragma once

#include <iterator>
#include <memory>
#include <utility>

#include "base/codec.h"
#include "common/sync/sync_dictionary.h"
#include "common/sync/sync_indexer.h"
#include "common/sync/sync_list.h"

// Lets the sync collections be fields of a record. Reading one clears it and adds the items, with
// the notices that those operations give.
namespace Wallkeep {

template <class TKey, class TValue>
struct Codec<SyncDictionary<TKey, TValue>> {
    static void Read(const ValueReader& reader, SyncDictionary<TKey, TValue>& dictionary) {
        dictionary.Clear();
        ReadEntries<TKey, std::shared_ptr<TValue>>(reader, [&](auto&& key, auto&& value) {
            dictionary.Add(std::move(key), std::move(value));
        });
    }

    static void Write(ValueWriter& writer, const SyncDictionary<TKey, TValue>& dictionary) {
        WriteEntries(writer, dictionary, dictionary.GetCount());
    }
};

template <class T>
struct Codec<SyncList<T>> {
    static void Read(const ValueReader& reader, SyncList<T>& list) {
        list.Clear();
        ReadElements<std::shared_ptr<T>>(reader, [&](auto&& item) { list.Add(item); });
    }

    static void Write(ValueWriter& writer, const SyncList<T>& list) {
        WriteElements(writer, list, list.GetCount());
    }
};

template <class T>
struct Codec<SyncIndexer<T>> {
    static void Read(const ValueReader& reader, SyncIndexer<T>& indexer) {
        indexer.Clear();
        ReadElements<T>(reader, [&](T&& item) { indexer.Add(std::move(item)); });
    }

    static void Write(ValueWriter& writer, const SyncIndexer<T>& indexer) {
        WriteElements(writer, indexer, std::distance(indexer.begin(), indexer.end()));
    }
};

} // namespace Wallkeep
