/*
 * Makes download requesters by kind, and supplies the one that reads a bundle shipped with the
 * application. That one recompresses the file to LZ4 into the bundle's temporary data file, a step
 * for each update, and reports through the same status, progress and HTTP fields as a real
 * download. The factory also starts what it makes.
 */
#include "easy_asset/web_requesters.h"

#include "base/exception.h"
#include "base/numerics.h"
#include "platform/bundles/disk.h"
#include "platform/bundles/file_requesters.h"

namespace Wallkeep::EasyAsset {

namespace {

constexpr int StatusOk = 200;
constexpr int StatusNotFound = 404;

std::unique_ptr<IWebRequester> MakeRequester(WebRequesterType type) {
    switch (type) {
        case WebRequesterType::AssetBundleWebRequester:
            return std::make_unique<Bundles::AssetBundleWebRequester>();
        case WebRequesterType::FileGeneralRequester:
            return std::make_unique<Bundles::FileGeneralRequester>();
        case WebRequesterType::FileResumeRequest:
            return std::make_unique<Bundles::FileResumeRequest>();
        case WebRequesterType::StreamingAssetsRequester:
            return std::make_unique<StreamingAssetsRequest>();
        default:
            return nullptr;
    }
}

} // namespace

void StreamingAssetsRequest::Create(const std::string& url, const BundleInfo& bundleInfo, bool) {
    // A request serves one bundle: the status never returns to None here, so a second call throws.
    if (Status != ERequestStatus::None) {
        throw InvalidOperationException("Should never get here !");
    }
    _fileSize = bundleInfo.FileSize;
    const std::string target = bundleInfo.GetTempDataFilePath();
    // Whatever an earlier try left at the target is removed before the recompression is set up to
    // write there.
    Bundles::RemoveFile(target);
    _recompression.emplace(url, target, Bundles::Compression::Lz4);
    Status = ERequestStatus::InProgress;
}

void StreamingAssetsRequest::Update() {
    if (Status != ERequestStatus::InProgress) {
        return;
    }
    const bool isDone = _recompression->Step();
    DownloadProgress = _recompression->GetProgress();
    // An estimate from the expected size, not a count of bytes written: progress 0.25 of 1000
    // bytes gives 250. Double keeps whole bytes exact beyond 16,777,216, where a float no longer
    // can.
    const double bytes = double{DownloadProgress} * static_cast<double>(_fileSize);
    DownloadedBytes = static_cast<std::uint64_t>(TruncateToLong(Round(bytes)));
    if (!isDone) {
        return;
    }
    // No server answers, so the codes are filled in by hand. Every result but Success becomes 404,
    // and the result's name in the error text tells the causes apart.
    if (_recompression->GetResult() == Bundles::BundleResult::Success) {
        RequestHttpCode = StatusOk;
        Status = ERequestStatus::Success;
    } else {
        RequestHttpCode = StatusNotFound;
        RequestNetError = EnumName(_recompression->GetResult());
        Status = ERequestStatus::Error;
    }
}

void StreamingAssetsRequest::IsNeedLoadAssetBundle(bool) {
    throw NotImplementedException("A built-in bundle is loaded from the cache.");
}

std::shared_ptr<Bundles::AssetBundle> StreamingAssetsRequest::TryGetAssetBundle() {
    throw NotImplementedException("A built-in bundle is loaded from the cache.");
}

std::unique_ptr<IWebRequester> WebRequesterFactory::Create(WebRequesterType requesterType,
                                                           const std::string& requestURL,
                                                           const BundleInfo& bundleInfo,
                                                           bool loadAssetBundleAfterDownloaded) {
    // The requester comes back already created, so a caller must not call its Create again. A kind
    // without a requester skips the start and yields null.
    auto requester = MakeRequester(requesterType);
    if (requester) {
        requester->Create(requestURL, bundleInfo, loadAssetBundleAfterDownloaded);
    }
    return requester;
}

} // namespace Wallkeep::EasyAsset
