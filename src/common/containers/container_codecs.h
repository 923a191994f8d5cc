#pragma once

#include "base/codec.h"
#include "common/containers/logic_dictionary.h"
#include "common/containers/logic_set.h"

namespace Wallkeep {

/// A map in document order. A repeated key keeps its first place and takes its last value.
template <class TKey, class TValue, class Comparer>
struct Codec<LogicDictionary<TKey, TValue, Comparer>> {
    using Dictionary = LogicDictionary<TKey, TValue, Comparer>;

    static void Read(const ValueReader& reader, Dictionary& dictionary) {
        dictionary.Clear();
        ReadEntries<TKey, TValue>(reader, [&](TKey&& key, TValue&& value) {
            dictionary.Set(std::move(key), std::move(value));
        });
    }
    static void Write(ValueWriter& writer, const Dictionary& dictionary) {
        WriteEntries(writer, dictionary, dictionary.GetCount());
    }
};

template <class T, class Comparer>
struct Codec<LogicSet<T, Comparer>> {
    static void Read(const ValueReader& reader, LogicSet<T, Comparer>& set) {
        set.Clear();
        ReadElements<T>(reader, [&](T&& item) { set.Add(std::move(item)); });
    }
    static void Write(ValueWriter& writer, const LogicSet<T, Comparer>& set) {
        WriteElements(writer, set, set.GetCount());
    }
};

} // namespace Wallkeep
