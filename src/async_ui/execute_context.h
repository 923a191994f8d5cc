#pragma once

#include "async_ui/async_loader_context_interface.h"
#include "base/process_state.h"

namespace Wallkeep::AsyncUIManager {

/// Tells the code that a queued load is resuming which context that load belongs to.
struct ExecuteContext {
    static ExecuteContext& Instance() { return ProcessWide<ExecuteContext>::Get(); }

    bool InParentTaskContinuation() const { return CurrentAsyncLoaderContext != nullptr; }

    /// Null outside such a resumption.
    IAsyncLoaderContext* CurrentAsyncLoaderContext = nullptr;
};

} // namespace Wallkeep::AsyncUIManager
