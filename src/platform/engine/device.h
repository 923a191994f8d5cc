#pragma once

#include <string>

#include "base/enums.h"
#include "base/event.h"
#include "base/process_state.h"

namespace Wallkeep::Engine {

/// Text tables may spell these as numbers, so new ones go at the end.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Japanese,
    Korean,
    Portuguese,
    Russian,
    Spanish,
};
WALLKEEP_ENUM(SystemLanguage, Unknown, English, Chinese, ChineseSimplified, ChineseTraditional,
              French, German, Japanese, Korean, Portuguese, Russian, Spanish);

/// The operating system around the application, as the host sets it up. Main thread only.
class Device {
public:
    static Device& Instance() { return ProcessWide<Device>::Get(); }

    /// Asks for a page in the system's browser. The address only ever travels as data, to the
    /// handlers of `OnOpenUrl`: no shell sees it and no program is started.
    void OpenUrl(const std::string& url) const { OnOpenUrl(url); }

    SystemLanguage Language = SystemLanguage::English;
    Event<const std::string&> OnOpenUrl;
};

} // namespace Wallkeep::Engine
