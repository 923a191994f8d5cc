#include "platform/engine/renderer.h"

#include <algorithm>

namespace Wallkeep::Engine {

namespace {

auto FindProperty(auto& values, std::string_view property) {
    return std::ranges::find_if(values, [&](const auto& value) { return value.first == property; });
}

} // namespace

void Material::DescribeFields(FieldTable<Material>& fields) {
    WALLKEEP_FIELD(fields, Colors);
    WALLKEEP_FIELD(fields, MainTextureScale);
    WALLKEEP_FIELD(fields, MainTextureOffset);
}

Color Material::GetColor(std::string_view property) const {
    const auto found = FindProperty(Colors, property);
    return found != Colors.end() ? found->second : Color::White;
}

void MaterialPropertyBlock::SetColor(std::string_view property, Color color) {
    if (const auto found = FindProperty(_colors, property); found != _colors.end()) {
        found->second = color;
    } else {
        _colors.emplace_back(property, color);
    }
}

std::optional<Color> MaterialPropertyBlock::FindColor(std::string_view property) const {
    const auto found = FindProperty(_colors, property);
    return found != _colors.end() ? std::optional(found->second) : std::nullopt;
}

void Renderer::DescribeFields(FieldTable<Renderer>& fields) {
    WALLKEEP_FIELD(fields, Material);
}

} // namespace Wallkeep::Engine
