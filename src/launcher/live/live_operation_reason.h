#pragma once

/// The reason codes of operation reports.
namespace Wallkeep::GameMain::LiveOperationReason {

// Start-up and resources.
inline constexpr int RequestLiveSuccess = 1;
inline constexpr int StartUpgrade = 2;
inline constexpr int DownloadUpgradePackageFail = 3;
inline constexpr int InstallApk = 4;
inline constexpr int LoadLocalResourceTimeout = 9;
inline constexpr int StartDownloadResource = 10;
inline constexpr int DownloadingResource = 11;
inline constexpr int DownloadResourceComplete = 12;

// Account and game flow.
inline constexpr int RegistSuccess = 13;
inline constexpr int RegistFail = 14;
inline constexpr int LoginSuccess = 15;
inline constexpr int LoginFail = 16;
inline constexpr int EnterGameSuccess = 17;
inline constexpr int EnterGameFail = 18;
inline constexpr int CreatePlayerSuccess = 19;
inline constexpr int CreatePlayerFail = 20;
inline constexpr int MainRequestLiveSuccess = 21;
inline constexpr int MainRequestLiveFail = 22;
inline constexpr int LoadLobby = 23;
inline constexpr int ShowFightView = 24;
inline constexpr int PayFail = 25;
inline constexpr int PayCancel = 26;
inline constexpr int ShowView = 27;
inline constexpr int CloseView = 28;

// Process health.
inline constexpr int LogError = 100;
inline constexpr int LogException = 101;
inline constexpr int AppQuit = 102;
inline constexpr int AppEnterFocus = 103;
inline constexpr int AppLeaveFocus = 104;
inline constexpr int AppCrash = 105;
inline constexpr int MessageLooperRunTimeout = 106;
inline constexpr int NetMessageHandleTimeout = 107;
inline constexpr int NetMessageOverload = 108;
inline constexpr int QQGameHallMissingParam = 109;
inline constexpr int ConnectAgentFail = 110;
inline constexpr int PingTooSlow = 111;
inline constexpr int WaitingViewShowTimeout = 112;

// Channel SDK.
inline constexpr int ZorvInitSuccess = 200;
inline constexpr int ZorvInitFail = 201;
inline constexpr int ZorvSyncUserInfoSuccess = 202;
inline constexpr int ZorvSyncUserInfoFail = 203;
inline constexpr int ZorvSubmitRoleInfoSuccess = 204;
inline constexpr int ZorvSubmitRoleInfoFail = 205;
inline constexpr int ZorvCheckUserTokenSuccess = 206;
inline constexpr int ZorvCheckUserTokenFail = 207;

// Desktop launcher.
inline constexpr int LauncherStartLoading = 1001;
inline constexpr int LauncherStopLoading = 1002;
inline constexpr int LauncherDownloadLatestVersionFail = 1003;
inline constexpr int LauncherExtractFileFail = 1004;
inline constexpr int LauncherLaunchGameFail = 1005;
inline constexpr int LauncherTakeOpenParamsFail = 1006;

} // namespace Wallkeep::GameMain::LiveOperationReason
