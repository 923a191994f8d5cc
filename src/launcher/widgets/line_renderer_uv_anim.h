#pragma once

#include "platform/engine/renderer.h"

namespace Wallkeep::GameMain {

/// Plays a sprite sheet on its object's renderer: left to right, top to bottom, and over again.
class LineRendererUVAnim final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<LineRendererUVAnim>& fields);

protected:
    void DoStart() override;
    void DoUpdate() override;

private:
    int _fps = 0;
    int _column = 1;
    int _row = 1;

    /// Null unless the start went well.
    Engine::Ref<Engine::Renderer> _renderer;
    Vector2 _size;
};

} // namespace Wallkeep::GameMain
