/*
 * Only gives short names to `CollectionPool` over one container type each, so an alias adds no
 * type, state or behaviour of its own.
 */
#pragma once

#include <list>
#include <map>
#include <queue>
#include <set>
#include <stack>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/containers/logic_dictionary.h"
#include "common/containers/logic_set.h"
#include "common/containers/sorted_list.h"
#include "common/pools/collection_pool.h"

namespace Wallkeep::inline Common2 {

/// The simulation may search this set and the next map, but never walk them: their order varies.
template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;

template <class TKey, class TValue>
using DictionaryPool = CollectionPool<std::unordered_map<TKey, TValue>>;

// A walk follows the order of the keys, not of insertion or hashing. With pointers as keys it
// follows their addresses, which can differ between runs.
template <class TKey, class TValue>
using SortedDictionaryPool = CollectionPool<std::map<TKey, TValue>>;

template <class TKey, class TValue>
using SortedListPool = CollectionPool<SortedList<TKey, TValue>>;

template <class T>
using SortedSetPool = CollectionPool<std::set<T>>;

template <class T>
using LinkedListPool = CollectionPool<std::list<T>>;

template <class T>
using QueuePool = CollectionPool<std::queue<T>>;

// Backed by a vector instead of the default deque, so the elements are contiguous and a push may
// move them all.
template <class T>
using StackPool = CollectionPool<std::stack<T, std::vector<T>>>;

template <class TKey, class TValue>
using LogicDictionaryPool = CollectionPool<LogicDictionary<TKey, TValue>>;

template <class T>
using LogicSetPool = CollectionPool<LogicSet<T>>;

} // namespace Wallkeep::inline Common2
