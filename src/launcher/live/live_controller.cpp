#include "launcher/live/live_controller.h"

#include <filesystem>
#include <limits>

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "common/text/rfc3986_encoder.h"
#include "launcher/app/app_unique_id.h"
#include "launcher/app/app_version.h"
#include "launcher/app/auth_controller.h"
#include "launcher/common/local_storage.h"
#include "launcher/common/persistent_component.h"
#include "launcher/common/short_version.h"
#include "launcher/common/unix_timestamp.h"
#include "launcher/live/live_configuration.h"
#include "launcher/live/operation_report.h"
#include "launcher/networking/file_downloader.h"
#include "launcher/networking/web_client_manager.h"
#include "platform/engine/application.h"
#include "platform/engine/device.h"
#include "platform/engine/folders.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"

namespace Wallkeep::GameMain {

namespace {

void CallAfterRealTime(int milliseconds, Engine::Component* host, UniqueAction action) {
    Engine::FrameLoop::Instance().CallAfter(static_cast<float>(milliseconds) / 1000.0f,
                                            std::move(action), host, Engine::Clock::Real);
}

/// These values come from the server, the command line and the store, and must not reshape the URL.
std::string Escape(std::string_view value) {
    return RFC3986Encoder::Encode(value, CaseOption::Upper);
}

std::shared_ptr<ClientConfig> ParseAnswer(std::string_view text) {
    std::shared_ptr<ClientConfig> config;
    try {
        config = FromJson<std::shared_ptr<ClientConfig>>(text, {.IgnoreCase = true});
    } catch (const Exception&) {
        // The reader's message quotes the place where it stopped, and is logged.
        if (ToLower(text).find("whitelistsecret") != std::string::npos) {
            throw InvalidDataException(
                "The version answer does not parse. It holds the tester code, and is not quoted.");
        }
        throw;
    }
    if (!config) {
        throw InvalidDataException("The version answer is null.");
    }
    // The upgrade check and the content's address read it, and would take a wrong one for 0.
    if (config->Version && !ShortVersion::TryParse(*config->Version)) {
        throw InvalidDataException(
            Format("The version answer's version \"{0}\" is no version: its numbers, as in "
                   "\"1.2.3\", are whole numbers from 0 to {1}.",
                   ShownName{*config->Version}, std::numeric_limits<int>::max()));
    }
    return config;
}

} // namespace

LiveController::LiveController() = default;
LiveController::~LiveController() = default;

LiveConfig& LiveController::RequireConfig() const {
    return Require(_config, "The live configuration");
}

ClientConfig& LiveController::RequireClientConfig() const {
    return Require(_clientConfig, "The client configuration");
}

void LiveController::Start() {
    if (_stated) {
        return;
    }
    _hostComponent = &PersistentComponent<LiveControllerComponent>::Get("LiveController");

    const ILiveConfiguration& local =
        Require(LiveConfiguration::Instance().Configuration, "The local configuration");
    _config = local.GetLiveConfig();
    _clientConfig = local.GetClientConfig();
    _clientConfigJson = ToJson(_clientConfig).ToString();

    _upgradePackageDownloader = std::make_unique<FileDownloader>();
    _upgradePackageDownloader->OnDownloadSuccess += Bind<&LiveController::DownloadSuccess>(this);
    _upgradePackageDownloader->OnDownloadFail += Bind<&LiveController::DownloadFail>(this);
    _upgradePackageDownloader->OnDownloadProgress += Bind<&LiveController::DownloadProgress>(this);
    _stated = true;
}

void LiveController::Stop() {
    _upgradePackageDownloader.reset();
}

void LiveController::Request() {
    if (!std::exchange(_isRequesting, true)) {
        InternalRequest();
    }
}

void LiveController::InternalRequest() {
    OnRequest(*this);
    const std::string url = MakeRequestUrl();
    Engine::Log::Info(Format("---LiveController.Request(): Url={0}", url));
    WebClientManager::Instance().Get({.Url = url,
                                      .Timeout = RequestTimeout,
                                      .IdleTimeout = RequestIdleTimeout,
                                      .MaxLength = MaxAnswerLength,
                                      .Subject = "The version answer"},
                                     Bind<&LiveController::HandleAnswer>(this));
}

std::string LiveController::MakeRequestUrl() const {
    const LiveConfig& config = RequireConfig();
    const std::string version = Engine::IsEditor() ? "" : AppVersion::Instance().GetVersion();
    return Format(Require(config.ServerUrl, "The server URL"), config.PlatformId,
                  Escape(config.ChannelId.value_or("")), _operatingSystem, Escape(version),
                  Escape(Engine::Application::Instance().Version),
                  Escape(AppUniqueId::Instance().GetValue()));
}

void LiveController::HandleAnswer(bool success, const std::string& text) {
    if (!success) {
        FailRequest();
        return;
    }
    try {
        _clientConfig = ParseAnswer(text);
        _clientConfigJson = text;
        OnRequestSuccess(*this);
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        const std::exception_ptr inner = Describe(failure).Inner;
        FailRequest();
        std::rethrow_exception(inner ? inner : failure);
    }

    if (RequireClientConfig().IsRunning || _isWhiteList) {
        _isRequesting = false;
    } else {
        RetryRequest();
    }
}

void LiveController::FailRequest() {
    // Scheduled first, so that a handler that throws cannot end the repetitions.
    RetryRequest();
    OnRequestFail(*this);
}

void LiveController::RetryRequest() {
    CallAfterRealTime(RequestInterval, &*_hostComponent, [this] { InternalRequest(); });
}

bool LiveController::CheckShowGameNotice() {
    const ClientConfig& config = RequireClientConfig();
    return DefaultLocalStorage::Instance().GetInt(KeyGameNoticeId) != config.GameNoticeId ||
           config.IsAlwaysShowGameNotice;
}

void LiveController::EnsureShowGameNotice() {
    DefaultLocalStorage::Instance().SetInt(KeyGameNoticeId, RequireClientConfig().GameNoticeId);
}

bool LiveController::CheckUpgrade() {
    using enum ClientOperatingSystem;
    if (_operatingSystem != Windows && _operatingSystem != Android && _operatingSystem != iOS) {
        return false;
    }
    const ShortVersion newest(Require(RequireClientConfig().Version, "The server's version"));
    return newest.CompareMainVerTo(ShortVersion(AppVersion::Instance().GetVersion())) > 0;
}

void LiveController::StartUpgrade() {
    if (!CheckUpgrade()) {
        return;
    }
    const ClientConfig& config = RequireClientConfig();
    const std::string url = config.PackageUrl.value_or("");
    if (_operatingSystem == ClientOperatingSystem::Windows) {
        Engine::FrameLoop::Instance().Quit();
    } else if (_operatingSystem == ClientOperatingSystem::Android && config.EnabledSelfUpgrade) {
        const std::string path = GetUpgradePackagePath();
        std::filesystem::remove(path);
        Require(_upgradePackageDownloader, "The package downloader")
            .Start(url, path, *config.Version);
    } else {
        Engine::Device::Instance().OpenUrl(url);
        DelayQuitApp();
    }
}

std::string LiveController::GetUpgradePackagePath() const {
    return _operatingSystem == ClientOperatingSystem::Android
               ? Engine::GetFolders().PersistentData + "/Package.apk"
               : "";
}

void LiveController::DownloadSuccess(FileDownloader&) {
    if (_operatingSystem == ClientOperatingSystem::Android) {
        OnInstallApk(*this, GetUpgradePackagePath());
        DelayQuitApp();
    }
}

void LiveController::DownloadFail(FileDownloader&) {
    OnDownloadUpgradePackageFail(*this);
}

void LiveController::DownloadProgress(FileDownloader& downloader) {
    OnDownloadUpgradePackageProgress(*this, downloader.GetDownloadedPercent());
}

void LiveController::DelayQuitApp() {
    CallAfterRealTime(QuitInterval, &*_hostComponent, [] { Engine::FrameLoop::Instance().Quit(); });
}

void LiveController::ReportOperation(int reason, Remark remark1, Remark remark2, Remark remark3,
                                     Remark remark4) {
    if (!_clientConfig || !IsSet(_clientConfig->ReportOperationUrl)) {
        return;
    }
    try {
        const ReportOperationRequest report{
            .PlatformId = RequireConfig().PlatformId,
            .ChannelId = RequireConfig().ChannelId,
            .OS = _operatingSystem,
            .Version = AppVersion::Instance().GetVersion(),
            .Device = AppUniqueId::Instance().GetValue(),
            .UserId = AuthController::Instance().GetUserId(),
            .Reason = reason,
            .ClientTimestamp = Common::UnixTimestamp::Instance().Now(),
            .Remark1 = std::move(remark1),
            .Remark2 = std::move(remark2),
            .Remark3 = std::move(remark3),
            .Remark4 = std::move(remark4)};
        WebClientManager::Instance().Post(
            {.Url = *_clientConfig->ReportOperationUrl,
             .RequestData = ToJson(report).ToString(),
             .ContentType = std::string(WebRequest::JSON_CONTENT_TYPE),
             .Timeout = RequestTimeout,
             .IdleTimeout = RequestIdleTimeout,
             .MaxLength = MaxReportAnswerLength,
             .IgnoreException = true},
            nullptr);
    } catch (...) {
        // Logging the failure would cause another report.
    }
}

} // namespace Wallkeep::GameMain
