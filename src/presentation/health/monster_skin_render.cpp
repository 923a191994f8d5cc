/*
 * Binds the template's `m_MonsterRender` field to the renderer that `MonsterHealth` reads once the
 * view is ready.
 */
#include "presentation/health/monster_skin_render.h"

#include "platform/engine/scene_template.h"

namespace Wallkeep::Presentation {

void MonsterSkinRender::DescribeFields(FieldTable<MonsterSkinRender>& fields) {
    fields.Add("m_MonsterRender", &MonsterSkinRender::MonsterRender);
}

} // namespace Wallkeep::Presentation
