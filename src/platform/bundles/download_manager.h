#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "platform/bundles/bundle_file.h"
#include "platform/bundles/web_requester.h"

namespace Wallkeep::Bundles {

struct DownloadLimits {
    /// The first one included.
    int Tries = 1;
    /// A try has stalled when fewer than `StallBytes` came in the last `Timeout`, so that a
    /// trickle stalls as a silence does. A zero `Timeout` is no limit.
    TimeSpan Timeout;
    std::uint64_t StallBytes = 1;
    /// With a speed in bytes a second, a try may take `LeastTryTime` and as long on top as the
    /// bundle's size takes at that speed. A zero speed is no limit.
    TimeSpan LeastTryTime;
    std::int64_t SlowestSpeed = 0;

    TimeSpan GetTryTime(std::int64_t fileSize) const;
};

/// Brings one bundle into the cache: fetches it, checks its size and CRC, and commits it. A
/// built-in copy is tried first, and the server after it.
///
/// Its tries from the server are spaced on the engine's real time: the second begins no sooner than
/// `FirstPauseSeconds` after the first began, and each further one no sooner than twice the spacing
/// before, so that a file that stays spoiled is not fetched back to back. A try that took longer
/// than its spacing is followed at once, and so is a failed built-in copy, which costs the server
/// nothing.
class Downloader {
public:
    /// Between the beginnings of the first two tries from the server. Short, so that one dropped
    /// connection costs a healthy download little.
    static constexpr double FirstPauseSeconds = 2.0;

    Downloader(BundleInfo bundle, DownloadLimits limits, RequesterFactory factory, bool resumes,
               bool wantsBundle);

    bool IsDone() const { return _step == Step::Succeeded || _step == Step::Failed; }
    bool IsSuccess() const { return _step == Step::Succeeded; }
    const BundleInfo& GetBundleInfo() const { return _bundle; }
    const std::string& GetLastError() const { return _lastError; }
    std::uint64_t GetDownloadedBytes() const { return _downloadedBytes; }
    /// Null unless the bundle was wanted, and was loaded on the way.
    const std::shared_ptr<AssetBundle>& GetLoadedBundle() const { return _loadedBundle; }

    /// Does nothing once it is done.
    void Update();
    /// Lets the next try begin in the next update, however little time has passed. For a wait that
    /// blocks the engine's frames, and so stops its time.
    void EndPause() { _nextTryAt = 0.0; }
    void Abort();

private:
    enum class Step { Waiting, Fetching, Checking, Succeeded, Failed };

    bool IsTryingBuiltInCopy() const { return _bundle.IsStreamingAsset() && _failedTries == 0; }
    WebRequesterType ChooseRequester() const;
    void StartTry();
    void Fetch();
    void StartCheck();
    void Check();
    void FailTry(std::string error, bool keepsPartialFile = false);

    BundleInfo _bundle;
    std::string _tempPath;
    DownloadLimits _limits;
    RequesterFactory _factory;
    bool _resumes;
    bool _wantsBundle;

    Step _step = Step::Waiting;
    int _failedTries = 0;
    /// The spacing after the latest try from the server.
    double _pauseSeconds = 0.0;
    /// The engine's real time from which the next try may begin.
    double _nextTryAt = 0.0;
    std::string _lastError;
    std::uint64_t _downloadedBytes = 0;
    /// Since the bytes of the try last reached `_stallMark`.
    Stopwatch _silence;
    std::uint64_t _stallMark = 0;
    Stopwatch _tryAge;
    std::unique_ptr<IWebRequester> _requester;
    std::optional<BundleScan> _scan;
    std::shared_ptr<AssetBundle> _loadedBundle;
};

/// Runs the downloads in the order they were asked for, a limited number at a time.
class DownloadManager {
public:
    explicit DownloadManager(RequesterFactory factory) : _factory(factory) {}
    DownloadManager(const DownloadManager&) = delete;
    ~DownloadManager() { DestroyAll(); }

    /// Joins the bundle's download if there is one already.
    std::shared_ptr<Downloader> Download(const BundleInfo& bundle, DownloadLimits limits,
                                         bool wantsBundle = false);
    void Update();
    /// Aborts every download. Partial files stay, to be resumed.
    void DestroyAll();

    /// The file size from which an interrupted download goes on where it stopped.
    std::int64_t ResumeThreshold = INT64_MAX;
    int MaxDownloads = 1;

private:
    RequesterFactory _factory;
    std::vector<std::shared_ptr<Downloader>> _downloaders;
};

} // namespace Wallkeep::Bundles
