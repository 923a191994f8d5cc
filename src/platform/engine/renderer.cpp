/*
 * Stores shader values by property name, both in materials and in the blocks that override them,
 * and describes the fields of the drawn components. Lookups share a few helpers that search
 * linearly over name and value pairs, which lets them serve the material's map and the blocks'
 * vectors alike.
 */
#include "platform/engine/renderer.h"

#include <algorithm>

namespace Wallkeep::Engine {

namespace {

auto FindProperty(auto& values, std::string_view property) {
    return std::ranges::find_if(values, [&](const auto& value) { return value.first == property; });
}

// The reference lasts only until the next property is added, since growth may move the entries.
auto& GetOrAddValue(auto& values, std::string_view property) {
    const auto found = FindProperty(values, property);
    if (found != values.end()) {
        return found->second;
    }
    values.emplace_back().first = property;
    return values.back().second;
}

// Returns a copy, so the result outlives later changes to the table.
auto FindValue(const auto& values, std::string_view property) {
    const auto found = FindProperty(values, property);
    return found != values.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace

void Material::DescribeFields(FieldTable<Material>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Colors);
    WALLKEEP_FIELD(fields, MainTextureScale);
    WALLKEEP_FIELD(fields, MainTextureOffset);
}

Color Material::GetColor(std::string_view property) const {
    return FindValue(Colors, property).value_or(Color::White);
}

void MaterialPropertyBlock::SetColor(std::string_view property, Color color) {
    GetOrAddValue(_colors, property) = color;
}

std::optional<Color> MaterialPropertyBlock::FindColor(std::string_view property) const {
    return FindValue(_colors, property);
}

void MaterialPropertyBlock::SetFloat(std::string_view property, float value) {
    GetOrAddValue(_floats, property) = value;
}

std::optional<float> MaterialPropertyBlock::FindFloat(std::string_view property) const {
    return FindValue(_floats, property);
}

void MaterialPropertyBlock::SetFloatArray(std::string_view property,
                                          std::span<const float> values) {
    GetOrAddValue(_floatArrays, property).assign(values.begin(), values.end());
}

std::span<const float> MaterialPropertyBlock::GetFloatArray(std::string_view property) const {
    const auto found = FindProperty(_floatArrays, property);
    // The span views the block's own storage: use it before that property is set again or the
    // block is cleared.
    return found != _floatArrays.end() ? std::span(found->second) : std::span<const float>();
}

void MaterialPropertyBlock::Clear() {
    _colors.clear();
    _floats.clear();
    _floatArrays.clear();
}

void Renderer::DescribeFields(FieldTable<Renderer>& fields) {
    WALLKEEP_FIELD(fields, Material);
    WALLKEEP_FIELD(fields, FurtherMaterials);
}

MaterialPropertyBlock& Renderer::GetSlotPropertyBlock(int slot) {
    // Materials can be added or removed freely, so the blocks are matched to their number on each
    // call. Two further materials give slots 0 to 2; shrinking the list drops the overrides of the
    // removed slots.
    _slotBlocks.resize(GetMaterialCount());
    return At(_slotBlocks, slot);
}

void SpriteRenderer::DescribeFields(FieldTable<SpriteRenderer>& fields) {
    // Brings in the material fields, which the sprite would otherwise lack in its own table.
    fields.Base<Renderer>();
    WALLKEEP_FIELD(fields, Size);
}

void TextMesh::DescribeFields(FieldTable<TextMesh>& fields) {
    fields.Base<Renderer>();
    WALLKEEP_FIELD(fields, Content);
}

} // namespace Wallkeep::Engine
