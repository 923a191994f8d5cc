#include "presentation/health/monster_skin_render.h"

#include "platform/engine/scene_template.h"

namespace Wallkeep::Presentation {

void MonsterSkinRender::DescribeFields(FieldTable<MonsterSkinRender>& fields) {
    fields.Add("m_MonsterRender", &MonsterSkinRender::MonsterRender)
        .With(Engine::NeededField{"the renderer of the monster's body"});
}

} // namespace Wallkeep::Presentation
