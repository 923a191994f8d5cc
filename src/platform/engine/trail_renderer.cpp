#include "platform/engine/trail_renderer.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"

namespace Wallkeep::Engine {

void TrailRenderer::DescribeFields(FieldTable<TrailRenderer>& fields) {
    fields.Base<Renderer>();
    WALLKEEP_FIELD(fields, Seconds);
}

void TrailRenderer::DoLateUpdate() {
    const double now = FrameLoop::Instance().GetTime();
    std::erase_if(_points, [&](const Point& point) { return now - point.Time > Seconds; });
    const Vector3 position = GetTransform().GetPosition();
    if (_points.empty() || _points.back().Position != position) {
        _points.push_back({position, now});
    }
}

} // namespace Wallkeep::Engine
