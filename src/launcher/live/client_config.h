#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "launcher/live/live_config.h"

namespace Wallkeep::GameMain {

template <class T>
using ConfigList = std::optional<std::vector<T>>;
template <class T>
using ConfigMap = std::optional<std::map<std::string, T, std::less<>>>;

/// The keys of `ClientConfig::ControlSwitches` that the launcher knows.
enum class LiveSwitchNames { None, ShowJoinQQGroupBtn, AuthHintDialog, IsVerticalScreen };
WALLKEEP_ENUM(LiveSwitchNames, None, ShowJoinQQGroupBtn, AuthHintDialog, IsVerticalScreen);

struct GameNotice {
    ConfigText Title;
    ConfigText Content;

    static void DescribeFields(FieldTable<GameNotice>& fields);
};

struct GameServer {
    ConfigText Name;
    ConfigText DisplayName;
    ConfigText Description;
    ConfigText Tips;
    bool IsRunning = false;

    static void DescribeFields(FieldTable<GameServer>& fields);
};

struct RightAgent {
    ConfigText Name;

    static void DescribeFields(FieldTable<RightAgent>& fields);
};

/// What the live-operations server tells a client. One ships with the package, and each answer
/// replaces it as a whole. Most members are only carried, for the application module.
class ClientConfig {
public:
    static void DescribeFields(FieldTable<ClientConfig>& fields);

    /// 0 only while it has never been set: setting 0 stores the default.
    int GetZeroDownloadSpeedTimeOutSec() const { return _zeroDownloadSpeedTimeOutSec; }
    void SetZeroDownloadSpeedTimeOutSec(int seconds);

    /// False for a switch that is not listed.
    bool GetControlSwitchState(std::string_view key) const;
    /// Empty for a parameter that is not listed.
    std::string GetExtraParam(std::string_view key) const;

    /// False during maintenance.
    bool IsRunning = false;
    ConfigText MaintainNotice;
    int GameNoticeId = 0;
    bool IsAlwaysShowGameNotice = false;
    ConfigList<GameNotice> GameNotices;
    /// On Android, the app downloads and installs `PackageUrl` instead of opening it.
    bool EnabledSelfUpgrade = false;
    bool EnabledAuthenticateRealName = false;
    bool EnabledQuietAuthenticateRealName = false;
    bool EnabledAntiAddiction = false;
    bool EnabledCheckingIllegalWord = false;
    bool EnabledGuestRegist = false;
    bool EnabledOnlyMobileRegist = false;
    bool EnabledAdvancePresent = false;
    bool EnabledDefaultLoginButton = false;
    bool EnabledThirdAuthenticateRealName = false;
    bool EnabledThirdAntiAddiction = false;
    bool EnabledReportEngineErrorLog = false;
    bool EnabledSelfPayChannel = false;
    bool EnabledH5PayWhiteListAfterFailed = false;
    bool EnabledClearFree = false;
    bool EnabledGCCollect = false;
    bool EnabledBugly = false;
    bool EnabledMobileOneKey = false;
    /// The newest client version: major.minor.revision.
    ConfigText Version;
    ConfigText PackageUrl;
    /// The content root: under it, each platform has a folder with its manifest and bundles.
    ConfigText ResourceUrl;
    ConfigText VideoUrl;
    ConfigText ImageUrl;
    ConfigText UploadImageUrl;
    ConfigText ReplayDataUrl;
    ConfigText ShareUrl;
    ConfigText SurveyUrl;
    /// Without it no operation is reported.
    ConfigText ReportOperationUrl;
    ConfigText UploadFileUrl;
    ConfigText ReportUrl;
    ConfigText QQGroup;
    ConfigText JoinQQGroupUrl;
    ConfigText PrivacyPoliciesUrl;
    ConfigText ServicePactUrl;
    ConfigText SettlementPoliciesUrl;
    /// Shown before the download while `InReview`.
    ConfigText ResourceSizeHint;
    int MaxPreLoadRewardVideoAdTimes = 0;
    int MaxLoadRewardVideoAdTimesOnFailed = 0;
    /// The package is under store review.
    bool InReview = false;
    /// The code that admits a tester during maintenance. Never log it.
    ConfigText WhiteListSecret;
    ConfigList<std::string> CustomEvents;
    bool EnabledNormalReportEvent = false;
    int MinAvailMem = 0;
    ConfigText GameEntryPrefab;
    int RankGameType = 0;
    int RankPropsModeOption = 0;
    ConfigText ContestName;
    ConfigList<std::string> AgentUrls;
    ConfigList<GameServer> GameServers;
    ConfigMap<bool> ControlSwitches;
    ConfigMap<std::string> ExtraParams;
    ConfigList<std::string> AvatarTalks;
    ConfigList<std::string> RewardVideoAdPosIds;
    ConfigList<std::string> InterstitialAdPosIds;
    ConfigList<std::string> NativeAdPosIds;
    bool PreLoadBundle = false;

private:
    int _zeroDownloadSpeedTimeOutSec = 0;
};

} // namespace Wallkeep::GameMain
