/*
 * Loads a text asset, waits for it on the calling thread, and returns a copy of its text.
 */
#include "sample/app/module/bundle_config_loader.h"

#include "base/checks.h"
#include "base/finally.h"
#include "launcher/resources/resource_loader.h"
#include "platform/engine/assets.h"

namespace Wallkeep::Sample {

std::optional<std::string> BundleConfigLoader::Load(std::string_view file) {
    const std::string address = "Config/" + std::string(file);
    std::shared_ptr<Engine::IAssetHandle> handle;
    try {
        handle = GameMain::ResourceLoader::Instance().Load<Engine::TextAsset>(address, 0);
    } catch (const KeyNotFoundException&) {
        // A missing file is an ordinary answer here, while other exceptions go on to the caller.
        return std::nullopt;
    }
    // This runs after the returned string has been built, so the text is copied while the asset is
    // still held. It also runs when a later line throws.
    const ScopeExit release([&] { handle->Release(); });
    handle->WaitForAsyncComplete();
    return std::string(
        Require(dynamic_cast<Engine::TextAsset*>(handle->GetAssetObject()), address).GetText());
}

} // namespace Wallkeep::Sample
