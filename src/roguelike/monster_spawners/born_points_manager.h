#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/rect.h"
#include "roguelike/fwd.h"
#include "roguelike/monster_spawners/conveyor_manager.h"
#include "roguelike/monster_spawners/monsters_queue.h"

namespace Wallkeep::DuruderuzOdov {

/// Decides where waiting monsters are born: a row at a time, once all but the front row of the
/// grid is free, in random columns of the left and the right half in turn.
class BornPointsManager {
public:
    using BuffNames = std::span<const std::string>;

    /// `fightRect` is the visible field, in which fixed formations are laid out. `areaName` says
    /// in messages whose spawn area it is, and from what content.
    void Init(Rect spawnArea, Rect fightRect, int maxColCount,
              std::string areaName = "The spawn area");
    /// Nothing is placed until the next `Init`. It may come from a monster's birth.
    void Clear() { _conveyorManager.Clear(); }

    /// Once in each logic frame.
    void Update(BuffNames buffNames, MonstersQueue& queue, ISingleFightController& fightController);

    /// An unborn monster with the line's multiples, score and buffs. Null when the fight makes
    /// none.
    static Actor* CreateActor(ISingleFightController& fightController,
                              const SpawnerTimelineData& data, std::string_view defineName,
                              Vector3 position, BuffNames buffNames);

private:
    /// What one `Update` was given.
    struct Placement {
        BuffNames Buffs;
        MonstersQueue& Queue;
        ISingleFightController& FightController;
    };

    void PlaceActors(const Placement& placement);
    void PlaceSingles(const Placement& placement, int row);
    std::optional<int> DrawEmptyColumn(int row, bool isLeft);
    bool Fits(int footprint, int row, int col);
    /// Whether a footprint fits in the grid at all, wherever there is room.
    bool CanEverFit(int footprint) const;
    /// Logs an error, once for each monster.
    void ReportUnplaceable(const AppCore::ActorDefine& define, int footprint);
    /// Logs an error, once for each formation cell, which `cell` names.
    void ReportCellBeyondTheGrid(const std::string& cell, std::string_view actorName,
                                 std::string_view described);
    void PlaceFormationOnGrid(const Placement& placement, const SpawnerTimelineData& data, int row);
    void PlaceFormationInField(const Placement& placement, const SpawnerTimelineData& data);
    /// `where` names the content that chose the cell.
    void PlaceOnGrid(const Placement& placement, const SpawnerTimelineData& data,
                     std::string_view defineName, int row, int col, std::string_view where = {});

    ConveyorManager _conveyorManager;
    Rect _fightRect;
    std::string _areaName;
    /// The monsters, and the formation cells, that have been reported as never fitting.
    std::vector<std::string> _unplaceable;
};

} // namespace Wallkeep::DuruderuzOdov
