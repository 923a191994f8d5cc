#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/messages.h"

namespace Wallkeep::GameMain {

/// The player's character, as the channel SDKs want it reported.
struct RoleInfo {
    std::string ServerId;
    std::string ServerName;
    std::string RoleId;
    std::string RoleName;
    int RoleLevel = 0;
};

/// The bridge to the channel SDK of a mini-game build, whose messages come to the scene
/// object "U8WXMiniGameNative". This build has no such SDK, so the outgoing calls do nothing. Main
/// thread only.
class U8WXMiniGameNative final : public Engine::Component, public Engine::IMessageReceiver {
public:
    enum class ActionType { SelectServer = 1, CreateRole, EnterGame, LevelUp };

    /// The scene's, or else a new one. It survives scene changes.
    static U8WXMiniGameNative& Instance();

    void Init(std::string_view /*packageId*/, std::string_view /*key*/, std::string_view /*appId*/,
              std::string_view /*payOfferId*/, int /*payExchangeMultiple*/,
              std::string_view /*gameName*/, int /*appVersion*/,
              std::string_view /*rewardAdUnitId*/, std::string_view /*accessToken*/,
              bool /*reportsPayEvents*/, std::string_view /*distinctId*/) {}
    void Pay(std::string_view /*payId*/, std::string_view /*itemName*/,
             std::string_view /*itemDescription*/, int /*itemPrice*/, std::string_view /*orderId*/,
             std::string_view /*roleId*/, std::string_view /*roleName*/, int /*roleLevel*/,
             int /*roleCurrency*/, int /*roleVipLevel*/, int /*serverId*/,
             std::string_view /*serverName*/) {}
    void ShowRewardAd(std::string_view /*id*/) {}
    void ActionEventReport(ActionType, std::string_view /*roleId*/, std::string_view /*roleName*/,
                           std::string_view /*roleLevel*/, std::string_view /*serverId*/,
                           std::string_view /*serverName*/) {}

    // The SDK's entry points.
    void NotifyInitSuccess(const std::string& accountId);
    void NotifyInitFail(const std::string& errorMsg);
    void NotifyPaySuccess();
    void NotifyPayFail(const std::string& errorMsg);
    void NotifyShowRewardAdSuccess(const std::string& id);
    /// Takes a JSON object with "id" and "errorMsg".
    void NotifyShowRewardAdFail(const std::string& resJson);

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;

    std::function<void(U8WXMiniGameNative&, const std::string& accountId)> OnInitSuccess;
    std::function<void(U8WXMiniGameNative&, const std::string& errorMsg)> OnInitFail;
    std::function<void(U8WXMiniGameNative&)> OnPaySuccess;
    std::function<void(U8WXMiniGameNative&, const std::string& errorMsg)> OnPayFail;
    std::function<void(U8WXMiniGameNative&, const std::string& id)> OnShowRewardAdSuccess;
    std::function<void(U8WXMiniGameNative&, const std::string& id, const std::string& errorMsg)>
        OnShowRewardAdFail;
};

} // namespace Wallkeep::GameMain
