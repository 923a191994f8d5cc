#include "platform/bundles/download_manager.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "base/format.h"
#include "platform/bundles/bundle_cache.h"
#include "platform/bundles/disk.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::Bundles {

namespace {

double GetRealTime() {
    return Engine::FrameLoop::Instance().GetTime(Engine::Clock::Real);
}

} // namespace

TimeSpan DownloadLimits::GetTryTime(std::int64_t fileSize) const {
    if (SlowestSpeed <= 0) {
        return {};
    }
    return LeastTryTime + TimeSpan::FromSeconds(std::max<std::int64_t>(fileSize, 0) / SlowestSpeed);
}

Downloader::Downloader(BundleInfo bundle, DownloadLimits limits, RequesterFactory factory,
                       bool resumes, bool wantsBundle)
    : _bundle(std::move(bundle)),
      _tempPath(_bundle.GetTempDataFilePath()),
      _limits(limits),
      _factory(factory),
      _resumes(resumes),
      _wantsBundle(wantsBundle) {}

void Downloader::Update() {
    try {
        if (_step == Step::Waiting && GetRealTime() >= _nextTryAt) {
            StartTry();
        }
        if (_step == Step::Fetching) {
            Fetch();
        }
        if (_step == Step::Checking) {
            Check();
        }
    } catch (const Exception& failure) {
        FailTry(failure.GetMessage());
    }
}

void Downloader::Abort() {
    if (!IsDone()) {
        if (_requester) {
            _requester->Abort();
        }
        FailTry("The download was aborted.", _resumes);
        _step = Step::Failed;
    }
}

WebRequesterType Downloader::ChooseRequester() const {
    if (IsTryingBuiltInCopy()) {
        return WebRequesterType::StreamingAssetsRequester;
    }
    if (_resumes) {
        return WebRequesterType::FileResumeRequest;
    }
    return _wantsBundle ? WebRequesterType::AssetBundleWebRequester
                        : WebRequesterType::FileGeneralRequester;
}

void Downloader::StartTry() {
    if (_bundle.Cache->IsCached(_bundle)) {
        _step = Step::Succeeded;
        return;
    }
    if (!IsTryingBuiltInCopy()) {
        _pauseSeconds = _pauseSeconds == 0.0 ? FirstPauseSeconds : 2.0 * _pauseSeconds;
        _nextTryAt = GetRealTime() + _pauseSeconds;
    }
    const std::string& source =
        IsTryingBuiltInCopy() ? *_bundle.StreamingAssetPath : _bundle.RemoteURL;
    _requester = _factory(ChooseRequester(), source, _bundle, _wantsBundle);
    _silence.Restart();
    _stallMark = _requester->DownloadedBytes;
    _tryAge.Restart();
    _step = Step::Fetching;
}

void Downloader::Fetch() {
    _requester->Update();
    _downloadedBytes = _requester->DownloadedBytes;
    // A whole file in answer to a range begins again from 0, and its bytes count from there.
    if (_downloadedBytes < _stallMark ||
        _downloadedBytes >= _stallMark + std::max<std::uint64_t>(_limits.StallBytes, 1)) {
        _stallMark = _downloadedBytes;
        _silence.Restart();
    }
    if (_requester->Status == ERequestStatus::Success) {
        StartCheck();
    } else if (_requester->Status == ERequestStatus::Error) {
        FailTry(_requester->RequestNetError, _resumes);
    } else if (_limits.Timeout > TimeSpan() && _silence.GetElapsed() >= _limits.Timeout) {
        _requester->Abort();
        const double seconds = _limits.Timeout.GetTotalSeconds();
        FailTry(_limits.StallBytes > 1
                    ? Format("The download stalled: fewer than {0} bytes came in {1} s.",
                             _limits.StallBytes, seconds)
                    : Format("The download stalled: nothing came for {0} s.", seconds),
                _resumes);
    } else if (const TimeSpan limit = _limits.GetTryTime(_bundle.FileSize);
               limit > TimeSpan() && _tryAge.GetElapsed() >= limit) {
        _requester->Abort();
        FailTry(Format("The download took longer than {0} s.", limit.GetTotalSeconds()), _resumes);
    }
}

void Downloader::StartCheck() {
    // A built-in copy has been recompressed, so only its CRC is sure to be the same.
    if (!IsTryingBuiltInCopy()) {
        const std::uint64_t size = GetFileSize(_tempPath).value_or(0);
        if (std::cmp_not_equal(size, _bundle.FileSize)) {
            FailTry(Format("The file has {0} bytes instead of {1}.", size, _bundle.FileSize));
            return;
        }
        _loadedBundle = _requester->TryGetAssetBundle();
    }
    _requester.reset();
    _scan.emplace(_tempPath, _bundle.EngineCRC);
    _step = Step::Checking;
}

void Downloader::Check() {
    if (!_scan->Step()) {
        return;
    }
    if (_scan->GetResult() != BundleResult::Success) {
        FailTry(EnumName(_scan->GetResult()));
        return;
    }
    _bundle.Cache->Commit(_bundle);
    _step = Step::Succeeded;
}

void Downloader::FailTry(std::string error, bool keepsPartialFile) {
    _requester.reset();
    _scan.reset();
    _loadedBundle.reset();
    if (!keepsPartialFile) {
        RemoveFile(_tempPath);
    }
    _lastError = std::move(error);
    _step = ++_failedTries < _limits.Tries ? Step::Waiting : Step::Failed;
}

std::shared_ptr<Downloader> DownloadManager::Download(const BundleInfo& bundle,
                                                      DownloadLimits limits, bool wantsBundle) {
    for (const auto& downloader : _downloaders) {
        if (!downloader->IsDone() && downloader->GetBundleInfo().BundleName == bundle.BundleName) {
            return downloader;
        }
    }
    const bool resumes = bundle.FileSize >= ResumeThreshold;
    return _downloaders.emplace_back(
        std::make_shared<Downloader>(bundle, limits, _factory, resumes, wantsBundle));
}

void DownloadManager::Update() {
    for (const auto& downloader : _downloaders | std::views::take(MaxDownloads)) {
        downloader->Update();
    }
    std::erase_if(_downloaders, [](const auto& downloader) { return downloader->IsDone(); });
}

void DownloadManager::DestroyAll() {
    for (const auto& downloader : std::exchange(_downloaders, {})) {
        downloader->Abort();
    }
}

} // namespace Wallkeep::Bundles
