#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "common/pools/handle.h"
#include "fight_core/definitions/monster_formation.h"
#include "platform/engine/vector3.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// One cell's worth of a monster's footprint.
struct Pallet {
    Handle<AppCore::Actor> Actor;
    /// From the monster's position to the far edge of this part of its footprint.
    float BackEdgeOffsetZ = 0.0f;
};

/// A cell of the spawn area.
struct Conveyor {
    Vector3 Position;
    float FrontEdgeZ = 0.0f;
    /// One row nearer to the wall; null in row 0.
    Conveyor* Next = nullptr;
    std::optional<DuruderuzOdov::Pallet> Pallet{};

    /// Drops the pallet of a dead monster, and hands on that of one that has walked out.
    void Udpate();
    /// Draws the cell, and a diamond in it when it is occupied.
    void ShowDebug(float conveyorLength) const;
};

/// Cuts the spawn area into square cells and follows the monsters that cross them, so that new ones
/// are born where there is room. Row 0 is the nearest to the wall.
class ConveyorManager {
public:
    /// The rows that exist from the start. No single monster is placed beyond them.
    static constexpr int MAX_ROW_COUNT = 16;

    /// A grid without rows.
    ConveyorManager() = default;
    /// An area without width or columns has no rows either.
    ConveyorManager(float maxX, float minX, float minZ, int maxColCount);
    ConveyorManager(ConveyorManager&&) = default;
    ConveyorManager& operator=(ConveyorManager&&) = default;

    int GetMaxColCount() const { return _maxColCount; }
    /// The side of a cell.
    float GetConveyorLength() const { return _conveyorLength; }
    bool IsEmpty() const { return _conveyorRows.empty(); }
    void Clear() { _conveyorRows.clear(); }

    void AddConveyorRows();
    // These three append rows until the one asked for exists.
    std::vector<Conveyor>& GetRow(int row);
    Conveyor& GetConveyor(int row, int col);
    bool IsEmptyConveyor(int row, int col) { return !GetConveyor(row, col).Pallet; }

    /// Moves each pallet by one row at most.
    void Update();
    /// The first row behind all pallets as of the last update, raised by placements since.
    int GetMinEmptyRowIndexAfterLastUpdate() const { return _minEmptyRowIndexAfterLastUpdate; }
    /// The first row behind all pallets.
    int GetCurrentMinEmptyRowIndex() const;

    /// How many cells a monster covers each way. Stops at the largest int.
    int GetFootprint(float actorDiameter) const;
    /// Marks the footprint whose near left cell is given, as far as the row reaches, and answers
    /// with its centre. A cell outside the grid logs an error, followed by `where`, and gives the
    /// grid's corner.
    Vector3 PutActor(float actorDiameter, Actor& actor, int rowIndex, int colIndex,
                     std::string_view where = {});

    Vector3 GetPositionByOffset(Vector3 origin, AppCore::Vector2Int offset) const;

private:
    int GetRowCount() const { return static_cast<int>(_conveyorRows.size()); }
    int FindMinEmptyRowIndex(int rowCount) const;

    int _maxColCount = 0;
    float _conveyorLength = 0.0f;
    float _minX = 0.0f;
    float _minZ = 0.0f;
    int _minEmptyRowIndexAfterLastUpdate = 0;
    /// A row never changes its size, so cells keep their addresses.
    std::vector<std::vector<Conveyor>> _conveyorRows;
};

} // namespace Wallkeep::DuruderuzOdov
