#include "common/containers/ordered_index.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::size_t MinBucketCount = 8;

/// An order array no longer than this closes each gap at once: moving a few pointers costs less
/// than the mispredicted branches that a gap costs every walk, and most containers are this small.
constexpr std::size_t SmallOrderSize = 32;

} // namespace

void OrderedIndex::ThrowChanged() {
    throw InvalidOperationException("The collection was changed during a walk over it.");
}

void OrderedIndex::Append(Node& node) {
    if (_count >= _buckets.size() / 2) {
        GrowBuckets();
    }
    node.Position = static_cast<std::uint32_t>(_order.size());
    _order.push_back(&node);
    Link(node);
    ++_count;
    ++_version;
}

void OrderedIndex::Remove(Node& node) {
    Node** link = &_buckets[node.Hash >> _bucketShift];
    while (*link != &node) {
        link = &(*link)->NextInBucket;
    }
    *link = node.NextInBucket;
    _order[node.Position] = nullptr;
    while (_begin < _order.size() && !_order[_begin]) {
        ++_begin;
    }
    --_count;
    ++_version;
    if (_pinCount == 0) {
        Tidy();
    }
}

void OrderedIndex::Unpin() {
    if (--_pinCount == 0) {
        Tidy();
    }
}

void OrderedIndex::Swap(OrderedIndex& other) noexcept {
    std::swap(_buckets, other._buckets);
    std::swap(_order, other._order);
    std::swap(_count, other._count);
    std::swap(_begin, other._begin);
    std::swap(_bucketShift, other._bucketShift);
    MarkChanged();
    other.MarkChanged();
}

void OrderedIndex::Link(Node& node) {
    node.NextInBucket = std::exchange(_buckets[node.Hash >> _bucketShift], &node);
}

void OrderedIndex::GrowBuckets() {
    _buckets = std::vector<Node*>(std::max(MinBucketCount, _buckets.size() * 2));
    _bucketShift = 32 - std::countr_zero(_buckets.size());
    for (Node* node : _order) {
        if (node) {
            Link(*node);
        }
    }
}

void OrderedIndex::Tidy() {
    const std::size_t gaps = _order.size() - _count;
    if (gaps == 0 || (gaps <= _count && _order.size() > SmallOrderSize)) {
        return;
    }
    std::erase(_order, nullptr);
    for (std::uint32_t position = 0; position < _count; ++position) {
        _order[position]->Position = position;
    }
    _begin = 0;
}

} // namespace Wallkeep::inline Common2
