#pragma once

#include <memory>
#include <string>

namespace Wallkeep::GameMain {

/// What operation reports say about the device. Main thread only.
class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;

    virtual std::string GetDeviceInfo() const = 0;
    virtual std::string GetNetworkOperatorName() const = 0;
    virtual bool IsMobileDataEnabled() const = 0;
};

class AndroidSystemInfo final : public ISystemInfo {
public:
    std::string GetDeviceInfo() const override;
    std::string GetNetworkOperatorName() const override;
    bool IsMobileDataEnabled() const override;
};

/// A platform that tells nothing.
class SilentSystemInfo : public ISystemInfo {
public:
    std::string GetDeviceInfo() const override { return {}; }
    std::string GetNetworkOperatorName() const override { return {}; }
    bool IsMobileDataEnabled() const override { return false; }
};

class IOSSystemInfo final : public SilentSystemInfo {
public:
    /// Two lines, with what the native side has reported so far: the system and the model.
    std::string GetDeviceInfo() const override;
};

class WindowsSystemInfo final : public SilentSystemInfo {};
class WXMiniGameSystemInfo final : public SilentSystemInfo {};

namespace SystemInfo {

/// An `AndroidSystemInfo`, unless the application module has set another.
ISystemInfo& Instance();
void SetInstance(std::shared_ptr<ISystemInfo> info);

} // namespace SystemInfo

} // namespace Wallkeep::GameMain
