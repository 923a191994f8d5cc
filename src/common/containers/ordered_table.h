#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/checks.h"
#include "base/exception.h"
#include "base/finally.h"
#include "common/containers/equality_comparer.h"
#include "common/containers/ordered_index.h"

namespace Wallkeep::inline Common2 {

/// A live view of an insertion-ordered container, oldest first or newest first. `Read::From(node)`
/// gives what it shows of each entry.
///
/// Its iterators fail fast: once the container has gained, lost or cleared entries, their next use
/// throws `InvalidOperationException`, before it touches an entry.
template <class Read, bool IsReversed = false>
class OrderedView {
public:
    class iterator {
    public:
        using reference = decltype(Read::From(nullptr));
        using value_type = std::remove_cvref_t<reference>;
        using pointer = std::remove_reference_t<reference>*;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::forward_iterator_tag;

        /// The end of every walk.
        iterator() = default;

        explicit iterator(const OrderedIndex& index)
            : _index(&index),
              _version(index.GetVersion()),
              _next(index.GetOrder() + (IsReversed ? index.GetEnd() : index.GetBegin())),
              _limit(index.GetOrder() + (IsReversed ? index.GetBegin() : index.GetEnd())) {
            Advance();
        }

        reference operator*() const {
            CheckUnchanged();
            return Read::From(_node);
        }
        pointer operator->() const { return std::addressof(**this); }

        iterator& operator++() {
            CheckUnchanged();
            Advance();
            return *this;
        }
        iterator operator++(int) {
            const iterator before = *this;
            ++*this;
            return before;
        }

        bool operator==(const iterator& other) const { return _node == other._node; }

    private:
        void CheckUnchanged() const {
            if (_index->GetVersion() != _version) {
                OrderedIndex::ThrowChanged();
            }
        }

        void Advance() {
            while (_next != _limit) {
                _node = IsReversed ? *--_next : *_next++;
                if (_node) [[likely]] {
                    return;
                }
            }
            _node = nullptr;
        }

        const OrderedIndex* _index = nullptr;
        std::uint64_t _version = 0;
        OrderedIndex::Node* const* _next = nullptr;
        OrderedIndex::Node* const* _limit = nullptr;
        OrderedIndex::Node* _node = nullptr;
    };
    using const_iterator = iterator;
    using value_type = typename iterator::value_type;

    explicit OrderedView(const OrderedIndex& index) : _index(&index) {}

    iterator begin() const { return iterator(*_index); }
    iterator end() const { return iterator(); }

    int GetCount() const { return _index->GetCount(); }

    OrderedView<Read, !IsReversed> Reversed() const {
        return OrderedView<Read, !IsReversed>(*_index);
    }

    /// A copy to walk while the container changes.
    std::vector<value_type> ToVector() const { return std::vector<value_type>(begin(), end()); }

    /// Throws on reaching the end of `array`, with the earlier values written.
    void CopyTo(std::span<value_type> array, int index) const {
        for (const value_type& value : *this) {
            At(array, index++) = value;
        }
    }

private:
    const OrderedIndex* _index;
};

/// The storage that `LogicDictionary` and `LogicSet` share. An entry keeps its address until it is
/// removed, and its node then waits for the next insertion. `Entry` has a member `Key`.
template <class TKey, class Entry, class Comparer>
class OrderedTable {
public:
    struct Node : OrderedIndex::Node {
        Node() {}
        ~Node() {}

        // Alive only while the node is in the index.
        union {
            Entry Item;
        };
    };

    OrderedTable() = default;
    explicit OrderedTable(Comparer comparer) : _comparer(std::move(comparer)) {}

    OrderedTable(const OrderedTable& other) : OrderedTable(other._comparer) {
        for (std::size_t i = other._index.GetBegin(); i < other._index.GetEnd(); ++i) {
            if (const Node* node = other.NodeAt(i)) {
                Append(node->Hash, node->Item);
            }
        }
    }
    OrderedTable(OrderedTable&& other) noexcept : _comparer(other._comparer) {
        _index.Swap(other._index);
    }
    OrderedTable& operator=(OrderedTable other) noexcept {
        _index.Swap(other._index);
        std::swap(_comparer, other._comparer);
        return *this;
    }

    ~OrderedTable() {
        Clear();
        while (_spare) {
            delete TakeSpare();
        }
    }

    const OrderedIndex& GetIndex() const { return _index; }

    std::uint32_t HashOf(LookupKey<TKey> key) const {
        if constexpr (std::is_pointer_v<TKey>) {
            if (!key) {
                throw ArgumentNullException("The key is null.");
            }
        }
        return OrderedIndex::Mix(static_cast<std::uint64_t>(_comparer.GetHashCode(key)));
    }

    Node* Find(LookupKey<TKey> key) const { return Find(key, HashOf(key)); }

    Node* Find(LookupKey<TKey> key, std::uint32_t hash) const {
        for (auto* link = _index.GetBucket(hash); link; link = link->NextInBucket) {
            Node* const node = static_cast<Node*>(link);
            if (node->Hash == hash && _comparer.Equals(node->Item.Key, key)) {
                return node;
            }
        }
        return nullptr;
    }

    /// The key must be new.
    Entry& Append(std::uint32_t hash, Entry entry) {
        std::unique_ptr<Node> node(_spare ? TakeSpare() : new Node());
        node->Hash = hash;
        _index.Append(*node);
        return *std::construct_at(&node.release()->Item, std::move(entry));
    }

    /// The entry leaves before it dies, so its destructor finds the table in order.
    Entry Extract(Node& node) {
        _index.Remove(node);
        Entry entry = std::move(node.Item);
        std::destroy_at(&node.Item);
        node.NextInBucket = std::exchange(_spare, &node);
        return entry;
    }

    bool Remove(LookupKey<TKey> key) {
        Node* const node = Find(key);
        if (node) {
            Extract(*node);
        }
        return node != nullptr;
    }

    template <class Predicate>
    int RemoveWhere(Predicate predicate) {
        _index.Pin();
        const ScopeExit unpin([this] { _index.Unpin(); });
        int count = 0;
        for (std::size_t i = _index.GetBegin(); i < _index.GetEnd(); ++i) {
            // The predicate may itself have removed the entry.
            if (NodeAt(i) && predicate(NodeAt(i)->Item) && NodeAt(i)) {
                Extract(*NodeAt(i));
                ++count;
            }
        }
        return count;
    }

    void Clear() {
        RemoveWhere([](const Entry&) { return true; });
        _index.MarkChanged();
    }

private:
    Node* NodeAt(std::size_t position) const {
        return static_cast<Node*>(_index.GetOrder()[position]);
    }

    Node* TakeSpare() { return std::exchange(_spare, static_cast<Node*>(_spare->NextInBucket)); }

    OrderedIndex _index;
    Node* _spare = nullptr;
    [[no_unique_address]] Comparer _comparer{};
};

} // namespace Wallkeep::inline Common2
