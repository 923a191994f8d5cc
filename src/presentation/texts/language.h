#pragma once

#include <string>
#include <string_view>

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

/// A key that the views look up, and what its text is shown for.
struct Word {
    std::string_view Key;
    std::string_view ShownFor;
};

/// Every key above, so that an application can check its text table for them when it reads it.
inline constexpr Word Words[] = {
    {"HUDText_IMMUNE", "a hit that an invincible monster takes"},
    {"HUDText_BLOCK", "a dart that a monster blocks"},
    {"HUDText_MISS", "a hit that misses"},
    {"HUDText_EXECUTE", "an execution"},
};

} // namespace Wallkeep::Presentation::Language
