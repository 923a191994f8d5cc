#pragma once

#include "platform/engine/renderer.h"

namespace Wallkeep::Presentation {

/// On the root of a monster's view template, names the renderer that flashes and falls in. The
/// first child of that renderer's parent is taken for the monster's shadow.
class MonsterSkinRender final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<MonsterSkinRender>& fields);

    Engine::Ref<Engine::Renderer> MonsterRender;
};

} // namespace Wallkeep::Presentation
