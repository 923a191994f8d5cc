#include "launcher/platforms/u8_wx_mini_game_native.h"

#include "base/exception.h"
#include "base/json.h"
#include "launcher/common/notify.h"
#include "launcher/common/persistent_component.h"

namespace Wallkeep::GameMain {

namespace {

/// Any value has a text: the SDK sends some ids as numbers. An absent member's is empty.
std::string GetMemberText(const Json& object, std::string_view name) {
    const Json* member = object.Find(name);
    if (!member || member->IsNull()) {
        return {};
    }
    return member->IsString() ? member->As<std::string>() : member->ToString();
}

} // namespace

U8WXMiniGameNative& U8WXMiniGameNative::Instance() {
    return PersistentComponent<U8WXMiniGameNative>::Get("U8WXMiniGameNative");
}

void U8WXMiniGameNative::NotifyInitSuccess(const std::string& accountId) {
    Notify(OnInitSuccess, *this, accountId);
}

void U8WXMiniGameNative::NotifyInitFail(const std::string& errorMsg) {
    Notify(OnInitFail, *this, errorMsg);
}

void U8WXMiniGameNative::NotifyPaySuccess() {
    Notify(OnPaySuccess, *this);
}

void U8WXMiniGameNative::NotifyPayFail(const std::string& errorMsg) {
    Notify(OnPayFail, *this, errorMsg);
}

void U8WXMiniGameNative::NotifyShowRewardAdSuccess(const std::string& id) {
    Notify(OnShowRewardAdSuccess, *this, id);
}

void U8WXMiniGameNative::NotifyShowRewardAdFail(const std::string& resJson) {
    const Json result = Json::Parse(resJson);
    if (!result.IsObject()) {
        throw InvalidDataException("The result of a reward ad is not a JSON object.");
    }
    Notify(OnShowRewardAdFail, *this, GetMemberText(result, "id"),
           GetMemberText(result, "errorMsg"));
}

bool U8WXMiniGameNative::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method == "NotifyInitSuccess") {
        NotifyInitSuccess(argument);
    } else if (method == "NotifyInitFail") {
        NotifyInitFail(argument);
    } else if (method == "NotifyPaySuccess") {
        NotifyPaySuccess();
    } else if (method == "NotifyPayFail") {
        NotifyPayFail(argument);
    } else if (method == "NotifyShowRewardAdSuccess") {
        NotifyShowRewardAdSuccess(argument);
    } else if (method == "NotifyShowRewardAdFail") {
        NotifyShowRewardAdFail(argument);
    } else {
        return false;
    }
    return true;
}

} // namespace Wallkeep::GameMain
