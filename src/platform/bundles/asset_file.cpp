#include "platform/bundles/asset_file.h"

#include <utility>

#include "base/exception.h"
#include "base/json.h"
#include "platform/engine/assets.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::Bundles {

AssetKind GetAssetKind(std::string_view path) {
    static constexpr std::pair<std::string_view, AssetKind> Extensions[] = {
        {".template", AssetKind::Template},
        {".scene", AssetKind::Scene},
        {".atlas", AssetKind::Atlas},
        {".clip", AssetKind::Clip},
    };
    for (const auto& [extension, kind] : Extensions) {
        if (path.ends_with(extension)) {
            return kind;
        }
    }
    return AssetKind::Text;
}

LoadedAsset::LoadedAsset(std::string_view path, AssetKind kind, ByteSpan content) {
    const std::string name = Engine::GetAssetFileName(path);
    const auto parse = [&] { return Json::Parse(AsText(content)); };
    switch (kind) {
        case AssetKind::Text:
            _plain = std::make_unique<Engine::TextAsset>(name, CopyBytes(content));
            break;
        case AssetKind::Template:
            _template = &Engine::SceneTemplate::Load(parse());
            if (_template->GetName().empty()) {
                _template->SetName(name);
            }
            break;
        case AssetKind::Atlas:
            _plain = std::make_unique<Engine::SpriteAtlas>(
                name, parse().At("Sprites").As<std::vector<Engine::SpriteAtlas::Entry>>());
            break;
        case AssetKind::Clip:
            _plain = std::make_unique<Engine::AudioClip>(name, parse().At("Length").As<float>());
            break;
        case AssetKind::Scene:
            throw InvalidDataException("A scene cannot be loaded as an asset.");
    }
}

LoadedAsset::~LoadedAsset() {
    if (_template) {
        Engine::Destroy(*_template);
    }
}

} // namespace Wallkeep::Bundles
