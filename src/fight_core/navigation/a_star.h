#pragma once

#include <map>
#include <set>
#include <vector>

#include "common/pools/poolable_object.h"
#include "fight_core/fwd.h"
#include "fight_core/navigation/a_star_nodes.h"
#include "fight_core/navigation/way_point.h"

namespace Wallkeep::AppCore {

/// Searches the shortest path along way points that see each other; among open way points of equal
/// cost, the lowest id goes first. It only reads the map, so each thread may run a searcher.
class AStar final : public IPoolableObject {
public:
    static AStar* Create(INavigation& navigation);
    void Destroy();

    void DoInit(INavigation& navigation) { _navigation = &navigation; }

    /// Appends the path from `dst` back to `src`.
    bool FindPath(IWayPoint& src, IWayPoint& dst, std::vector<IWayPoint*>& path);
    void Clear();

private:
    void DoDestroy() override;
    void Expand(int node);

    INavigation* _navigation = nullptr;
    AStarNodes<IWayPoint> _nodes;
    std::map<WayPointId, int> _openList;
    std::set<WayPointId> _closeList;
};

} // namespace Wallkeep::AppCore
