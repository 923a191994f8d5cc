#pragma once

#include "easy_asset/fwd.h"
#include "platform/bundles/bundle_cache.h"

namespace Wallkeep::EasyAsset {

/// Finds the cached bundles, then verifies them. Only the verification can fail it.
class InitializationOperation final : public AsyncOperation {
public:
    explicit InitializationOperation(std::shared_ptr<BundleCache> persistentManager)
        : _persistentManager(std::move(persistentManager)) {}

private:
    enum class ESteps { None, FindCacheFiles, VerifyCacheFiles, Done };

    void DoStart() override { _steps = ESteps::FindCacheFiles; }
    void DoUpdate() override;
    void DoAbort() override { _parts.AbortAll(); }

    void FindCacheFiles();
    void VerifyCacheFiles();

    std::shared_ptr<BundleCache> _persistentManager;
    ESteps _steps = ESteps::None;
    std::shared_ptr<Bundles::FindCacheFilesOperation> _find;
    std::shared_ptr<Bundles::VerifyCacheFilesOperation> _verify;
    Bundles::OperationScope _parts;
};

} // namespace Wallkeep::EasyAsset
