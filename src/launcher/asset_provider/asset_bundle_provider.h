#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/date_time.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/engine/asset_handle.h"

namespace Wallkeep::GameMain {

/// The work of a request that has been started. It advances once in each engine frame.
class AssetBundleProviderRequestAsyncOperation {
public:
    AssetBundleProviderRequestAsyncOperation(const AssetBundleProviderRequestAsyncOperation&) =
        delete;
    virtual ~AssetBundleProviderRequestAsyncOperation() = default;

    bool IsDone() const { return _isDone; }
    /// From 0 to 1.
    virtual float GetProgress() const = 0;

    Engine::CompletionEvent<AssetBundleProviderRequestAsyncOperation> Completed{*this};

protected:
    AssetBundleProviderRequestAsyncOperation();

    /// Answers whether the work has ended.
    virtual bool DoStep() = 0;

private:
    void Step();

    bool _isDone = false;
    Subscription _stepping;
};

/// Brings one bundle, from the cache or from the content server. Main thread only.
class AssetBundleProviderRequest {
public:
    virtual ~AssetBundleProviderRequest() = default;

    /// The operation lives until the request is disposed or started again.
    virtual AssetBundleProviderRequestAsyncOperation& StartAsyncOperation() = 0;
    /// Null when the operation brought none.
    virtual std::shared_ptr<Bundles::AssetBundle> GetAssetBundle() = 0;
    virtual void Abort() {}
    /// Ends the work and lets go of what it holds, as the destructor does.
    virtual void Dispose() = 0;

    virtual bool IsReadFromLocal() const = 0;
    const std::string& GetUrl() const { return _url; }
    virtual std::uint64_t GetDownloadedBytes() const = 0;
    /// Empty when there is none.
    virtual std::string GetResponseHeader(std::string_view /*name*/) const { return {}; }

    virtual bool IsNetworkError() const { return false; }
    virtual bool IsHttpError() const { return false; }
    virtual bool IsDataError() const = 0;
    /// Empty unless the request has failed.
    virtual std::string GetError() const = 0;

    /// For how many milliseconds nothing may arrive. It is the caller who watches that.
    int Timeout;
    /// Limits of a request to the server, read when it starts: the most bytes of the bundle, and
    /// how long it may take in all. Zero is no limit.
    std::uint64_t MaxLength = 0;
    TimeSpan TimeLimit;

protected:
    AssetBundleProviderRequest(std::string url, int timeout)
        : Timeout(timeout), _url(std::move(url)) {}

private:
    std::string _url;
};

namespace AssetBundleProvider {

/// A request for the cached file of that hash, which never times out. Without such a file it
/// deletes the bundle's other versions and gives a request to the server, with a time-out of at
/// least 5000 ms; what that fetches enters the cache once it has passed its check.
///
/// Throws `ArgumentException` for an address or a hash that names no folder inside the cache, and
/// `IOException` when the other versions will not go.
std::unique_ptr<AssetBundleProviderRequest> CreateAssetBundleRequest(std::string_view cachedDir,
                                                                     const std::string& uri,
                                                                     std::string_view hash,
                                                                     std::uint32_t crc,
                                                                     int timeout);

/// The same for a caller who knows the bundle's name. The last segment of the address does not
/// tell a name that holds a slash.
std::unique_ptr<AssetBundleProviderRequest> CreateAssetBundleRequest(
    std::string_view cachedDir, std::string_view bundleName, const std::string& uri,
    std::string_view hash, std::uint32_t crc, int timeout);

} // namespace AssetBundleProvider

} // namespace Wallkeep::GameMain
