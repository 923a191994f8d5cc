/*
 * Listens to the start-up messages and reports each as a numbered step with its result. A message
 * type selects its `Report` overload, which ends in `TrackStep`; that sends the event and starts
 * the clock for the next one. `Init` has to run before the awake message is published, since the
 * handler of that message starts the SDK.
 */
#include "launcher/analytics/td_reporter.h"

#include "common/messaging/pub_sub_system.h"
#include "launcher/analytics/td_helper.h"
#include "launcher/app/app_version.h"
#include "launcher/startup/step_messages.h"

namespace Wallkeep::GameMain::TDReporter {

namespace {

using namespace PubSubMsgs;
using TDHelper::Properties;

constexpr std::string_view EventName = "start_game";

// A step's outcome: the reason for its failure, or none.
constexpr std::string_view Succeeded;
constexpr std::string_view NetworkError = "网络异常";
constexpr std::string_view ProgramError = "程序异常";

constexpr std::string_view VersionRequestEnded = "请求版本信息结束";
constexpr std::string_view PackageDownload = "下载最新版本安装包";

/// The service tells whole step numbers from fractional ones, so `id` keeps its kind.
void TrackStep(const Json& id, std::string_view name, std::string_view failReason = Succeeded) {
    // The lambda captures by reference, which works because `Track` calls it before returning.
    TDHelper::Track(EventName, [&](Properties& properties) {
        properties.Set("step_id", id);
        properties.Set("step_name", name);
        properties.Set("result", failReason == Succeeded ? "成功" : "失败");
        if (failReason != Succeeded) {
            properties.Set("fail_reason", failReason);
        }
    });
    // Restarted after sending, so the next step's time counts from this one.
    TDHelper::TimeEvent(EventName);
}

Properties MakeVersionProperties() {
    return Properties::Object({{"game_version", AppVersion::Instance().GetVersion()}});
}

void Report(const LiveStartupAwakeMsg&) {
    // The order matters: the SDK starts first, then the shared properties are set so that step 1
    // carries them, then the clock starts so that step 1 has a duration.
    TDHelper::Init();
    Properties superProperties = MakeVersionProperties();
    superProperties.Set("platform_type", "Android");
    TDHelper::SetSuperProperties(superProperties);
    TDHelper::TimeEvent(EventName);
    TrackStep(1, "Loading启动");
}

void Report(const LiveStartupDelayStartEndMsg&) {
    TrackStep(2, "请求版本信息开始");
}

void Report(const LiveStartupOnRequestSuccessMsg&) {
    TrackStep(3, VersionRequestEnded);
}

void Report(const LiveStartupOnRequestFailMsg&) {
    // Shares number and name with the success case; only the result and the reason differ.
    TrackStep(3, VersionRequestEnded, NetworkError);
}

void Report(const LiveStartupOnClickUpgradeBtnMsg&) {
    TrackStep(3.1, "开始下载最新版本安装包");
}

void Report(const LiveStartupOnDownloadUpgradePackageFailMsg&) {
    TrackStep(3.2, PackageDownload, NetworkError);
}

void Report(const LiveStartupOnInstallApkMsg&) {
    // Reaching the installation counts as the success of the download, so it completes step 3.2.
    TrackStep(3.2, PackageDownload);
}

void Report(const LiveStartupDoDownloadPreloadBundlesMsg&) {
    TrackStep(4, "创建资源下载请求");
}

void Report(const LiveStartupOnDownloadOverCallbackMsg& message) {
    TrackStep(5, "资源下载结果", message.IsSucceed ? Succeeded : NetworkError);
}

void Report(const LiveStartupDoPreloadBundlesMsg&) {
    TrackStep(6, "创建预加载操作");
}

void Report(const LiveStartupOnLoadOverCallbackMsg& message) {
    // A failed load is put down to the program, while a failed download in step 5 is put down to
    // the network.
    TrackStep(7, "预加载操作", message.IsSucceed ? Succeeded : ProgramError);
}

void Report(const LiveStartupEnterLobbyMsg&) {
    TrackStep(8, "加载热更代码加载器");
    // The launcher has just taken over the server's version.
    TDHelper::SetSuperProperties(MakeVersionProperties());
}

template <class... Messages>
struct Steps {
    // Subscribes once per type in the list. `Unsubscribe` expands the same list, so both always
    // cover the same messages.
    static void Subscribe() { (PubSubSystem::Subscribe<Messages>(Bind<&Handle<Messages>>()), ...); }

    static void Unsubscribe() {
        (PubSubSystem::Unsubscribe<Messages>(Bind<&Handle<Messages>>()), ...);
    }

    // Gives each message type one function with its own address, which overloaded `Report`
    // functions lack without a cast. A type added to the list needs a matching `Report`.
    template <class Message>
    static void Handle(const Message& message) {
        Report(message);
    }
};

using ReportedSteps = Steps<LiveStartupAwakeMsg, LiveStartupDelayStartEndMsg,
                            LiveStartupDoDownloadPreloadBundlesMsg, LiveStartupDoPreloadBundlesMsg,
                            LiveStartupOnLoadOverCallbackMsg, LiveStartupOnDownloadOverCallbackMsg,
                            LiveStartupEnterLobbyMsg, LiveStartupOnClickUpgradeBtnMsg,
                            LiveStartupOnRequestSuccessMsg, LiveStartupOnRequestFailMsg,
                            LiveStartupOnDownloadUpgradePackageFailMsg, LiveStartupOnInstallApkMsg>;

} // namespace

void Init() {
    ReportedSteps::Subscribe();
}

void Uninit() {
    ReportedSteps::Unsubscribe();
}

} // namespace Wallkeep::GameMain::TDReporter
