#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "launcher/common/account_type.h"
#include "platform/engine/component.h"
#include "platform/engine/messages.h"

namespace Wallkeep::GameMain {

enum class LoginMode { Login, BindThird };
WALLKEEP_ENUM(LoginMode, Login, BindThird);

enum class ShareTargetType { System, QQ, WeiXin };

/// The bridge to the native code of an iOS build, whose messages come to the scene object
/// "IOSNative". This build has no such code: the outgoing calls do nothing, and are here so that
/// the application module is the same everywhere. Main thread only.
class IOSNative final : public Engine::Component, public Engine::IMessageReceiver {
public:
    struct NotifyShareParam {
        static void DescribeFields(FieldTable<NotifyShareParam>& fields);

        bool Success = false;
        std::string Context;
    };

    struct LoginParam {
        static void DescribeFields(FieldTable<LoginParam>& fields);

        LoginMode Mode{};
        bool Success = false;
        GameMain::AccountType AccountType{};
        std::string Account;
        std::string RawRequest;
    };

    struct PaySuccessParam {
        static void DescribeFields(FieldTable<PaySuccessParam>& fields);

        std::string Receipt;
        bool IsOnlyCheckPay = false;
    };

    struct PayFailParam {
        static void DescribeFields(FieldTable<PayFailParam>& fields);

        std::string ErrorMsg;
        std::string ErrorDetail;
    };

    // The account SDK's answers, which the application module reads.
    struct ZorvSyncUserInfoSuccessParam {
        static void DescribeFields(FieldTable<ZorvSyncUserInfoSuccessParam>& fields);

        std::string UserId;
        std::string Token;
    };

    struct ZorvFailParam {
        static void DescribeFields(FieldTable<ZorvFailParam>& fields);

        int Code = 0;
        std::string Msg;
    };

    /// The scene's, or else a new one. It survives scene changes.
    static IOSNative& Instance();

    // None until the native side has reported them.
    const std::optional<std::string>& GetSystemVersion() const { return _systemVersion; }
    const std::optional<std::string>& GetDeviceInfo() const { return _deviceInfo; }

    void Init() {}
    void TakePhoto() {}
    void Share(ShareTargetType, std::string_view /*imagePath*/, std::string_view /*title*/,
               std::string_view /*description*/, std::string_view /*jumpUrl*/,
               std::string_view /*context*/) {}
    void SaveImage(std::string_view /*path*/, std::string_view /*mimeType*/) {}
    void Pay(std::string_view /*productId*/) {}
    void CheckPay() {}
    void FinishPay(std::string_view /*transactionId*/) {}
    void Exit(int /*code*/) {}
    void Login(AccountType, LoginMode) {}
    void Logout(AccountType) {}
    void RequestTrackingAuthorizationWithCompletionHandler() {}
    void InitAd(std::string_view /*appId*/) {}
    void ShowNativeAd(std::string_view /*posId*/, int /*left*/, int /*top*/, int /*width*/,
                      int /*height*/) {}
    void HideNativeAd(std::string_view /*posId*/) {}
    void SetReportOperationUrl(std::string_view) {}
    void SetPlatformId(int) {}
    void SetAppUniqueId(std::string_view) {}

    bool IsQQInstalled() const { return false; }
    bool IsWeiXinInstalled() const { return false; }
    int GetAppTrackingAuthorizationStatus() const { return NoTrackingAuthorization; }
    /// The advertising id.
    std::string GetIDFA() const { return {}; }

    // The native side's entry points. One whose argument does not parse throws and calls nothing.
    void NotifyShare(const std::string& jsonParams);
    void NotifyTakePhotoSuccess(const std::string& imageBase64);
    void NotifyTakePhotoCancel(const std::string&);
    void NotifySaveImageSuccess(const std::string&);
    void NotifySaveImageFail(const std::string&);
    void NotifyPaySuccess(const std::string& jsonParams);
    void NotifyPayFail(const std::string& jsonParams);
    void NotifyPayCancel(const std::string&);
    void NotifyLogin(const std::string& jsonParams);
    void NotifyGetAuthorizationStatus(const std::string& status);
    void NotifyGetSystemVersion(const std::string& systemVersion);
    /// Takes a hardware identifier, and keeps the model's name where it is known.
    void NotifyGetDeviceInfo(const std::string& deviceInfo);

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;

    std::function<void(IOSNative&, bool success, const std::string& context)> OnShare;
    std::function<void(IOSNative&, const std::string& imageBase64)> OnTakePhotoSuccess;
    std::function<void(IOSNative&)> OnTakePhotoCancel;
    std::function<void(IOSNative&)> OnSaveImageSuccess;
    std::function<void(IOSNative&)> OnSaveImageFail;
    std::function<void(IOSNative&, const std::string& receipt, bool isOnlyCheckPay)> OnPaySuccess;
    std::function<void(IOSNative&, const std::string& errorMsg, const std::string& errorDetail)>
        OnPayFail;
    std::function<void(IOSNative&)> OnPayCancel;
    std::function<void(IOSNative&, LoginMode, bool success, AccountType, const std::string& account,
                       const std::string& rawRequest)>
        OnLogin;
    std::function<void(IOSNative&, int status)> OnGetAuthorizationStatus;

private:
    /// The status on a platform that has no such thing.
    static constexpr int NoTrackingAuthorization = -2;

    std::optional<std::string> _systemVersion;
    std::optional<std::string> _deviceInfo;
};

} // namespace Wallkeep::GameMain
