#pragma once

#include <vector>

#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// The nodes of one path search over way points or cells. They name one another by index, and their
/// memory serves the next search.
template <class Place>
class AStarNodes {
public:
    static constexpr int NoNode = -1;

    struct AStarNode {
        Place* At = nullptr;
        int PreNode = NoNode;
        /// The length of the way here.
        float S = 0.0f;
        /// `S` plus the straight distance to the target.
        float Cost = 0.0f;
    };

    const AStarNode& operator[](int node) const { return _nodes[node]; }

    /// Adds the first node. `leadIn` is a length that every way from it starts with.
    int Start(Place& src, Vector3 target, float leadIn) {
        _target = target;
        _leadIn = leadIn;
        return Add({.At = &src, .Cost = Vector3::Distance(src.GetPosition(), target)});
    }

    /// Adds a node for a place that has none yet.
    int Reach(Place& place, int preNode) { return Add(MakeCandidate(place, preNode)); }

    /// Makes an open node follow `preNode` if that way is shorter.
    void Shorten(int node, int preNode) {
        const AStarNode candidate = MakeCandidate(*_nodes[node].At, preNode);
        if (_nodes[node].S > candidate.S) {
            _nodes[node] = candidate;
        }
    }

    /// The first of the cheapest in `open`, a map from places to nodes.
    template <class Map>
    int FindCheapest(const Map& open) const {
        int cheapest = NoNode;
        for (const auto& [place, node] : open) {
            if (cheapest == NoNode || _nodes[node].Cost < _nodes[cheapest].Cost) {
                cheapest = node;
            }
        }
        return cheapest;
    }

    /// Visits the places from `node` back to the start.
    template <class Visit>
    void WalkBack(int node, Visit visit) const {
        for (; node != NoNode; node = _nodes[node].PreNode) {
            visit(*_nodes[node].At);
        }
    }

    void Clear() { _nodes.clear(); }

private:
    int Add(const AStarNode& node) {
        _nodes.push_back(node);
        return static_cast<int>(_nodes.size()) - 1;
    }

    AStarNode MakeCandidate(Place& place, int preNode) const {
        // Summed anew from this end: the rounding decides between ways of equal length.
        float length = 0.0f;
        Vector3 position = place.GetPosition();
        WalkBack(preNode, [&](const Place& previous) {
            length += Vector3::Distance(position, previous.GetPosition());
            position = previous.GetPosition();
        });
        length += _leadIn;
        return {&place, preNode, length, length + Vector3::Distance(place.GetPosition(), _target)};
    }

    std::vector<AStarNode> _nodes;
    Vector3 _target;
    float _leadIn = 0.0f;
};

} // namespace Wallkeep::AppCore
