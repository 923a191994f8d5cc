/*
 * Works out which cells each union sees by counting marks: a cell above 0 is seen. A union has two
 * grids. FixedGrid gains a fixed item's marks in AddItemController and loses them in
 * RemoveItemController, while DynamicGrid is rebuilt from the other items by the routine that
 * UpdateSight returns, spread over frames. GenSightInfo or LoadFromStream must come first, since
 * they provide the block data and the unions that the rest works on.
 */
#include "fight_core/sight/sight_manager.h"

#include <utility>

#include "base/format.h"
#include "fight_core/entities/node.h"
#include "fight_core/grids/map_stream.h"
#include "fight_core/sight/sight_item_controller.h"

namespace Wallkeep::AppCore {

namespace {

// Applies to loaded maps; GenSightInfo does not check it.
constexpr int MaxLoadedUnionCount = 256;

bool IsSeen(const IntGrid& grid, Point2 cell) {
    return grid.GetCellValue(cell.X, cell.Y) > 0;
}

} // namespace

void SightManager::GenSightInfo(int unionCount, Vector2 min, Vector2 max, Vector2 step) {
    Clear();
    _unionCount = unionCount;
    _staticBlockData.GenSightInfo(min, max, step, _detector);
    // Comes after the block data, from which the union grids take their bounds.
    AddUnions();
    OnAfterGenerated(*this, unionCount);
}

// The union grids and the updater's back grid all come from here, so a cell index means the same
// place in each.
IntGrid SightManager::MakeGrid() const {
    IntGrid grid;
    grid.GenGrid(GetMin(), GetMax(), GetStep());
    return grid;
}

void SightManager::AddUnions() {
    for (int i = 0; i < _unionCount; ++i) {
        _unions.push_back({.Items = {}, .DynamicGrid = MakeGrid(), .FixedGrid = MakeGrid()});
    }
}

void SightManager::Clear() {
    // Stopped first, so that a waiting updater ends instead of going on with unions that are gone.
    // Handlers of OnBeforeClear still find the unions.
    StopUpdateSight();
    OnBeforeClear(*this);
    _unions.clear();
    _staticBlockData.Clear();
}

void SightManager::OpenAll(bool open) {
    if (std::exchange(_allOpen, open) == open) {
        return;
    }
    if (open) {
        for (UnionSight& sight : _unions) {
            sight.DynamicGrid.Reset(1);
            sight.FixedGrid.Reset(1);
        }
    }
    OnAllOpenChanged(*this);
}

bool SightManager::IsVisible(int unionId, Vector3 pos) const {
    return _allOpen || (HasUnion(unionId) &&
                        IsVisible(unionId, _unions[unionId].DynamicGrid.GetCellIndex(pos)));
}

bool SightManager::IsVisible(int unionId, Point2 cell) const {
    if (_allOpen) {
        return true;
    }
    if (!IsGenerated() || !IsCounted(unionId)) {
        return false;
    }
    return IsSeen(_unions[unionId].DynamicGrid, cell) || IsSeen(_unions[unionId].FixedGrid, cell);
}

void SightManager::AddItemController(int unionId, SightItemController& itemController) {
    const std::int64_t id = itemController.GetSightObject().GetId();
    if (!HasUnion(unionId)) {
        return;
    }
    // Items are keyed by the object's id, so a second controller for the same object is ignored.
    const auto [item, isNew] =
        _unions[unionId].Items.try_emplace(id, SightItem{.ItemController = &itemController});
    if (!isNew) {
        return;
    }
    if (itemController.IsFixedSight && PassesLock(unionId)) {
        // The marked cells are recorded because the object may have moved by the time they must be
        // taken back.
        SetSight(unionId, _unions[unionId].FixedGrid, itemController, &item->second.FixedCells);
    }
    OnAfterAddSightItemController(*this, unionId, itemController);
}

void SightManager::RemoveItemController(int unionId, SightItemController& itemController) {
    const std::int64_t id = itemController.GetSightObject().GetId();
    if (!HasUnion(unionId) || !_unions[unionId].Items.contains(id)) {
        return;
    }
    OnBeforeRemoveSightItemController(*this, unionId, itemController);
    // A handler may have cleared the manager.
    if (!HasUnion(unionId)) {
        return;
    }
    UnionSight& sight = _unions[unionId];
    const auto item = sight.Items.find(id);
    if (item == sight.Items.end()) {
        return;
    }
    // While everything is open, marks are neither made nor taken back.
    if (!_allOpen) {
        // Each cell loses just the one mark this item gave it: a cell seen by two fixed items goes
        // from 2 to 1 and stays seen.
        for (const Point2 cell : item->second.FixedCells) {
            sight.FixedGrid.SetCellValue(cell.X, cell.Y,
                                         sight.FixedGrid.GetCellValue(cell.X, cell.Y) - 1);
        }
    }
    sight.Items.erase(item);
    // A pass raises this event only after meeting an unfixed item, so an emptied union has to
    // announce its change here.
    if (sight.Items.empty()) {
        OnAfterSightUpdated(*this);
    }
}

// False only when the visitor stops the walk; an unknown or empty union gives true.
bool SightManager::Iterator(int unionId, ItemVisitor visit) const {
    std::optional<std::int64_t> lastId;
    while (SightItemController* item = GetNextItem(unionId, lastId)) {
        if (!visit(unionId, *item)) {
            return false;
        }
    }
    return true;
}

SightItemController* SightManager::GetNextItem(int unionId,
                                               std::optional<std::int64_t>& lastId) const {
    if (!HasUnion(unionId)) {
        return nullptr;
    }
    const auto& items = _unions[unionId].Items;
    // Resuming by id instead of by iterator lets items come and go between calls, even across
    // frames. With ids 3, 7 and 9, a last id of 7 leads to 9 whether or not 7 is still there.
    const auto next = lastId ? items.upper_bound(*lastId) : items.begin();
    if (next == items.end()) {
        return nullptr;
    }
    lastId = next->first;
    return next->second.ItemController;
}

LogicRoutine SightManager::UpdateSight(int maxItemCountPerFrame) {
    // The pointer lives in the coroutine's frame, so the manager cannot die while the routine
    // exists.
    return RunUpdater(shared_from_this(), maxItemCountPerFrame);
}

LogicRoutine SightManager::RunUpdater([[maybe_unused]] std::shared_ptr<ISightManager> keepAlive,
                                      int maxItemCountPerFrame) {
    if (_startedUpdateSight) {
        co_yield NextLogicFrame{};
    }
    _startedUpdateSight = true;
    if (_allOpen || !IsGenerated()) {
        co_yield NextLogicFrame{};
    }
    // Marks gather here, so that nobody sees a union's grid half built.
    IntGrid backGrid = MakeGrid();
    while (_startedUpdateSight) {
        LogicRoutine pass = RunPass(backGrid, maxItemCountPerFrame);
        // Each wait of the pass becomes a wait of the updater, which gives the frame back to the
        // caller.
        while (pass.Advance()) {
            co_yield NextLogicFrame{};
        }
    }
}

LogicRoutine SightManager::RunPass(IntGrid& backGrid, int maxItemCountPerFrame) {
    // Every pass waits at least once, or the updater would never give the frame back.
    if (!IsCounted(0)) {
        co_yield NextLogicFrame{};
        co_return;
    }
    // Any wait can bring a stop, or take the unions away.
    const auto goesOn = [this](int unionId) { return _startedUpdateSight && IsCounted(unionId); };
    bool updated = false;
    int itemCount = 0;
    for (int unionId = 0; goesOn(unionId); ++unionId) {
        // A union that does not pass keeps its present grid, and the pass moves on a frame later.
        if (!PassesLock(unionId)) {
            co_yield NextLogicFrame{};
            continue;
        }
        backGrid.Reset(0);
        std::optional<std::int64_t> lastId;
        while (const SightItemController* item =
                   goesOn(unionId) ? GetNextItem(unionId, lastId) : nullptr) {
            if (!item->IsFixedSight) {
                SetSight(unionId, backGrid, *item);
                updated = true;
            }
            // Fixed items count toward the limit too, and the count carries over from one union to
            // the next.
            if (itemCount++ >= maxItemCountPerFrame) {
                itemCount = 0;
                co_yield NextLogicFrame{};
            }
        }
        // A stop leaves the previous grid untouched, since marks are published only when the
        // union's walk is complete.
        if (goesOn(unionId)) {
            backGrid.CopyCellValuesTo(_unions[unionId].DynamicGrid);
            co_yield NextLogicFrame{};
        }
    }
    if (updated) {
        OnAfterSightUpdated(*this);
    }
}

// Adds one mark to each cell the item sees, walking outward from its own cell, and lists those
// cells in markedCells if given.
void SightManager::SetSight(int unionId, IntGrid& grid, const SightItemController& item,
                            std::vector<Point2>* markedCells) {
    if (_allOpen) {
        return;
    }
    const Vector3 position = item.GetSightObject().GetNode().GetPosition();
    const float radius = item.GetSightRadius(unionId);
    const Point2 ownCell = grid.GetCellIndex(position);
    // Null when the viewer's cell has no block data; then no cell but its own can be marked.
    const SightStaticBlockItem* center = _staticBlockData.GetStaticBlockItem(ownCell);

    const auto isInSight = [&](Point2 cell) {
        const SightStaticBlockItem* checked = _staticBlockData.GetStaticBlockItem(cell);
        // The distance includes height: with a radius of 5, a cell 4 away and 3 higher is just in
        // reach, one 4 away and 4 higher is not.
        return checked && center &&
               radius >= Vector3::Distance(position, checked->GetCenterPos()) &&
               IsInLineOfSight(grid, *checked, *center);
    };
    // Written as the walk goes: a cell's test relies on the marks of the rings within it.
    const auto mark = [&](Point2 cell, int value) {
        if (cell == ownCell || isInSight(cell)) {
            grid.SetCellValue(cell.X, cell.Y, value + 1);
            if (markedCells) {
                markedCells->push_back(cell);
            }
        }
        return true;
    };
    // Counts whole cells: a radius of 7 with a step of 2 gives 3 rings.
    grid.IteratorNear(mark, ownCell, TruncateToInt(radius / grid.GetStep().X));
}

bool SightManager::IsInLineOfSight(const IntGrid& grid, const SightStaticBlockItem& checked,
                                   const SightStaticBlockItem& center) {
    // A cell already marked in this grid, even by another item, needs no further test. Walls are
    // themselves visible; they only hide what lies behind.
    if (IsSeen(grid, checked.GetIndex()) || checked.IsStaticBlock()) {
        return true;
    }
    const Vector3 eye = center.GetCenterPos();
    // With a sight height of 2 and the viewer's ground at 1, a cell at 3 may be seen and one at
    // 3.5 may not. Lower cells pass.
    if (checked.GetCenterPos().Y - eye.Y > _sightHeight) {
        return false;
    }

    // Up to two cells on the way to the viewer must be in sight, or be walls below the viewer.
    const Vector3 from(checked.GetCenterPos().X, eye.Y, checked.GetCenterPos().Z);
    const Vector3 direction = (eye - from).Normalized();
    // Nearer cells have been decided already, so their marks stand for the rest of the line. With
    // the viewer in column 0, column 5 tests columns 4 and 3, while column 1 meets the viewer's
    // cell at once and is in sight.
    for (const float distance : {GetStep().X, 2.0f * GetStep().X}) {
        const SightStaticBlockItem* front =
            _staticBlockData.GetStaticBlockItem(from + direction * distance);
        if (!front || front == &center) {
            break;
        }
        const bool letsThrough = front->IsStaticBlock() ? eye.Y > front->GetCenterPos().Y
                                                        : IsSeen(grid, front->GetIndex());
        if (!letsThrough) {
            return false;
        }
    }
    return true;
}

void SightManager::SaveToStream(MemoryStream& stream) const {
    MapStream::Save(stream, Version, [this](MemoryStream& content) {
        // LoadFromStream reads in this same order, so the two must change together. Items and
        // their marks are not saved.
        content.WriteLittleEndian(_unionCount);
        content.WriteLittleEndian(_sightHeight);
        content.WriteLittleEndian(_detector.TerrainLayer);
        content.WriteLittleEndian(_detector.SightStaticBlockLayer);
        content.WriteLittleEndian(_detector.SightBlockLayer);
        _staticBlockData.SaveToStream(content);
    });
}

void SightManager::LoadFromStream(MemoryStream& stream) {
    MapStream::Load(stream, Version, [this](MemoryStream& content) {
        _unionCount = MapStream::ReadCount(content);
        _sightHeight = MapStream::ReadFloat(content);
        _detector.TerrainLayer = content.ReadLittleEndian<int>();
        _detector.SightStaticBlockLayer = content.ReadLittleEndian<int>();
        _detector.SightBlockLayer = content.ReadLittleEndian<int>();
        _staticBlockData.LoadFromStream(content);

        // No record stands behind a union's grids, so only a limit keeps their memory in bounds.
        const std::int64_t cellCount = std::int64_t{GetXCount()} * GetYCount();
        if (_unionCount > MaxLoadedUnionCount ||
            _unionCount * cellCount > GridLayout::MaxCellCount) {
            throw InvalidDataException(
                Format("The sight map cannot have {0} unions.", _unionCount));
        }
        // Reached only after the limits hold, because this allocates two grids per union.
        AddUnions();
    });
}

std::shared_ptr<ISightManager> SightFactory::CreateSightManager() {
    // Shared ownership is required: UpdateSight and the item controllers call shared_from_this,
    // which throws without it.
    return std::make_shared<SightManager>();
}

} // namespace Wallkeep::AppCore
