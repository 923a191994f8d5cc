#include "launcher/platforms/system_info.h"

#include "base/format.h"
#include "base/process_state.h"
#include "launcher/platforms/android_utility.h"
#include "launcher/platforms/ios_native.h"

namespace Wallkeep::GameMain {

namespace {

struct InstalledSystemInfo {
    std::shared_ptr<ISystemInfo> Info = std::make_shared<AndroidSystemInfo>();
};

} // namespace

std::string AndroidSystemInfo::GetDeviceInfo() const {
    return AndroidUtility::GetDeviceInfo();
}

std::string AndroidSystemInfo::GetNetworkOperatorName() const {
    return AndroidUtility::GetNetworkOperatorName();
}

bool AndroidSystemInfo::IsMobileDataEnabled() const {
    return AndroidUtility::IsMobileDataEnabled();
}

std::string IOSSystemInfo::GetDeviceInfo() const {
    const IOSNative& native = IOSNative::Instance();
    return Format("iOS {0}\n{1}\n", native.GetSystemVersion().value_or(""),
                  native.GetDeviceInfo().value_or(""));
}

ISystemInfo& SystemInfo::Instance() {
    return Require(ProcessWide<InstalledSystemInfo>::Get().Info, "The system information");
}

void SystemInfo::SetInstance(std::shared_ptr<ISystemInfo> info) {
    ProcessWide<InstalledSystemInfo>::Get().Info = std::move(info);
}

} // namespace Wallkeep::GameMain
