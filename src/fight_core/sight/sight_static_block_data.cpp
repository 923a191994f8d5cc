/*
 * Probes the cells of the ground for height and walls, answers lookups, and saves or restores the
 * result. A saved map is a flag, the grid's bounds and step, then the cells in grid order. Loading
 * rebuilds the grid from those bounds first, so the stream needs neither a cell count nor indexes.
 */
#include "fight_core/sight/sight_static_block_data.h"

#include "fight_core/grids/map_stream.h"

namespace Wallkeep::AppCore {

namespace {

/// The first probe that finds a wall, or else the last one.
SightCheckResult ProbeCell(const ISightDetector& detector, Vector2 center, Vector2 step) {
    SightCheckResult result = detector.CheckInfo(center, step);
    // The test comes before each further probe: a wall at the centre costs no quarter probe, and
    // one in the second quarter skips the rest. Height and wall flag come from the same probe.
    for (const Vector2 quarter : GetQuarterCenters(center, step)) {
        if (result.Block) {
            break;
        }
        result = detector.CheckInfo(quarter, step);
    }
    return result;
}

} // namespace

void SightStaticBlockItem::SaveToStream(MemoryStream& stream) const {
    // Three floats of 4 bytes and a flag of 1 make the 13 of RecordSize, which must change along
    // with this layout.
    MapStream::WriteVector3(stream, _centerPos);
    MapStream::WriteBool(stream, _staticBlock);
}

void SightStaticBlockItem::LoadFromStream(MemoryStream& stream) {
    _centerPos = MapStream::ReadVector3(stream);
    _staticBlock = MapStream::ReadBool(stream);
}

void SightStaticBlockData::GenSightInfo(Vector2 min, Vector2 max, Vector2 step,
                                        const ISightDetector& detector) {
    _generated = true;
    _spaceGrid.GenGrid(min, max, step);
    for (auto& cell : _spaceGrid.GetCells()) {
        const auto [height, block] = ProbeCell(detector, cell.Center, step);
        // The grid is flat: its Y becomes the world's Z, and the probed height fills the world's
        // Y.
        cell.UserData =
            SightStaticBlockItem({cell.X, cell.Y}, {cell.Center.X, height, cell.Center.Y}, block);
    }
}

SightStaticBlockItem* SightStaticBlockData::GetStaticBlockItem(Point2 cellIndex) {
    return _spaceGrid.IsValid(cellIndex.X, cellIndex.Y) ? &_spaceGrid.GetCell(cellIndex).UserData
                                                        : nullptr;
}

SightStaticBlockItem* SightStaticBlockData::GetStaticBlockItem(Vector3 pos) {
    return GetStaticBlockItem(_spaceGrid.GetCellIndex(pos));
}

void SightStaticBlockData::SaveToStream(MemoryStream& stream) const {
    const bool hasMap = _generated && MapStream::CanSaveGrid(GetXCount(), GetStep());
    MapStream::WriteBool(stream, hasMap);
    if (!hasMap) {
        return;
    }
    MapStream::WriteVector2(stream, GetMin());
    MapStream::WriteVector2(stream, GetMax());
    MapStream::WriteVector2(stream, GetStep());
    for (const auto& cell : _spaceGrid.GetCells()) {
        cell.UserData.SaveToStream(stream);
    }
}

void SightStaticBlockData::LoadFromStream(MemoryStream& stream) {
    Clear();
    _generated = MapStream::ReadBool(stream);
    if (!_generated) {
        return;
    }
    const Vector2 min = MapStream::ReadVector2(stream);
    const Vector2 max = MapStream::ReadVector2(stream);
    const Vector2 step = MapStream::ReadVector2(stream);
    // Must run before GenGrid, which makes cells from these numbers as they were read.
    MapStream::CheckGrid(stream, min, max, step, SightStaticBlockItem::RecordSize);
    _spaceGrid.GenGrid(min, max, step);
    for (auto& cell : _spaceGrid.GetCells()) {
        // The record holds no index, so the cell supplies it before the rest is read.
        cell.UserData = SightStaticBlockItem({cell.X, cell.Y});
        cell.UserData.LoadFromStream(stream);
    }
}

} // namespace Wallkeep::AppCore
