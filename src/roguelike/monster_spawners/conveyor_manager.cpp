/*
 * Keeps the spawn area as a grid of square cells, each holding at most one pallet that ties it to
 * the monster over it. PutActor fills the cells under a new monster; after that Update compares
 * the monster's position with the near edges of its cells and passes its pallets from row to row
 * towards the wall, where row 0 drops them. Both maintain _minEmptyRowIndexAfterLastUpdate, which
 * bounds the rows that an update visits.
 */
#include "roguelike/monster_spawners/conveyor_manager.h"

#include <algorithm>
#include <utility>

#include "base/numerics.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/content_references.h"
#include "fight_core/actors/actor.h"
#include "platform/engine/gizmos.h"
#include "roguelike/monster_spawners/monster_spawner_helper.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// The four corners that `corner` gives when it is turned about the centre by right angles.
void DrawSquare(Vector3 center, Vector3 corner, Color color) {
    for (int side = 0; side < 4; ++side) {
        const Vector3 next(-corner.Z, 0.0f, corner.X);
        Engine::Gizmos::Instance().DrawLine(center + corner, center + next, color);
        corner = next;
    }
}

} // namespace

void Conveyor::Udpate() {
    if (!Pallet) {
        return;
    }
    const Actor* actor = Pallet->Actor.Get();
    if (!actor || !actor->IsValidState()) {
        Pallet.reset();
    } else if (actor->GetNode().GetPosition().Z + Pallet->BackEdgeOffsetZ <= FrontEdgeZ) {
        // With the near edge at 3 and an offset of 0.5, the pallet goes on once the monster's Z is
        // 2.5 or less. It replaces whatever Next holds, so Next must have had its own turn first.
        if (Next) {
            Next->Pallet = Pallet;
        }
        Pallet.reset();
    }
}

void Conveyor::ShowDebug(float conveyorLength) const {
    const float halfSide = conveyorLength * 0.45f;
    DrawSquare(Position, {halfSide, 0.0f, halfSide}, Color::White);
    if (Pallet) {
        DrawSquare(Position, {halfSide * 0.5f, 0.0f, 0.0f}, Color::Red);
    }
}

ConveyorManager::ConveyorManager(float maxX, float minX, float minZ, int maxColCount)
    : _minX(minX), _minZ(minZ) {
    // The negated comparison also turns away a NaN bound, which `maxX <= minX` would let through.
    if (maxColCount <= 0 || !(maxX > minX)) {
        return;
    }
    _maxColCount = maxColCount;
    _conveyorLength = (maxX - minX) / static_cast<float>(maxColCount);
    GetRow(MAX_ROW_COUNT - 1);
}

void ConveyorManager::AddConveyorRows() {
    const float length = _conveyorLength;
    // Row 0 is centred on _minZ itself, but column 0 half a cell in from _minX. With both at 0 and
    // cells of 2, the first cell stands at x 1, z 0, with its near edge at z -1.
    const float z = _minZ + length * static_cast<float>(GetRowCount());
    std::vector<Conveyor> row;
    for (int col = 0; col < _maxColCount; ++col) {
        const float x = length * static_cast<float>(col) + (_minX + length * 0.5f);
        row.push_back({.Position = {x, 0.0f, z},
                       .FrontEdgeZ = z - length * 0.5f,
                       .Next = IsEmpty() ? nullptr : &_conveyorRows.back()[col]});
    }
    // Growing the outer vector moves the rows but not their cells, so the Next pointers stay
    // valid.
    _conveyorRows.push_back(std::move(row));
}

std::vector<Conveyor>& ConveyorManager::GetRow(int row) {
    while (GetRowCount() <= row) {
        AddConveyorRows();
    }
    return At(_conveyorRows, row);
}

Conveyor& ConveyorManager::GetConveyor(int row, int col) {
    return At(GetRow(row), col);
}

void ConveyorManager::Update() {
    const int rowCount = std::min(_minEmptyRowIndexAfterLastUpdate + 1, GetRowCount());
    // Front to back: a cell ahead gives up its pallet before the one behind hands over its own,
    // and a pallet that moves lands in a row already visited.
    for (int row = 0; row < rowCount; ++row) {
        for (Conveyor& conveyor : _conveyorRows[row]) {
            conveyor.Udpate();
        }
    }
    _minEmptyRowIndexAfterLastUpdate = FindMinEmptyRowIndex(rowCount);
}

int ConveyorManager::GetCurrentMinEmptyRowIndex() const {
    return FindMinEmptyRowIndex(GetRowCount());
}

// Trims free rows off the back and ignores gaps: pallets in rows 0 and 3 alone give 4, and none
// give 0. Rows from rowCount on must already be free.
int ConveyorManager::FindMinEmptyRowIndex(int rowCount) const {
    const auto isFree = [](const Conveyor& conveyor) { return !conveyor.Pallet; };
    while (rowCount > 0 && std::ranges::all_of(_conveyorRows[rowCount - 1], isFree)) {
        --rowCount;
    }
    return rowCount;
}

int ConveyorManager::GetFootprint(float actorDiameter) const {
    return SaturatingCeilTo(actorDiameter / _conveyorLength);
}

Vector3 ConveyorManager::PutActor(float actorDiameter, Actor& actor, int rowIndex, int colIndex,
                                  std::string_view where) {
    // The next update looks one row beyond this index, so it sees the new pallets.
    const auto reachRow = [this](int row) -> std::vector<Conveyor>& {
        _minEmptyRowIndexAfterLastUpdate = std::max(_minEmptyRowIndexAfterLastUpdate, row);
        return GetRow(row);
    };
    if (rowIndex < 0 || std::ssize(reachRow(rowIndex)) <= colIndex || colIndex < 0) {
        SayContentErrorOnce("Put Actor[{0}] At Wrong Column !{1}{2}",
                            ShownName{actor.GetDefine().Name}, where.empty() ? "" : " ", where);
        return {_minX, 0.0f, _minZ};
    }

    const float length = _conveyorLength;
    const Vector3 cell = GetConveyor(rowIndex, colIndex).Position;
    // Whole cells, not the diameter, decide the centre. With cells of 1 and a diameter of 1.5 the
    // footprint is 2, so a cell at x 3.5, z 5 gives the position x 4, z 5.5; the back edge offset
    // is 0 for the first row and 1 for the second.
    const float halfFootprint = length * static_cast<float>(GetFootprint(actorDiameter)) * 0.5f;
    const float frontZ = cell.Z - length * 0.5f;
    const Vector3 position(cell.X - length * 0.5f + halfFootprint, cell.Y, frontZ + halfFootprint);
    const float backEdgeOffset = (frontZ + length) - position.Z;

    const auto covers = [&](int cells) {
        return length * static_cast<float>(cells) < actorDiameter;
    };
    for (int j = 0; covers(j); ++j) {
        std::vector<Conveyor>& row = reachRow(rowIndex + j);
        // Columns past the right edge are cut off without shifting the monster, while missing rows
        // are appended.
        for (int i = 0; covers(i) && colIndex + i < _maxColCount; ++i) {
            row[colIndex + i].Pallet = {&actor, backEdgeOffset + static_cast<float>(j) * length};
        }
    }
    return position;
}

Vector3 ConveyorManager::GetPositionByOffset(Vector3 origin, AppCore::Vector2Int offset) const {
    return MonsterSpawnerHelper::GetPositionByOffset(origin, offset, _conveyorLength);
}

} // namespace Wallkeep::DuruderuzOdov
