#pragma once

/// The steps of the start-up, as `LiveStartup` publishes them on the `PubSubSystem`. A step that is
/// tried again is published again.
namespace Wallkeep::GameMain::PubSubMsgs {

struct LiveStartupAwakeMsg {};
/// The version request has been sent.
struct LiveStartupDelayStartEndMsg {};
struct LiveStartupOnRequestSuccessMsg {};
struct LiveStartupOnRequestFailMsg {};

struct LiveStartupOnClickUpgradeBtnMsg {};
struct LiveStartupOnDownloadUpgradePackageFailMsg {};
struct LiveStartupOnInstallApkMsg {};

/// The necessary bundles are about to be downloaded.
struct LiveStartupDoDownloadPreloadBundlesMsg {};
struct LiveStartupOnDownloadOverCallbackMsg {
    bool IsSucceed = false;
};
struct LiveStartupDoPreloadBundlesMsg {};
/// A preload has ended.
struct LiveStartupOnLoadOverCallbackMsg {
    bool IsSucceed = false;
};

/// The application module is about to take over.
struct LiveStartupEnterLobbyMsg {};

} // namespace Wallkeep::GameMain::PubSubMsgs
