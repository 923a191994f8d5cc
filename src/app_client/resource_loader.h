#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "platform/engine/asset_handle.h"

namespace Wallkeep::AppClient {

using Engine::AssetType;
using Engine::IAssetHandle;

/// The client's one way into the asset system.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    /// Null when the load is refused. A higher priority loads sooner.
    virtual std::shared_ptr<IAssetHandle> Load(std::string_view assetPath, AssetType type,
                                               std::uint32_t priority) = 0;

    /// Where the asset comes from, as a message about its content names it: the file that holds
    /// it, say. By default the path itself.
    virtual std::string GetSourceName(std::string_view assetPath) const {
        return std::string(assetPath);
    }

    /// The paths of the templates that it holds, where it can list them, for the check of the
    /// names that content gives for templates; none where it cannot, and no name is then refused.
    virtual std::optional<std::vector<std::string>> GetTemplatePaths() const {
        return std::nullopt;
    }

    template <class T>
    std::shared_ptr<IAssetHandle> Load(std::string_view assetPath, std::uint32_t priority) {
        return Load(assetPath, AssetType::Of<T>(), priority);
    }

    /// Carries the bundle's name.
    Event<const std::string&> OnAssetBundleUnload;
};

namespace ResourceLoader {

/// Throws `NullReferenceException` until a loader is installed.
IResourceLoader& Instance();
/// The installed loader, or null.
IResourceLoader* Find();
/// The loader stays its caller's, who sets null before deleting it.
void SetInstance(IResourceLoader* loader);

} // namespace ResourceLoader

} // namespace Wallkeep::AppClient
