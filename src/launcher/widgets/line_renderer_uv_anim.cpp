/*
 * Moves a material's texture window over a grid of cells by the clock. `DoStart` scales the window
 * to one cell, and `DoUpdate` works out the current cell afresh from the frame loop's time, so a
 * slow frame skips cells instead of delaying the animation.
 */
#include "launcher/widgets/line_renderer_uv_anim.h"

#include <cstdint>

#include "base/exception.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::GameMain {

void LineRendererUVAnim::DescribeFields(FieldTable<LineRendererUVAnim>& fields) {
    fields.Add("fps", &LineRendererUVAnim::_fps);
    fields.Add("column", &LineRendererUVAnim::_column);
    fields.Add("row", &LineRendererUVAnim::_row);
}

void LineRendererUVAnim::DoStart() {
    // Both values are divisors here and in `DoUpdate`. Throwing before `_renderer` is set also
    // keeps `DoUpdate` idle.
    if (_column < 1 || _row < 1) {
        throw ArgumentOutOfRangeException("A sprite sheet needs at least one column and one row.");
    }
    _size = {1.0f / static_cast<float>(_column), 1.0f / static_cast<float>(_row)};
    _renderer = GetSceneObject().GetComponent<Engine::Renderer>();
    _renderer->Material.MainTextureScale = _size;
}

void LineRendererUVAnim::DoUpdate() {
    if (!_renderer) {
        return;
    }
    const std::int64_t index = TruncateToLong(Engine::FrameLoop::Instance().GetTime() * _fps);
    const auto column = static_cast<float>(index % _column);
    const auto row = static_cast<float>(index / _column % _row);
    // Rows count from the top but the offset from the bottom. With 4 columns and 2 rows, index 5
    // is column 1, row 1, giving (0.25, 0); index 1 gives (0.25, 0.5).
    const Vector2 offset(_size.X * column, 1.0f - _size.Y - _size.Y * row);
    Engine::Log::Info(offset.ToString());
    _renderer->Material.MainTextureOffset = offset;
}

} // namespace Wallkeep::GameMain
