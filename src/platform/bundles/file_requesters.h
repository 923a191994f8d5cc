#pragma once

#include <optional>

#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/web_requester.h"

namespace Wallkeep::Engine {
class WebRequest;
}

namespace Wallkeep::Bundles {

/// Streams an answer into a fresh temporary file, and never writes more than the bundle's size.
class FileGeneralRequester : public IWebRequester {
public:
    FileGeneralRequester();
    ~FileGeneralRequester() override;

    void Create(const std::string& url, const BundleInfo& bundleInfo,
                bool loadAssetBundleAfterDownloaded) override;
    void Update() override;
    void Abort() override;
    void IsNeedLoadAssetBundle(bool) override {}
    std::shared_ptr<AssetBundle> TryGetAssetBundle() override { return nullptr; }

protected:
    /// How much of an earlier attempt's file to keep.
    virtual std::uint64_t GetResumeOffset() const { return 0; }
    /// Called in every update once the file is complete, until the status changes.
    virtual void DoFileComplete() { Status = ERequestStatus::Success; }

    void Fail(std::string error);

    BundleInfo _bundle;

private:
    class FileHandler;

    void EndRequest();

    std::shared_ptr<FileHandler> _handler;
    std::unique_ptr<Engine::WebRequest> _request;
};

/// Asks only for what an earlier attempt has not brought.
class FileResumeRequest final : public FileGeneralRequester {
private:
    std::uint64_t GetResumeOffset() const override;
};

/// Also loads the file when that is wanted, which checks it on the way.
class AssetBundleWebRequester final : public FileGeneralRequester {
public:
    void IsNeedLoadAssetBundle(bool isNeeded) override { _isLoadNeeded = isNeeded; }
    std::shared_ptr<AssetBundle> TryGetAssetBundle() override;

private:
    void DoFileComplete() override;

    bool _isLoadNeeded = false;
    std::optional<BundleLoad> _load;
};

} // namespace Wallkeep::Bundles
