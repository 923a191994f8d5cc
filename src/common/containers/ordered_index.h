#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Wallkeep::inline Common2 {

/// The bookkeeping of the insertion-ordered containers, apart from what they hold: hash chains for
/// look-ups, and an array of the nodes, oldest first, for walks. A removal leaves a gap in the
/// array, closed at once in a small array and otherwise once the gaps outnumber the nodes. It owns
/// no node.
class OrderedIndex {
public:
    struct Node {
        Node* NextInBucket = nullptr;
        /// Taken at insertion: a pooled entity's id, and so its hash, changes when it is reused.
        std::uint32_t Hash = 0;
        std::uint32_t Position = 0;
    };

    /// Spreads any hash code over the high bits, which choose the bucket.
    static std::uint32_t Mix(std::uint64_t hashCode) {
        return static_cast<std::uint32_t>((hashCode * 0x9E3779B97F4A7C15) >> 32);
    }

    [[noreturn]] static void ThrowChanged();

    int GetCount() const { return static_cast<int>(_count); }
    /// Rises with every insertion, removal and clearing.
    std::uint64_t GetVersion() const { return _version; }

    /// The chain in which a node of that hash would be.
    Node* GetBucket(std::uint32_t hash) const {
        return _count == 0 ? nullptr : _buckets[hash >> _bucketShift];
    }

    /// The positions from `GetBegin()` up to `GetEnd()` hold all nodes, and null in the gaps.
    Node* const* GetOrder() const { return _order.data(); }
    std::size_t GetBegin() const { return _begin; }
    std::size_t GetEnd() const { return _order.size(); }

    /// Changes nothing when it throws.
    void Append(Node& node);
    void Remove(Node& node);
    void MarkChanged() { ++_version; }

    /// While pinned, nodes keep their positions and no position is used twice.
    void Pin() { ++_pinCount; }
    void Unpin();

    void Swap(OrderedIndex& other) noexcept;

private:
    void Link(Node& node);
    void GrowBuckets();
    void Tidy();

    std::vector<Node*> _buckets;
    std::vector<Node*> _order;
    std::uint64_t _version = 0;
    std::uint32_t _count = 0;
    std::uint32_t _begin = 0;
    std::uint32_t _bucketShift = 0;
    std::uint32_t _pinCount = 0;
};

} // namespace Wallkeep::inline Common2
