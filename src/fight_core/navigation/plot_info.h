#pragma once

#include <cstdint>
#include <vector>

#include "common/text/stream_persist_able.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// Way points are numbered from 1.
using WayPointId = std::uint16_t;

/// One cell of the navigation grid.
class IPlotInfo : public IStreamPersistAble {
public:
    /// Free for a game to use, and not saved.
    int Union = -1;

    /// From 1, column by column.
    virtual int GetId() const = 0;
    /// The centre, at the height of the ground.
    virtual Vector3 GetPosition() const = 0;
    virtual int GetPlotType() const = 0;
    virtual int GetX() const = 0;
    virtual int GetY() const = 0;
    virtual bool IsStaticBlock() const = 0;
    virtual std::vector<WayPointId>& GetNearestWayPointIndexes() = 0;
    /// Whether the cell lists no way point.
    virtual bool IsUnarrived() const = 0;

    int CompareTo(const IPlotInfo& other) const {
        return (GetId() > other.GetId()) - (GetId() < other.GetId());
    }
};

class PlotInfo final : public IPlotInfo {
public:
    /// The bytes of a saved cell that lists no way point.
    static constexpr std::size_t MinRecordSize = 33;

    PlotInfo() = default;
    PlotInfo(int id, Vector3 position, bool block, int plotType, int x, int y)
        : _id(id), _position(position), _block(block), _plotType(plotType), _x(x), _y(y) {}

    int GetId() const override { return _id; }
    Vector3 GetPosition() const override { return _position; }
    int GetPlotType() const override { return _plotType; }
    int GetX() const override { return _x; }
    int GetY() const override { return _y; }
    bool IsStaticBlock() const override { return _block; }
    std::vector<WayPointId>& GetNearestWayPointIndexes() override {
        return _nearestWayPointIndexes;
    }
    bool IsUnarrived() const override { return _nearestWayPointIndexes.empty(); }

    void SaveToStream(MemoryStream& stream) const override;
    void LoadFromStream(MemoryStream& stream) override;

private:
    int _id = 0;
    Vector3 _position;
    bool _block = false;
    int _plotType = 0;
    int _x = 0;
    int _y = 0;
    std::vector<WayPointId> _nearestWayPointIndexes;
};

/// Orders cells by id.
struct PlotInfoComparer {
    bool operator()(const IPlotInfo* x, const IPlotInfo* y) const { return x->CompareTo(*y) < 0; }
};

struct PlotInfoEqualityComparer {
    static bool Equals(const IPlotInfo* x, const IPlotInfo* y) { return x->GetId() == y->GetId(); }
    static std::int32_t GetHashCode(const IPlotInfo* plot) { return plot->GetId(); }
};

} // namespace Wallkeep::AppCore
