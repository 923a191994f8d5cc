#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector2.h"

namespace Wallkeep::Engine {

/// The shader values of a surface.
struct Material {
    static void DescribeFields(FieldTable<Material>& fields);

    /// White for a property that the material does not set.
    Color GetColor(std::string_view property) const;

    std::map<std::string, Color> Colors;
    Vector2 MainTextureScale = Vector2::One;
    Vector2 MainTextureOffset;
};

/// Shader values that override a material's, for one renderer.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view property, Color color);
    std::optional<Color> FindColor(std::string_view property) const;

private:
    std::vector<std::pair<std::string, Color>> _colors;
};

/// What every drawn component has.
class Renderer : public Component {
public:
    static void DescribeFields(FieldTable<Renderer>& fields);

    Engine::Material Material;
    MaterialPropertyBlock PropertyBlock;
};

class MeshRenderer final : public Renderer {};

} // namespace Wallkeep::Engine
