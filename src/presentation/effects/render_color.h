#pragma once

#include <string>
#include <vector>

#include "platform/engine/renderer.h"

namespace Wallkeep::Presentation {

/// Lets an effect be tinted by whoever plays it.
class RenderColor final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<RenderColor>& fields);

    Color GetColor() const { return _color; }
    /// Each renderer keeps the alpha of its material. The tint replaces its other overrides.
    void SetColor(Color color);

private:
    std::vector<Engine::Ref<Engine::Renderer>> _renders;
    Color _color;
    std::string _propertyName;
};

} // namespace Wallkeep::Presentation
