#pragma once

#include <string>

#include "launcher/common/i18n.h"

/// The words that float over a fight, in the player's language. Each is named after its key.
namespace Wallkeep::Presentation::Language {

inline std::string HUDText_IMMUNE() {
    return GameMain::I18N::Instance().GetText("HUDText_IMMUNE");
}

inline std::string HUDText_BLOCK() {
    return GameMain::I18N::Instance().GetText("HUDText_BLOCK");
}

inline std::string HUDText_MISS() {
    return GameMain::I18N::Instance().GetText("HUDText_MISS");
}

inline std::string HUDText_EXECUTE() {
    return GameMain::I18N::Instance().GetText("HUDText_EXECUTE");
}

} // namespace Wallkeep::Presentation::Language
