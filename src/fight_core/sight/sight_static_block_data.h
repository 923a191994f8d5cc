#pragma once

#include "common/text/stream_persist_able.h"
#include "fight_core/grids/space_grid.h"
#include "fight_core/sight/sight_detector.h"

namespace Wallkeep::AppCore {

/// One square of ground.
class ISightStaticBlockItem : public IStreamPersistAble {
public:
    /// At the height of the ground, or of the wall's top.
    virtual Vector3 GetCenterPos() const = 0;
    virtual Point2 GetIndex() const = 0;
    virtual bool IsStaticBlock() const = 0;
    virtual void SetStaticBlock(bool staticBlock) = 0;
};

class SightStaticBlockItem final : public ISightStaticBlockItem {
public:
    /// The bytes of a saved item, which leaves out its index.
    static constexpr std::size_t RecordSize = 13;

    explicit SightStaticBlockItem(Point2 index = {}, Vector3 centerPos = {},
                                  bool staticBlock = false)
        : _index(index), _centerPos(centerPos), _staticBlock(staticBlock) {}

    Vector3 GetCenterPos() const override { return _centerPos; }
    Point2 GetIndex() const override { return _index; }
    bool IsStaticBlock() const override { return _staticBlock; }
    void SetStaticBlock(bool staticBlock) override { _staticBlock = staticBlock; }

    void SaveToStream(MemoryStream& stream) const override;
    void LoadFromStream(MemoryStream& stream) override;

private:
    Point2 _index;
    Vector3 _centerPos;
    bool _staticBlock;
};

/// The heights and walls of the battle ground, probed once.
class ISightStaticBlockData : public IStreamPersistAble {
public:
    virtual int GetXCount() const = 0;
    virtual int GetYCount() const = 0;
    virtual const Vector2& GetMin() const = 0;
    virtual const Vector2& GetMax() const = 0;
    virtual const Vector2& GetStep() const = 0;

    /// `Clear` does not take it back.
    virtual bool IsGenerated() const = 0;
    virtual void GenSightInfo(Vector2 min, Vector2 max, Vector2 step,
                              const ISightDetector& detector) = 0;
    virtual void Clear() = 0;

    /// Null outside the grid.
    virtual ISightStaticBlockItem* GetStaticBlockItem(Point2 cellIndex) = 0;
    /// The nearest for a position outside the grid; null only when there is no cell.
    virtual ISightStaticBlockItem* GetStaticBlockItem(Vector3 pos) = 0;
};

class SightStaticBlockData final : public ISightStaticBlockData {
public:
    int GetXCount() const override { return _spaceGrid.GetXCount(); }
    int GetYCount() const override { return _spaceGrid.GetYCount(); }
    const Vector2& GetMin() const override { return _spaceGrid.GetMin(); }
    const Vector2& GetMax() const override { return _spaceGrid.GetMax(); }
    const Vector2& GetStep() const override { return _spaceGrid.GetStep(); }

    bool IsGenerated() const override { return _generated; }
    void GenSightInfo(Vector2 min, Vector2 max, Vector2 step,
                      const ISightDetector& detector) override;
    void Clear() override { _spaceGrid.Clear(); }

    SightStaticBlockItem* GetStaticBlockItem(Point2 cellIndex) override;
    SightStaticBlockItem* GetStaticBlockItem(Vector3 pos) override;

    void SaveToStream(MemoryStream& stream) const override;
    void LoadFromStream(MemoryStream& stream) override;

private:
    SpaceGrid<SightStaticBlockItem> _spaceGrid;
    bool _generated = false;
};

} // namespace Wallkeep::AppCore
