#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/bytes.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::Bundles {

/// What a content file holds, which its extension tells. All but `Text` are JSON.
enum class AssetKind : std::uint8_t {
    /// Any other extension: an `Engine::TextAsset`.
    Text,
    /// ".template": see `Engine::SceneTemplate`.
    Template,
    /// ".scene": see `Engine::SceneSource`.
    Scene,
    /// ".atlas": {"Sprites": [{"Name": "Coin", "Rect": {"width": 32, "height": 32}}]}
    Atlas,
    /// ".clip": {"Length": 1.5}
    Clip,
};

AssetKind GetAssetKind(std::string_view path);

/// Owns the asset made from a content file.
class LoadedAsset {
public:
    /// Throws `InvalidDataException` for a bad description, and for a scene, which is no asset.
    LoadedAsset(std::string_view path, AssetKind kind, ByteSpan content);
    ~LoadedAsset();

    /// Null once somebody has destroyed the template.
    Engine::Object* Get() const { return _plain ? _plain.get() : _template.Get(); }

private:
    std::unique_ptr<Engine::Object> _plain;
    Engine::Ref<Engine::SceneObject> _template;
};

} // namespace Wallkeep::Bundles
