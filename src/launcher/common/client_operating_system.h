/*
 * Names the systems and device types a client can run on and maps the one to the other.
 * WALLKEEP_ENUM repeats the enumerators, so a new one belongs in both lists.
 */
#pragma once

#include "base/enums.h"

namespace Wallkeep::GameMain {

enum class ClientOperatingSystem { Undefined, Windows, Android, iOS, H5, WXMiniGame, TTMiniGame };
WALLKEEP_ENUM(ClientOperatingSystem, Undefined, Windows, Android, iOS, H5, WXMiniGame, TTMiniGame);

enum class ClientDeviceType { Undefined, Desktop, Mobile };
WALLKEEP_ENUM(ClientDeviceType, Undefined, Desktop, Mobile);

namespace ClientOperatingSystemExtensions {

// H5 counts as Desktop. Undefined and both mini games reach the default and give Undefined, as
// would a newly added system without a case.
constexpr ClientDeviceType ToClientDeviceType(ClientOperatingSystem system) {
    switch (system) {
        case ClientOperatingSystem::Windows:
        case ClientOperatingSystem::H5:
            return ClientDeviceType::Desktop;
        case ClientOperatingSystem::Android:
        case ClientOperatingSystem::iOS:
            return ClientDeviceType::Mobile;
        default:
            return ClientDeviceType::Undefined;
    }
}

} // namespace ClientOperatingSystemExtensions

} // namespace Wallkeep::GameMain
