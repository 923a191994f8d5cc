#include "launcher/platforms/ios_native.h"

#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "launcher/common/notify.h"
#include "launcher/common/persistent_component.h"
#include "launcher/platforms/ios_models.h"

namespace Wallkeep::GameMain {

namespace {

struct EntryPoint {
    std::string_view Name;
    void (IOSNative::*Method)(const std::string&);
};

constexpr EntryPoint EntryPoints[] = {
    {"NotifyShare", &IOSNative::NotifyShare},
    {"NotifyTakePhotoSuccess", &IOSNative::NotifyTakePhotoSuccess},
    {"NotifyTakePhotoCancel", &IOSNative::NotifyTakePhotoCancel},
    {"NotifySaveImageSuccess", &IOSNative::NotifySaveImageSuccess},
    {"NotifySaveImageFail", &IOSNative::NotifySaveImageFail},
    {"NotifyPaySuccess", &IOSNative::NotifyPaySuccess},
    {"NotifyPayFail", &IOSNative::NotifyPayFail},
    {"NotifyPayCancel", &IOSNative::NotifyPayCancel},
    {"NotifyLogin", &IOSNative::NotifyLogin},
    {"NotifyGetAuthorizationStatus", &IOSNative::NotifyGetAuthorizationStatus},
    {"NotifyGetSystemVersion", &IOSNative::NotifyGetSystemVersion},
    {"NotifyGetDeviceInfo", &IOSNative::NotifyGetDeviceInfo},
};

template <class Param>
Param ReadParam(std::string_view json) {
    return FromJson<Param>(json, {.IgnoreCase = true});
}

} // namespace

void IOSNative::NotifyShareParam::DescribeFields(FieldTable<NotifyShareParam>& fields) {
    WALLKEEP_FIELD(fields, Success);
    WALLKEEP_FIELD(fields, Context);
}

void IOSNative::LoginParam::DescribeFields(FieldTable<LoginParam>& fields) {
    WALLKEEP_FIELD(fields, Mode);
    WALLKEEP_FIELD(fields, Success);
    WALLKEEP_FIELD(fields, AccountType);
    WALLKEEP_FIELD(fields, Account);
    WALLKEEP_FIELD(fields, RawRequest);
}

void IOSNative::PaySuccessParam::DescribeFields(FieldTable<PaySuccessParam>& fields) {
    WALLKEEP_FIELD(fields, Receipt);
    WALLKEEP_FIELD(fields, IsOnlyCheckPay);
}

void IOSNative::PayFailParam::DescribeFields(FieldTable<PayFailParam>& fields) {
    WALLKEEP_FIELD(fields, ErrorMsg);
    WALLKEEP_FIELD(fields, ErrorDetail);
}

void IOSNative::ZorvSyncUserInfoSuccessParam::DescribeFields(
    FieldTable<ZorvSyncUserInfoSuccessParam>& fields) {
    WALLKEEP_FIELD(fields, UserId);
    WALLKEEP_FIELD(fields, Token);
}

void IOSNative::ZorvFailParam::DescribeFields(FieldTable<ZorvFailParam>& fields) {
    WALLKEEP_FIELD(fields, Code);
    WALLKEEP_FIELD(fields, Msg);
}

IOSNative& IOSNative::Instance() {
    return PersistentComponent<IOSNative>::Get("IOSNative");
}

void IOSNative::NotifyShare(const std::string& jsonParams) {
    const auto param = ReadParam<NotifyShareParam>(jsonParams);
    Notify(OnShare, *this, param.Success, param.Context);
}

void IOSNative::NotifyTakePhotoSuccess(const std::string& imageBase64) {
    Notify(OnTakePhotoSuccess, *this, imageBase64);
}

void IOSNative::NotifyTakePhotoCancel(const std::string&) {
    Notify(OnTakePhotoCancel, *this);
}

void IOSNative::NotifySaveImageSuccess(const std::string&) {
    Notify(OnSaveImageSuccess, *this);
}

void IOSNative::NotifySaveImageFail(const std::string&) {
    Notify(OnSaveImageFail, *this);
}

void IOSNative::NotifyPaySuccess(const std::string& jsonParams) {
    const auto param = ReadParam<PaySuccessParam>(jsonParams);
    Notify(OnPaySuccess, *this, param.Receipt, param.IsOnlyCheckPay);
}

void IOSNative::NotifyPayFail(const std::string& jsonParams) {
    const auto param = ReadParam<PayFailParam>(jsonParams);
    Notify(OnPayFail, *this, param.ErrorMsg, param.ErrorDetail);
}

void IOSNative::NotifyPayCancel(const std::string&) {
    Notify(OnPayCancel, *this);
}

void IOSNative::NotifyLogin(const std::string& jsonParams) {
    const auto param = ReadParam<LoginParam>(jsonParams);
    Notify(OnLogin, *this, param.Mode, param.Success, param.AccountType, param.Account,
           param.RawRequest);
}

void IOSNative::NotifyGetAuthorizationStatus(const std::string& status) {
    const std::optional<int> number = TryParse<int>(status);
    if (!number) {
        throw FormatException(
            Format("The authorization status \"{0}\" is not an integer.", status));
    }
    Notify(OnGetAuthorizationStatus, *this, *number);
}

void IOSNative::NotifyGetSystemVersion(const std::string& systemVersion) {
    _systemVersion = systemVersion;
}

void IOSNative::NotifyGetDeviceInfo(const std::string& deviceInfo) {
    _deviceInfo = std::string(GetIOSModelName(deviceInfo));
}

bool IOSNative::ReceiveMessage(std::string_view method, const std::string& argument) {
    for (const EntryPoint& entryPoint : EntryPoints) {
        if (entryPoint.Name == method) {
            (this->*entryPoint.Method)(argument);
            return true;
        }
    }
    return false;
}

} // namespace Wallkeep::GameMain
