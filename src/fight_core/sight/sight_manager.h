#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/event.h"
#include "base/function_ref.h"
#include "common/timers/logic_coroutine.h"
#include "fight_core/grids/int_grid.h"
#include "fight_core/sight/sight_static_block_data.h"

namespace Wallkeep::AppCore {

class SightItemController;

/// The fog of war: which cells of the ground each union sees. Sight spreads from an item's cell,
/// ring by ring, and is cut by walls and by higher ground. Logic thread only. A `shared_ptr` must
/// own it, since its updater and its items keep it alive.
///
/// Its settings and terrain are saved as one GZip stream, to be loaded into a new or cleared
/// manager. Loading ignores another version, and throws `InvalidDataException` for damage.
class ISightManager : public IStreamPersistAble,
                      public std::enable_shared_from_this<ISightManager> {
public:
    using ItemVisitor = FunctionRef<bool(int unionId, SightItemController&)>;

    static constexpr int NoLockUnion = -1;

    /// With the union count. Loading does not raise it.
    Event<ISightManager&, int> OnAfterGenerated;
    Event<ISightManager&> OnBeforeClear;
    Event<ISightManager&> OnAllOpenChanged;
    Event<ISightManager&, int, SightItemController&> OnAfterAddSightItemController;
    Event<ISightManager&, int, SightItemController&> OnBeforeRemoveSightItemController;
    /// After a pass that marked an item, and when a union loses its last one.
    Event<ISightManager&> OnAfterSightUpdated;

    virtual int GetXCount() const = 0;
    virtual int GetYCount() const = 0;
    virtual const Vector2& GetMin() const = 0;
    virtual const Vector2& GetMax() const = 0;
    virtual const Vector2& GetStep() const = 0;
    virtual ISightStaticBlockData& GetSightStaticBlockData() = 0;
    virtual ISightDetector& GetDetector() = 0;

    /// Starts afresh, and probes the terrain.
    virtual void GenSightInfo(int unionCount, Vector2 min, Vector2 max, Vector2 step) = 0;
    virtual bool IsGenerated() const = 0;
    virtual int GetUnionCount() const = 0;
    /// Stops the updater, and drops the terrain, the marks and the items.
    virtual void Clear() = 0;

    /// Shows everything to everyone. What it uncovers stays uncovered after closing.
    virtual void OpenAll(bool open) = 0;
    virtual bool IsAllOpen() const = 0;

    /// How far above the viewer's ground a cell may stand and still be seen.
    virtual void SetSightHeight(float height) = 0;
    virtual float GetSightHeight() const = 0;

    virtual bool IsVisible(int unionId, Vector3 pos) const = 0;
    virtual bool IsVisible(int unionId, Point2 cell) const = 0;

    /// Marks the moving items again and again until it is stopped. It waits for the next frame
    /// after each union, and after every `maxItemCountPerFrame` + 1 items.
    virtual LogicRoutine UpdateSight(int maxItemCountPerFrame) = 0;
    virtual void StopUpdateSight() = 0;

    // These ignore an unknown union, and an object that is there already, or is not.
    virtual void AddItemController(int unionId, SightItemController& itemController) = 0;
    virtual void RemoveItemController(int unionId, SightItemController& itemController) = 0;
    /// In ascending object id. False when the visitor stopped it.
    virtual bool Iterator(int unionId, ItemVisitor visit) const = 0;

    /// While one is set, only that union's items are marked.
    virtual int GetLockUnion() const = 0;
    virtual void SetLockUnion(int lockUnion) = 0;
};

class SightManager final : public ISightManager {
public:
    static constexpr int Version = 2;

    int GetXCount() const override { return _staticBlockData.GetXCount(); }
    int GetYCount() const override { return _staticBlockData.GetYCount(); }
    const Vector2& GetMin() const override { return _staticBlockData.GetMin(); }
    const Vector2& GetMax() const override { return _staticBlockData.GetMax(); }
    const Vector2& GetStep() const override { return _staticBlockData.GetStep(); }
    ISightStaticBlockData& GetSightStaticBlockData() override { return _staticBlockData; }
    ISightDetector& GetDetector() override { return _detector; }

    void GenSightInfo(int unionCount, Vector2 min, Vector2 max, Vector2 step) override;
    bool IsGenerated() const override { return _staticBlockData.IsGenerated(); }
    int GetUnionCount() const override { return _unionCount; }
    void Clear() override;

    void OpenAll(bool open) override;
    bool IsAllOpen() const override { return _allOpen; }
    void SetSightHeight(float height) override { _sightHeight = height; }
    float GetSightHeight() const override { return _sightHeight; }

    bool IsVisible(int unionId, Vector3 pos) const override;
    bool IsVisible(int unionId, Point2 cell) const override;

    LogicRoutine UpdateSight(int maxItemCountPerFrame) override;
    void StopUpdateSight() override { _startedUpdateSight = false; }

    void AddItemController(int unionId, SightItemController& itemController) override;
    void RemoveItemController(int unionId, SightItemController& itemController) override;
    bool Iterator(int unionId, ItemVisitor visit) const override;

    int GetLockUnion() const override { return _lockUnion; }
    void SetLockUnion(int lockUnion) override { _lockUnion = lockUnion; }

    void SaveToStream(MemoryStream& stream) const override;
    void LoadFromStream(MemoryStream& stream) override;

private:
    struct SightItem {
        SightItemController* ItemController = nullptr;
        /// Where a fixed item marked the fixed grid, which is what its removal takes back: by then
        /// it may have moved, changed its radius, or lost the lock.
        std::vector<Point2> FixedCells;
    };

    /// Each cell of a grid counts the items that see it.
    struct UnionSight {
        std::map<std::int64_t, SightItem> Items;
        IntGrid DynamicGrid;
        IntGrid FixedGrid;
    };

    bool HasUnion(int unionId) const { return unionId >= 0 && unionId < std::ssize(_unions); }
    /// A load can leave more or fewer unions than the count says.
    bool IsCounted(int unionId) const { return HasUnion(unionId) && unionId < _unionCount; }
    bool PassesLock(int unionId) const { return _lockUnion < 0 || _lockUnion == unionId; }
    IntGrid MakeGrid() const;
    void AddUnions();
    /// The item after `lastId`, which it updates, so a walk survives any change; null at the end.
    SightItemController* GetNextItem(int unionId, std::optional<std::int64_t>& lastId) const;

    LogicRoutine RunUpdater(std::shared_ptr<ISightManager> keepAlive, int maxItemCountPerFrame);
    LogicRoutine RunPass(IntGrid& backGrid, int maxItemCountPerFrame);

    /// Adds one to each cell that the item sees, and notes those cells in `markedCells` if given.
    void SetSight(int unionId, IntGrid& grid, const SightItemController& item,
                  std::vector<Point2>* markedCells = nullptr);
    bool IsInLineOfSight(const IntGrid& grid, const SightStaticBlockItem& checked,
                         const SightStaticBlockItem& center);

    SightStaticBlockData _staticBlockData;
    SightDetector _detector;
    std::vector<UnionSight> _unions;
    int _unionCount = 0;
    float _sightHeight = 0.0f;
    int _lockUnion = NoLockUnion;
    bool _allOpen = false;
    bool _startedUpdateSight = false;
};

namespace SightFactory {

std::shared_ptr<ISightManager> CreateSightManager();

} // namespace SightFactory

} // namespace Wallkeep::AppCore
