#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/event.h"
#include "launcher/common/client_operating_system.h"
#include "launcher/common/lazy_singleton.h"
#include "launcher/live/client_config.h"
#include "launcher/live/live_config.h"
#include "platform/engine/component.h"

namespace Wallkeep::GameMain {

class FileDownloader;

/// A free text of an operation report. One that is not given is posted as null.
using Remark = std::optional<std::string>;

/// The client of the live-operations service. Main thread only.
class ILiveController {
public:
    virtual ~ILiveController() = default;

    /// Raised before each version request, repetitions included.
    Event<ILiveController&> OnRequest;
    /// Raised for every answer that parses, also during maintenance.
    Event<ILiveController&> OnRequestSuccess;
    Event<ILiveController&> OnRequestFail;
    /// Carries the percentage.
    Event<ILiveController&, int> OnDownloadUpgradePackageProgress;
    Event<ILiveController&> OnDownloadUpgradePackageFail;
    /// Carries the package's path. The application quits shortly after.
    Event<ILiveController&, const std::string&> OnInstallApk;

    /// Null before `Start`.
    virtual LiveConfig* GetConfig() const = 0;
    virtual ClientOperatingSystem GetOperatingSystem() const = 0;
    virtual void SetOperatingSystem(ClientOperatingSystem system) = 0;
    /// Null before `Start`, then the local one. Each answer replaces it, so do not keep it.
    virtual ClientConfig* GetClientConfig() const = 0;
    /// Whether the device is admitted as a tester during maintenance.
    virtual bool IsWhiteList() const = 0;
    virtual void SetIsWhiteList(bool isWhiteList) = 0;
    /// The latest answer exactly as it came; before one, the local configuration.
    virtual const std::string& GetClientConfigJson() const = 0;

    /// Takes over the installed `LiveConfiguration`. Once only, even after `Stop`.
    virtual void Start() = 0;
    /// Ends package downloads for good.
    virtual void Stop() = 0;
    /// Sends the version request, and repeats it without limit while it fails or while maintenance
    /// shuts this device out. Does nothing while that goes on.
    virtual void Request() = 0;

    /// Whether the server's version needs a new package. A higher revision alone is only content.
    virtual bool CheckUpgrade() = 0;
    /// Downloads the package where the app upgrades itself; elsewhere it ends the application.
    virtual void StartUpgrade() = 0;

    virtual bool CheckShowGameNotice() = 0;
    /// Notes that the current notices have been shown.
    virtual void EnsureShowGameNotice() = 0;

    /// Posts a report with a `LiveOperationReason`. It never throws or logs: one that fails is
    /// lost.
    virtual void ReportOperation(int reason, Remark remark1 = {}, Remark remark2 = {},
                                 Remark remark3 = {}, Remark remark4 = {}) = 0;
};

/// Hosts the controller's timed calls.
class LiveControllerComponent final : public Engine::Component {};

class LiveController final : public LazySingleton<LiveController>, public ILiveController {
public:
    // In milliseconds of real time.
    static constexpr int RequestInterval = 5000;
    static constexpr int QuitInterval = 500;
    static constexpr std::string_view KeyGameNoticeId = "GameNoticeId";
    // Limits of the version request and of each report, far above what a sound answer needs. The
    // times are in seconds, for the whole request and for a silence of its answer.
    static constexpr int RequestTimeout = 30;
    static constexpr int RequestIdleTimeout = 10;
    static constexpr std::uint64_t MaxAnswerLength = 1 << 20;
    /// A report's answer is not read.
    static constexpr std::uint64_t MaxReportAnswerLength = 64 << 10;

    LiveController();
    ~LiveController() override;

    LiveConfig* GetConfig() const override { return _config.get(); }
    void SetConfig(std::shared_ptr<LiveConfig> config) { _config = std::move(config); }
    ClientConfig* GetClientConfig() const override { return _clientConfig.get(); }
    void SetClientConfig(std::shared_ptr<ClientConfig> config) {
        _clientConfig = std::move(config);
    }
    // These throw `NullReferenceException` before `Start`.
    LiveConfig& RequireConfig() const;
    ClientConfig& RequireClientConfig() const;

    ClientOperatingSystem GetOperatingSystem() const override { return _operatingSystem; }
    void SetOperatingSystem(ClientOperatingSystem system) override { _operatingSystem = system; }
    bool IsWhiteList() const override { return _isWhiteList; }
    void SetIsWhiteList(bool isWhiteList) override { _isWhiteList = isWhiteList; }
    const std::string& GetClientConfigJson() const override { return _clientConfigJson; }

    /// The device's advertising id.
    const std::string& GetIDFA() const { return _idfa; }
    void SetIDFA(std::string idfa) { _idfa = std::move(idfa); }

    void Start() override;
    void Stop() override;
    void Request() override;
    bool CheckUpgrade() override;
    void StartUpgrade() override;
    bool CheckShowGameNotice() override;
    void EnsureShowGameNotice() override;
    void ReportOperation(int reason, Remark remark1 = {}, Remark remark2 = {}, Remark remark3 = {},
                         Remark remark4 = {}) override;

private:
    void InternalRequest();
    std::string MakeRequestUrl() const;
    void HandleAnswer(bool success, const std::string& text);
    void FailRequest();
    void RetryRequest();

    std::string GetUpgradePackagePath() const;
    void DownloadSuccess(FileDownloader& downloader);
    void DownloadFail(FileDownloader& downloader);
    void DownloadProgress(FileDownloader& downloader);
    void DelayQuitApp();

    std::shared_ptr<LiveConfig> _config;
    std::shared_ptr<ClientConfig> _clientConfig;
    std::string _clientConfigJson;
    std::string _idfa;
    ClientOperatingSystem _operatingSystem = ClientOperatingSystem::Undefined;
    bool _isWhiteList = false;
    bool _isRequesting = false;
    bool _stated = false;
    Engine::Ref<LiveControllerComponent> _hostComponent;
    std::unique_ptr<FileDownloader> _upgradePackageDownloader;
};

} // namespace Wallkeep::GameMain
