#pragma once

#include "fight_core/navigation/plot_dynamic_block_shape.h"
#include "fight_core/navigation/plot_info_manager.h"

namespace Wallkeep::AppCore {

/// Counts, for each cell of the navigation grid, the objects that block it for now: ordinary ones,
/// and not-through ones that even a mover who ignores the former respects. A place outside the grid
/// is blocked. A shape is laid around the centre of its position's cell, and outside the grid it
/// covers nothing.
class IBlockManager {
public:
    using Shape = PlotDynamicBlockShape;

    virtual ~IBlockManager() = default;

    /// Follows the navigation grid, with every count 0.
    virtual void Init() = 0;
    virtual void Clear() = 0;

    virtual bool IsBlock(int x, int y, bool onlyStaticBlock) const = 0;
    virtual bool IsBlock(const IPlotInfo* plotInfo, bool onlyStaticBlock) const = 0;
    /// Along a row or a column, tests every cell but the last. Any other line is sampled, and only
    /// for static blocks.
    virtual bool HasBlock(Vector3 fromPos, Vector3 toPos, bool onlyStaticBlock) const = 0;

    // A removal without its addition makes the counts negative.
    virtual void AddDynamicBlock(Vector3 pos, Shape shape, Vector2 data) = 0;
    virtual void DecDynamicBlock(Vector3 pos, Shape shape, Vector2 data) = 0;
    virtual void AddNotThroughBlock(Vector3 pos, Shape shape, Vector2 data) = 0;
    virtual void DecNotThroughBlock(Vector3 pos, Shape shape, Vector2 data) = 0;

    /// Whether the shape at `blockCenter` would cover `pos`.
    virtual bool CheckBlock(Vector3 pos, Vector3 blockCenter, Shape shape, Vector2 data) const = 0;
    virtual bool CheckBlock(Vector3 pos) const = 0;
    /// Whether the shape at `pos` would cover a static block, or a dynamic one of that kind.
    virtual bool CheckBlock(Vector3 pos, Shape shape, Vector2 data, bool isNotThrough) const = 0;
    virtual bool CheckStaticBlock(Vector3 pos) const = 0;

    /// Both kinds together. Like the next, it throws outside the grid.
    virtual int GetDynamicCount(int x, int y) const = 0;
    virtual int GetNotThroughCount(int x, int y) const = 0;

    /// The position's cell, or in place of a blocked one the first free cell within `near` rings.
    virtual IPlotInfo* GetNearestPlotInfo(Vector3 position, bool includeBlock, int near) const = 0;
    /// A free position is put on the ground, and a blocked one becomes the centre of the nearest
    /// free cell. Without one it stays as it is, and `success` is false.
    virtual Vector3 GetNearestNonBlockPos(Vector3 position, bool& success, int near) const = 0;
    Vector3 GetNearestNonBlockPos(Vector3 position, int near) const {
        bool success = false;
        return GetNearestNonBlockPos(position, success, near);
    }

    /// Visits the position's cell and `near` rings around it. False when the visitor stopped it.
    virtual bool IteratorNear(PlotVisitor visit, Vector3 pos, int near,
                              bool includeBlock) const = 0;
};

class BlockManager final : public IBlockManager {
public:
    explicit BlockManager(INavigation& navigation) : _navigation(navigation) {}

    void Init() override;
    void Clear() override { _spaceGrid.Clear(); }

    bool IsBlock(int x, int y, bool onlyStaticBlock) const override;
    bool IsBlock(const IPlotInfo* plotInfo, bool onlyStaticBlock) const override;
    bool HasBlock(Vector3 fromPos, Vector3 toPos, bool onlyStaticBlock) const override;

    void AddDynamicBlock(Vector3 pos, Shape shape, Vector2 data) override;
    void DecDynamicBlock(Vector3 pos, Shape shape, Vector2 data) override;
    void AddNotThroughBlock(Vector3 pos, Shape shape, Vector2 data) override;
    void DecNotThroughBlock(Vector3 pos, Shape shape, Vector2 data) override;

    bool CheckBlock(Vector3 pos, Vector3 blockCenter, Shape shape, Vector2 data) const override;
    bool CheckBlock(Vector3 pos) const override;
    bool CheckBlock(Vector3 pos, Shape shape, Vector2 data, bool isNotThrough) const override;
    bool CheckStaticBlock(Vector3 pos) const override;

    int GetDynamicCount(int x, int y) const override;
    int GetNotThroughCount(int x, int y) const override;

    IPlotInfo* GetNearestPlotInfo(Vector3 position, bool includeBlock, int near) const override;
    using IBlockManager::GetNearestNonBlockPos;
    Vector3 GetNearestNonBlockPos(Vector3 position, bool& success, int near) const override;

    bool IteratorNear(PlotVisitor visit, Vector3 pos, int near, bool includeBlock) const override;

private:
    struct BlockCount {
        int NormalBlockCount = 0;
        int NotThroughCount = 0;
    };

    IPlotInfoManager& GetGrid() const;
    bool HasStaticBlockOnDiagonal(Vector3 fromPos, Vector3 toPos) const;
    /// Column by column. False when the visitor stopped it.
    bool ForeachCovered(Vector3 pos, Shape shape, Vector2 data, PlotVisitor visit) const;
    void ChangeCounts(Vector3 pos, Shape shape, Vector2 data, int BlockCount::*counter, int change);

    INavigation& _navigation;
    SpaceGrid<BlockCount> _spaceGrid;
};

} // namespace Wallkeep::AppCore
