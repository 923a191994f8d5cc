#include "launcher/live/client_config.h"

#include "base/record.h"

namespace Wallkeep::GameMain {

namespace {

constexpr int DefaultZeroSpeedTimeoutSeconds = 10;

template <class T>
T ValueOrDefault(const ConfigMap<T>& map, std::string_view key) {
    if (!map) {
        return T();
    }
    const auto entry = map->find(key);
    return entry == map->end() ? T() : entry->second;
}

} // namespace

void GameNotice::DescribeFields(FieldTable<GameNotice>& fields) {
    WALLKEEP_FIELD(fields, Title);
    WALLKEEP_FIELD(fields, Content);
}

void GameServer::DescribeFields(FieldTable<GameServer>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, DisplayName);
    WALLKEEP_FIELD(fields, Description);
    WALLKEEP_FIELD(fields, Tips);
    WALLKEEP_FIELD(fields, IsRunning);
}

void RightAgent::DescribeFields(FieldTable<RightAgent>& fields) {
    WALLKEEP_FIELD(fields, Name);
}

void ClientConfig::DescribeFields(FieldTable<ClientConfig>& fields) {
    WALLKEEP_PROPERTY(fields, ZeroDownloadSpeedTimeOutSec);
    WALLKEEP_FIELD(fields, IsRunning);
    WALLKEEP_FIELD(fields, MaintainNotice);
    WALLKEEP_FIELD(fields, GameNoticeId);
    WALLKEEP_FIELD(fields, IsAlwaysShowGameNotice);
    WALLKEEP_FIELD(fields, GameNotices);
    WALLKEEP_FIELD(fields, EnabledSelfUpgrade);
    WALLKEEP_FIELD(fields, EnabledAuthenticateRealName);
    WALLKEEP_FIELD(fields, EnabledQuietAuthenticateRealName);
    WALLKEEP_FIELD(fields, EnabledAntiAddiction);
    WALLKEEP_FIELD(fields, EnabledCheckingIllegalWord);
    WALLKEEP_FIELD(fields, EnabledGuestRegist);
    WALLKEEP_FIELD(fields, EnabledOnlyMobileRegist);
    WALLKEEP_FIELD(fields, EnabledAdvancePresent);
    WALLKEEP_FIELD(fields, EnabledDefaultLoginButton);
    WALLKEEP_FIELD(fields, EnabledThirdAuthenticateRealName);
    WALLKEEP_FIELD(fields, EnabledThirdAntiAddiction);
    WALLKEEP_FIELD(fields, EnabledReportEngineErrorLog);
    WALLKEEP_FIELD(fields, EnabledSelfPayChannel);
    WALLKEEP_FIELD(fields, EnabledH5PayWhiteListAfterFailed);
    WALLKEEP_FIELD(fields, EnabledClearFree);
    WALLKEEP_FIELD(fields, EnabledGCCollect);
    WALLKEEP_FIELD(fields, EnabledBugly);
    WALLKEEP_FIELD(fields, EnabledMobileOneKey);
    WALLKEEP_FIELD(fields, Version);
    WALLKEEP_FIELD(fields, PackageUrl);
    WALLKEEP_FIELD(fields, ResourceUrl);
    WALLKEEP_FIELD(fields, VideoUrl);
    WALLKEEP_FIELD(fields, ImageUrl);
    WALLKEEP_FIELD(fields, UploadImageUrl);
    WALLKEEP_FIELD(fields, ReplayDataUrl);
    WALLKEEP_FIELD(fields, ShareUrl);
    WALLKEEP_FIELD(fields, SurveyUrl);
    WALLKEEP_FIELD(fields, ReportOperationUrl);
    WALLKEEP_FIELD(fields, UploadFileUrl);
    WALLKEEP_FIELD(fields, ReportUrl);
    WALLKEEP_FIELD(fields, QQGroup);
    WALLKEEP_FIELD(fields, JoinQQGroupUrl);
    WALLKEEP_FIELD(fields, PrivacyPoliciesUrl);
    WALLKEEP_FIELD(fields, ServicePactUrl);
    WALLKEEP_FIELD(fields, SettlementPoliciesUrl);
    WALLKEEP_FIELD(fields, ResourceSizeHint);
    WALLKEEP_FIELD(fields, MaxPreLoadRewardVideoAdTimes);
    WALLKEEP_FIELD(fields, MaxLoadRewardVideoAdTimesOnFailed);
    WALLKEEP_FIELD(fields, InReview);
    WALLKEEP_FIELD(fields, WhiteListSecret);
    WALLKEEP_FIELD(fields, CustomEvents);
    WALLKEEP_FIELD(fields, EnabledNormalReportEvent);
    WALLKEEP_FIELD(fields, MinAvailMem);
    WALLKEEP_FIELD(fields, GameEntryPrefab);
    WALLKEEP_FIELD(fields, RankGameType);
    WALLKEEP_FIELD(fields, RankPropsModeOption);
    WALLKEEP_FIELD(fields, ContestName);
    WALLKEEP_FIELD(fields, AgentUrls);
    WALLKEEP_FIELD(fields, GameServers);
    WALLKEEP_FIELD(fields, ControlSwitches);
    WALLKEEP_FIELD(fields, ExtraParams);
    WALLKEEP_FIELD(fields, AvatarTalks);
    WALLKEEP_FIELD(fields, RewardVideoAdPosIds);
    WALLKEEP_FIELD(fields, InterstitialAdPosIds);
    WALLKEEP_FIELD(fields, NativeAdPosIds);
    WALLKEEP_FIELD(fields, PreLoadBundle);
}

void ClientConfig::SetZeroDownloadSpeedTimeOutSec(int seconds) {
    _zeroDownloadSpeedTimeOutSec = seconds == 0 ? DefaultZeroSpeedTimeoutSeconds : seconds;
}

bool ClientConfig::GetControlSwitchState(std::string_view key) const {
    return ValueOrDefault(ControlSwitches, key);
}

std::string ClientConfig::GetExtraParam(std::string_view key) const {
    return ValueOrDefault(ExtraParams, key);
}

} // namespace Wallkeep::GameMain
