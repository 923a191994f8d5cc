#pragma once

#include <cstdint>
#include <span>
#include <string>

/// The calls on the platform SDK object. What the Java side throws reaches the caller. Without
/// Android they do nothing, and answer false, 0 or the empty text. Main thread only.
namespace Wallkeep::GameMain::AndroidUtility {

/// Hands the package to the system's installer, and does not wait.
void InstallApk(const std::string& path);
void RestartProcess();
void KillAll();

bool ShowAutostartSetting();
/// Results, if any, come back as messages to `AndroidNative`.
void RequestPermissions(std::span<const std::string> permissions);

bool IsQQInstalled();
bool IsWeiXinInstalled();

/// The distribution channel; empty when the package names none.
std::string GetChannelId();
std::string GetIMEI();
std::string GetAndroidID();
/// Whether the device has an advertising id.
bool SupportedOAID();
std::string GetOAID();
std::string GetMacAddress();

std::string GetDeviceInfo();
std::string GetNetworkOperatorName();
bool IsMobileDataEnabled();
std::int64_t GetTotalMem();
std::int64_t GetAvailMem();

void CopyTextToClipboard(const std::string& text);
std::string GetTextFromClipboard();

} // namespace Wallkeep::GameMain::AndroidUtility
