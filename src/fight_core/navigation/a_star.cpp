/*
 * Finds a path between way points with an open list of node indices and a closed list of ids. Each
 * round takes the cheapest open node and expands it to the way points it sees, until the target is
 * taken or nothing is open. The searcher comes from a pool and is emptied after each search.
 */
#include "fight_core/navigation/a_star.h"

#include "base/checks.h"
#include "base/finally.h"
#include "common/pools/object_pool.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/navigation/way_point_manager.h"

namespace Wallkeep::AppCore {

AStar* AStar::Create(INavigation& navigation) {
    return ObjectPool::Instance().Rent<AStar>(navigation);
}

void AStar::Destroy() {
    ObjectPool::Instance().Return(this);
}

void AStar::DoDestroy() {
    _navigation = nullptr;
    Clear();
}

bool AStar::FindPath(IWayPoint& src, IWayPoint& dst, std::vector<IWayPoint*>& path) {
    // Clears the lists on every way out, exceptions included, so the next search starts empty.
    const ScopeExit tidy([this] { Clear(); });
    _openList[src.GetId()] = _nodes.Start(src, dst.GetPosition(), 0.0f);
    while (!_openList.empty()) {
        const int node = _nodes.FindCheapest(_openList);
        // Tested when the node is taken, not when it is first reached, as a cheaper way to it may
        // still turn up before that.
        if (_nodes[node].At == &dst) {
            _nodes.WalkBack(node, [&](IWayPoint& wayPoint) { path.push_back(&wayPoint); });
            return true;
        }
        Expand(node);
    }
    return false;
}

void AStar::Expand(int node) {
    IWayPointManager& wayPoints = Require(_navigation, "The navigation").GetWayPointManager();
    const IWayPoint& current = *_nodes[node].At;
    _openList.erase(current.GetId());
    // Closed before its neighbours are looked at, so a way point that lists itself is skipped.
    _closeList.insert(current.GetId());
    for (int i = 0; i < current.GetVisionCount(); ++i) {
        const WayPointId id = current.GetVisionWayPointId(i);
        IWayPoint* const neighbour = wayPoints.GetWayPoint(id);
        if (!neighbour || _closeList.contains(id)) {
            continue;
        }
        if (const auto open = _openList.find(id); open != _openList.end()) {
            _nodes.Shorten(open->second, node);
        } else {
            _openList[id] = _nodes.Reach(*neighbour, node);
        }
    }
}

void AStar::Clear() {
    _nodes.Clear();
    _openList.clear();
    _closeList.clear();
}

} // namespace Wallkeep::AppCore
