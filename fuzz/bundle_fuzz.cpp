// The input is a bundle file, a bundle's content, or one asset of each kind in a sound bundle.
#include <fstream>

#include "base/process_state.h"
#include "base/temp_folder.h"
#include "base/type_registry.h"
#include "fuzz/fuzzer.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/register_types.h"

namespace Wallkeep {
namespace {

using Bundles::AssetBundle;

constexpr const char* AssetPaths[] = {"a.txt", "a.template", "a.atlas", "a.clip"};

struct Services {
    Services() { Engine::RegisterTypes(TypeRegistry::Instance()); }

    TempFolder Folder;
};

void LoadAssets(const std::shared_ptr<AssetBundle>& bundle) {
    if (!bundle) {
        return;
    }
    for (const char* path : AssetPaths) {
        Accepts([&] { bundle->LoadAsset(path, Engine::AssetType::Of<Engine::Object>()); });
    }
}

} // namespace

void Fuzz(ByteSpan input) {
    const std::string path = ProcessWide<Services>::Get().Folder.PathOf("bundle");
    std::ofstream(path, std::ios::binary) << AsText(input);
    LoadAssets(AssetBundle::LoadFromFile(path));

    Accepts([&] { LoadAssets(AssetBundle::LoadFromContent(CopyBytes(input))); });

    std::vector<Bundles::PackedFile> files;
    for (const char* assetPath : AssetPaths) {
        files.push_back({assetPath, CopyBytes(input)});
    }
    LoadAssets(AssetBundle::LoadFromContent(AssetBundle::BuildContent("bundle", files)));

    // Destroyed templates go when the frame ends.
    Engine::FrameLoop::Instance().Step(0.0f);
}

} // namespace Wallkeep
