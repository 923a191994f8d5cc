#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app_client/resource_loader.h"
#include "platform/engine/fwd.h"

namespace Wallkeep {

/// Serves scene-object templates from JSON texts and ready-made assets, and refuses every other
/// path.
class InlineResourceLoader final : public AppClient::IResourceLoader {
public:
    /// Makes one the client's loader, registers the engine's and the client's components, and
    /// initialises the resource pool. It lives until the process state is reset.
    static InlineResourceLoader& Install();

    ~InlineResourceLoader() override;

    /// `json` is a `SceneTemplate` description. An empty text makes an asset whose load fails.
    void Add(std::string path, std::string json = "{}", std::string bundle = "bundle");
    void AddAsset(std::string path, std::shared_ptr<Engine::Object> asset);

    /// Leaves loads running until `CompleteLoads`; otherwise they are done when they start.
    void HoldLoads() { _holdsLoads = true; }
    void CompleteLoads();

    void UnloadBundle(const std::string& bundle) { OnAssetBundleUnload(bundle); }

    using IResourceLoader::Load;
    std::shared_ptr<AppClient::IAssetHandle> Load(std::string_view assetPath,
                                                  AppClient::AssetType type,
                                                  std::uint32_t priority) override;

    /// "load <path> <priority>" and "release <path>", in order.
    std::vector<std::string> Calls;

private:
    class Handle;

    struct Asset {
        std::string Json;
        std::string Bundle;
        std::shared_ptr<Engine::Object> ReadyMade;
    };

    std::map<std::string, Asset, std::less<>> _assets;
    std::vector<std::shared_ptr<Handle>> _running;
    bool _holdsLoads = false;
};

} // namespace Wallkeep
