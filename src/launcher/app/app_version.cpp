/*
 * Settles the version on first use from the stored value and the package's, then answers from
 * memory.
 */
#include "launcher/app/app_version.h"

#include "launcher/common/short_version.h"
#include "platform/engine/application.h"
#include "platform/engine/preferences.h"

namespace Wallkeep::GameMain {

namespace {

constexpr std::string_view Key = "__App_Version__";

} // namespace

const std::string& AppVersion::GetVersion() {
    if (_version.empty()) {
        const std::string& packageVersion = Engine::Application::Instance().Version;
        _version = Engine::Preferences::Instance().GetString(Key);
        if (_version.empty()) {
            // Held in memory only; nothing is stored until `SetVersion` is called.
            _version = packageVersion;
        } else if (ShortVersion(packageVersion) > ShortVersion(_version)) {
            // A package at 1.3.0 replaces a stored 1.2.5, while an equal or older package leaves
            // it alone.
            SetVersion(packageVersion);
        }
    }
    return _version;
}

void AppVersion::SetVersion(std::string version) {
    _version = std::move(version);
    Engine::Preferences::Instance().SetString(Key, _version);
}

} // namespace Wallkeep::GameMain
