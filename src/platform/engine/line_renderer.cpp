/*
 * Edits the line's points and lists its fields after those of Renderer.
 */
#include "platform/engine/line_renderer.h"

#include <algorithm>

#include "base/checks.h"

namespace Wallkeep::Engine {

void LineRenderer::DescribeFields(FieldTable<LineRenderer>& fields) {
    fields.Base<Renderer>();
    WALLKEEP_FIELD(fields, StartWidth);
    WALLKEEP_FIELD(fields, EndWidth);
    fields.Add("Points", &LineRenderer::_points);
}

void LineRenderer::SetPointCount(int count) {
    // Clamped before the cast, since -1 would become a huge unsigned size. Shrinking drops points
    // from the end.
    _points.resize(static_cast<std::size_t>(std::max(count, 0)));
}

void LineRenderer::SetPoint(int index, Vector3 position) {
    At(_points, index) = position;
}

} // namespace Wallkeep::Engine
