#include "launcher/platforms/android_utility.h"

#include "launcher/platforms/android_native.h"

namespace Wallkeep::GameMain::AndroidUtility {

namespace {

Native::JavaValue Call(std::string_view method, const Native::JavaArguments& arguments = {}) {
    if (!Native::FindJava()) {
        return {};
    }
    return AndroidNative::Instance().GetJavaObject().Call(method, arguments);
}

template <class Result>
Result Ask(std::string_view method) {
    return Native::JavaCast<Result>(Call(method));
}

} // namespace

void InstallApk(const std::string& path) {
    Call("installApk", {path});
}

void RestartProcess() {
    Call("restartProcess");
}

void KillAll() {
    Call("killAll");
}

bool ShowAutostartSetting() {
    return Ask<bool>("showAutostartSetting");
}

void RequestPermissions(std::span<const std::string> permissions) {
    if (Native::FindJava()) {
        Call("requestPermissions", {AndroidNative::JavaArrayFromCS(permissions)});
    }
}

bool IsQQInstalled() {
    return Ask<bool>("isQQInstalled");
}

bool IsWeiXinInstalled() {
    return Ask<bool>("isWeiXinInstalled");
}

std::string GetChannelId() {
    return Ask<std::string>("getChannelId");
}

std::string GetIMEI() {
    return Ask<std::string>("getIMEI");
}

std::string GetAndroidID() {
    return Ask<std::string>("getAndroidID");
}

bool SupportedOAID() {
    return Ask<bool>("supportedOAID");
}

std::string GetOAID() {
    return Ask<std::string>("getOAID");
}

std::string GetMacAddress() {
    return Ask<std::string>("getMacAddress");
}

std::string GetDeviceInfo() {
    return Ask<std::string>("getDeviceInfo");
}

std::string GetNetworkOperatorName() {
    return Ask<std::string>("getNetworkOperatorName");
}

bool IsMobileDataEnabled() {
    return Ask<bool>("isMobileDataEnabled");
}

std::int64_t GetTotalMem() {
    return Ask<std::int64_t>("getTotalMem");
}

std::int64_t GetAvailMem() {
    return Ask<std::int64_t>("getAvailMem");
}

void CopyTextToClipboard(const std::string& text) {
    Call("copyTextToClipboard", {text});
}

std::string GetTextFromClipboard() {
    return Ask<std::string>("getTextFromClipboard");
}

} // namespace Wallkeep::GameMain::AndroidUtility
