/*
 * Drives a context's pending loads from the front, dropping each one when it no longer waits.
 * `Clear` and `Abandon` close the queue, after which `AddAction` refuses new loads.
 */
#include "async_ui/view_sub_asset_async_loader_queue.h"

#include <utility>

#include "base/finally.h"
#include "common/core/logger.h"

namespace Wallkeep::AsyncUIManager {

namespace {

/// Runs one step of a load, and gives the load up when that fails.
void RunStep(ISubAssetAsyncLoader& task, auto step) {
    try {
        step();
    } catch (...) {
        Logger::Instance().LogException(std::current_exception());
        task.Abandon();
    }
}

} // namespace

bool ViewSubAssetAsyncLoaderQueue::AddAction(std::shared_ptr<ISubAssetAsyncLoader> task,
                                             bool inParentTaskContinuation) {
    if (_isClearing) {
        return false;
    }
    const bool followsHead = inParentTaskContinuation && !_taskQueue.empty();
    // With H at the head and X behind it, a continuation that adds A and then B leaves H, B, A, X.
    _taskQueue.insert(followsHead ? _taskQueue.begin() + 1 : _taskQueue.end(), std::move(task));
    return true;
}

void ViewSubAssetAsyncLoaderQueue::Update() {
    // Resumed code may call this again; the nested call must not move or erase the same head. It
    // returns before the guard below exists, so the flag stays set.
    if (std::exchange(_isUpdating, true)) {
        return;
    }
    const ScopeExit done([this] { _isUpdating = false; });
    while (!_taskQueue.empty()) {
        const auto head = _taskQueue.front();
        bool isWaiting = false;
        RunStep(*head, [&] { isWaiting = head->MoveNext(); });
        // The resumed code may have cleared the queue.
        if (isWaiting || _taskQueue.empty()) {
            return;
        }
        _taskQueue.erase(_taskQueue.begin());
    }
}

void ViewSubAssetAsyncLoaderQueue::Clear() {
    // Set before the cancelling, so that code resumed by it cannot add loads.
    _isClearing = true;
    for (const auto& task : std::exchange(_taskQueue, {})) {
        RunStep(*task, [&] { task->Cancel(); });
    }
}

void ViewSubAssetAsyncLoaderQueue::Abandon() {
    _isClearing = true;
    for (const auto& task : std::exchange(_taskQueue, {})) {
        task->Abandon();
    }
}

} // namespace Wallkeep::AsyncUIManager
