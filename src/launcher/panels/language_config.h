#pragma once

#include <string_view>

#include "platform/engine/device.h"

/// The player's own choice of language. This build offers none.
namespace Wallkeep::GameMain::LanguageConfig {

inline constexpr std::string_view Key_CurrentLanguage = "_CurrentLanguage";

inline Engine::SystemLanguage GetCurrentLanguage() {
    return Engine::SystemLanguage::Unknown;
}

inline void SetCurrentLanguage(Engine::SystemLanguage /*language*/) {}

} // namespace Wallkeep::GameMain::LanguageConfig
