#pragma once

#include <string>

#include "launcher/common/lazy_singleton.h"

namespace Wallkeep::GameMain {

class IAppUniqueId {
public:
    virtual ~IAppUniqueId() = default;

    virtual const std::string& GetValue() = 0;
    virtual void SetValue(std::string value) = 0;
};

/// The device's identity in requests, reports and analytics, kept in the preferences.
class AppUniqueId final : public LazySingleton<AppUniqueId>, public IAppUniqueId {
public:
    /// When there is none yet, makes one of 32 hexadecimal digits.
    const std::string& GetValue() override;
    /// An empty value is not stored, so the stored one comes back.
    void SetValue(std::string value) override;

private:
    std::string _value;
};

} // namespace Wallkeep::GameMain
