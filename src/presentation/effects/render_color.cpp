/*
 * Tints a list of renderers through a named property of their property blocks, without changing
 * their materials.
 */
#include "presentation/effects/render_color.h"

#include "platform/engine/scene_template.h"

namespace Wallkeep::Presentation {

void RenderColor::DescribeFields(FieldTable<RenderColor>& fields) {
    fields.Add("m_Renders", &RenderColor::_renders);
    fields.Add("m_Color", &RenderColor::_color);
    fields.Add("m_PropertyName", &RenderColor::_propertyName);
}

void RenderColor::SetColor(Color color) {
    _color = color;
    for (const auto& renderer : _renders) {
        // Read afresh for each renderer, so one material's alpha does not carry over to the next.
        // `_color` keeps the caller's alpha.
        color.A = renderer->Material.GetColor(_propertyName).A;
        renderer->PropertyBlock.Clear();
        renderer->PropertyBlock.SetColor(_propertyName, color);
    }
}

} // namespace Wallkeep::Presentation
