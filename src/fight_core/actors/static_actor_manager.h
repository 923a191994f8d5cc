#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/containers/logic_dictionary.h"
#include "common/pools/handle.h"
#include "fight_core/fwd.h"
#include "fight_core/grids/space_grid.h"

namespace Wallkeep::AppCore {

/// The static actors of a fight, one for each cell and define, so that a second drop in a cell can
/// be merged into the first. A position outside the grid counts for the nearest cell.
class StaticActorManager {
public:
    void Init(Vector2 min, Vector2 max, Vector2 step) { _spaceGrid.GenGrid(min, max, step); }
    void Clear() { _spaceGrid.Clear(); }

    /// Replaces the cell's earlier actor of that define. False for null, and without a grid.
    bool AddActor(Actor* actor);
    /// Whichever actor holds the place, also one that has ended. False when there was none.
    bool RemoveActor(std::string_view defineName, Vector3 position);
    /// Null when there is none, or when its destruction has been announced.
    Actor* TryGetActor(std::string_view defineName, Vector3 position) const;

private:
    /// By define name. An actor that has left its cell is never removed, hence the handles.
    using CellActors = LogicDictionary<std::string, Handle<Actor>>;

    CellActors* FindCellActors(Vector3 position) const;

    SpaceGrid<std::unique_ptr<CellActors>> _spaceGrid;
};

} // namespace Wallkeep::AppCore
