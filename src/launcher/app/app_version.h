#pragma once

#include <string>

#include "launcher/common/lazy_singleton.h"

namespace Wallkeep::GameMain {

class IAppVersion {
public:
    virtual ~IAppVersion() = default;

    virtual const std::string& GetVersion() = 0;
    virtual void SetVersion(std::string version) = 0;
};

/// The version of the content that the device runs, kept in the preferences. A content update takes
/// it past the package's version, and a newer package wins at its first start.
class AppVersion final : public LazySingleton<AppVersion>, public IAppVersion {
public:
    const std::string& GetVersion() override;
    void SetVersion(std::string version) override;

private:
    std::string _version;
};

} // namespace Wallkeep::GameMain
