#pragma once

#include "base/process_state.h"

namespace Wallkeep::GameMain {

/// The application module's own switch for its logging.
struct LogSettings {
    static LogSettings& Instance() { return ProcessWide<LogSettings>::Get(); }

    bool IsEnabled = false;
};

} // namespace Wallkeep::GameMain
