#pragma once

#include "platform/engine/renderer.h"

namespace Wallkeep::Presentation {

/// On the root of a monster's view template, names the renderer that flashes and falls in. The
/// first child of that renderer's parent is taken for the monster's shadow. Without a renderer
/// the monster neither flashes nor falls in, and is shown otherwise as usual.
class MonsterSkinRender final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<MonsterSkinRender>& fields);

    Engine::Ref<Engine::Renderer> MonsterRender;
};

} // namespace Wallkeep::Presentation
