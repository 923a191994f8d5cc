#pragma once

#include <memory>
#include <vector>

#include "async_ui/async_loader_context_interface.h"

namespace Wallkeep::AsyncUIManager {

/// A context's pending loads, which finish one at a time, from the head. Each load that one
/// continuation starts goes right behind the head, so several of them finish in reverse.
class ViewSubAssetAsyncLoaderQueue final : public ISubAssetAsyncLoaderQueue {
public:
    ~ViewSubAssetAsyncLoaderQueue() override { Abandon(); }

    bool AddAction(std::shared_ptr<ISubAssetAsyncLoader> task,
                   bool inParentTaskContinuation) override;

    /// Finishes loads until one has to wait. One that throws is logged and counts as finished.
    void Update();
    /// Cancels every load, head first, and closes the queue for good.
    void Clear();
    /// `Clear` for the end of the process: it resumes nothing and calls no pool.
    void Abandon();

private:
    std::vector<std::shared_ptr<ISubAssetAsyncLoader>> _taskQueue;
    bool _isClearing = false;
    bool _isUpdating = false;
};

} // namespace Wallkeep::AsyncUIManager
