#pragma once

#include <type_traits>
#include <utility>

#include "common/pools/collection_pool.h"

namespace Wallkeep::inline Common2 {

namespace DictionaryExtensions {

/// Collects the entries that `onCheck(key, value)` accepts, then removes them one by one in the
/// dictionary's order and tells `onRemoved(key, value)`, which may change the dictionary: an entry
/// that has gone meanwhile is skipped. For our own dictionaries and the standard maps.
template <class Dictionary, class Check, class Removed>
void RemoveAll(Dictionary& dictionary, Check onCheck, Removed onRemoved) {
    if (dictionary.begin() == dictionary.end()) {
        return;
    }
    const auto& [firstKey, firstValue] = *dictionary.begin();
    using Entry = std::pair<std::remove_cvref_t<decltype(firstKey)>,
                            std::remove_cvref_t<decltype(firstValue)>>;
    const auto accepted = ListPool<Entry>::Instance().Rent();
    for (const auto& [key, value] : dictionary) {
        if (onCheck(key, value)) {
            accepted->emplace_back(key, value);
        }
    }
    for (const auto& [key, value] : *accepted) {
        bool wasThere = false;
        if constexpr (!requires { typename Dictionary::node_type; }) {
            wasThere = dictionary.Remove(key);
        } else {
            wasThere = dictionary.erase(key) != 0;
        }
        if (wasThere) {
            onRemoved(key, value);
        }
    }
}

template <class Dictionary, class Check>
void RemoveAll(Dictionary& dictionary, Check onCheck) {
    RemoveAll(dictionary, onCheck, [](const auto&, const auto&) {});
}

} // namespace DictionaryExtensions

} // namespace Wallkeep::inline Common2
