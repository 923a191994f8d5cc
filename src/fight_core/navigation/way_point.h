#pragma once

#include <vector>

#include "fight_core/navigation/plot_info.h"

namespace Wallkeep::AppCore {

/// A corner of the graph that long paths follow, and the other way points that it sees.
class IWayPoint : public IStreamPersistAble {
public:
    virtual WayPointId GetId() const = 0;
    virtual Vector3 GetPosition() const = 0;
    virtual void SetPosition(Vector3 position) = 0;

    // The nearest free cell, as of the last vision map.
    virtual int GetNearX() const = 0;
    virtual int GetNearY() const = 0;
    virtual void SetNearX(int x) = 0;
    virtual void SetNearY(int y) = 0;

    virtual int GetVisionCount() const = 0;
    virtual WayPointId GetVisionWayPointId(int index) const = 0;
    /// -1 for a way point that it does not see.
    virtual int IndexOf(WayPointId id) const = 0;
    /// Also when the id is listed already.
    virtual void AddVisionWayPoint(WayPointId id) = 0;
    virtual void RemoveVisionWayPoint(WayPointId id) = 0;
    virtual void RemoveAllVisionWayPoint() = 0;
};

class WayPoint final : public IWayPoint {
public:
    explicit WayPoint(WayPointId id = 0) : _id(id) {}

    WayPointId GetId() const override { return _id; }
    Vector3 GetPosition() const override { return _position; }
    void SetPosition(Vector3 position) override { _position = position; }

    int GetNearX() const override { return _nearX; }
    int GetNearY() const override { return _nearY; }
    void SetNearX(int x) override { _nearX = x; }
    void SetNearY(int y) override { _nearY = y; }

    int GetVisionCount() const override { return static_cast<int>(_visionWayPoints.size()); }
    WayPointId GetVisionWayPointId(int index) const override;
    int IndexOf(WayPointId id) const override;
    void AddVisionWayPoint(WayPointId id) override { _visionWayPoints.push_back(id); }
    void RemoveVisionWayPoint(WayPointId id) override;
    void RemoveAllVisionWayPoint() override { _visionWayPoints.clear(); }

    void SaveToStream(MemoryStream& stream) const override;
    /// Appends to the way points that it sees.
    void LoadFromStream(MemoryStream& stream) override;

private:
    WayPointId _id;
    Vector3 _position;
    int _nearX = 0;
    int _nearY = 0;
    std::vector<WayPointId> _visionWayPoints;
};

} // namespace Wallkeep::AppCore
