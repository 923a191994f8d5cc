#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector2.h"

namespace Wallkeep::Engine {

/// The shader values of a surface. Two with the same name and values are the same material.
struct Material {
    static void DescribeFields(FieldTable<Material>& fields);

    /// White for a property that the material does not set.
    Color GetColor(std::string_view property) const;

    bool operator==(const Material&) const = default;

    std::string Name;
    std::map<std::string, Color> Colors;
    Vector2 MainTextureScale = Vector2::One;
    Vector2 MainTextureOffset;
};

/// Shader values that override a material's, for one renderer.
class MaterialPropertyBlock {
public:
    void SetColor(std::string_view property, Color color);
    std::optional<Color> FindColor(std::string_view property) const;

    void SetFloat(std::string_view property, float value);
    std::optional<float> FindFloat(std::string_view property) const;

    /// One value for each instance of an instanced draw.
    void SetFloatArray(std::string_view property, std::span<const float> values);
    /// Empty for a property that is not set.
    std::span<const float> GetFloatArray(std::string_view property) const;

    void Clear();

private:
    template <class Value>
    using Table = std::vector<std::pair<std::string, Value>>;

    Table<Color> _colors;
    Table<float> _floats;
    Table<std::vector<float>> _floatArrays;
};

/// What every drawn component has.
class Renderer : public Component {
public:
    static void DescribeFields(FieldTable<Renderer>& fields);

    int GetMaterialCount() const { return 1 + static_cast<int>(FurtherMaterials.size()); }
    /// The overrides of one material slot. Throws `ArgumentOutOfRangeException` for a slot that the
    /// renderer does not have.
    MaterialPropertyBlock& GetSlotPropertyBlock(int slot);

    /// The material of the first slot, and those of the others.
    Engine::Material Material;
    std::vector<Engine::Material> FurtherMaterials;
    /// Holds for every slot.
    MaterialPropertyBlock PropertyBlock;

private:
    std::vector<MaterialPropertyBlock> _slotBlocks;
};

class MeshRenderer final : public Renderer {};

/// A sprite that is stretched to a size.
class SpriteRenderer final : public Renderer {
public:
    static void DescribeFields(FieldTable<SpriteRenderer>& fields);

    Vector2 Size = Vector2::One;
};

/// A text that stands in the world, laid out in the `RectTransform` of its object.
class TextMesh final : public Renderer {
public:
    static void DescribeFields(FieldTable<TextMesh>& fields);

    std::string Content;
};

} // namespace Wallkeep::Engine
