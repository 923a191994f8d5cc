#pragma once

#include <vector>

#include "platform/engine/renderer.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::Engine {

/// A streak through the places where its object has lately been. It outlasts a deactivation.
class TrailRenderer final : public Renderer {
public:
    struct Point {
        Vector3 Position;
        double Time = 0.0;
    };

    static void DescribeFields(FieldTable<TrailRenderer>& fields);

    /// Oldest first.
    const std::vector<Point>& GetPoints() const { return _points; }
    void Clear() { _points.clear(); }

    /// How long a point stays.
    float Seconds = 5.0f;

protected:
    void DoLateUpdate() override;

private:
    std::vector<Point> _points;
};

} // namespace Wallkeep::Engine
