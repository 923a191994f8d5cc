#pragma once

#include <vector>

#include "platform/engine/renderer.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::Engine {

/// A line through points of the world.
class LineRenderer final : public Renderer {
public:
    static void DescribeFields(FieldTable<LineRenderer>& fields);

    const std::vector<Vector3>& GetPoints() const { return _points; }
    /// Added points lie at the origin. A negative count means none.
    void SetPointCount(int count);
    /// Throws `ArgumentOutOfRangeException` for a point that the line does not have.
    void SetPoint(int index, Vector3 position);

    float StartWidth = 1.0f;
    float EndWidth = 1.0f;

private:
    std::vector<Vector3> _points;
};

} // namespace Wallkeep::Engine
