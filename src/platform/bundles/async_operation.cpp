#include "platform/bundles/async_operation.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "platform/engine/log.h"

namespace Wallkeep::Bundles {

void AsyncOperation::Abort() {
    if (!IsDone()) {
        _isFinished = true;
        Fail("The operation was aborted.");
        DoAbort();
    }
}

void AsyncOperation::Update() {
    const auto keepAlive = shared_from_this();
    if (!IsDone()) {
        Engine::Log::Guard([&] { DoUpdate(); });
    }
    if (IsDone() && !std::exchange(_isFinished, true)) {
        Engine::Log::Guard([&] { DoFinish(); });
    }
}

void AsyncOperation::SetProgress(std::int64_t done, std::int64_t total) {
    _progress = total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0.0f;
}

void AsyncOperation::Succeed() {
    if (!IsDone()) {
        _status = EOperationStatus::Succeed;
        _progress = 1.0f;
    }
}

void AsyncOperation::Fail(std::string error) {
    if (!IsDone()) {
        _status = EOperationStatus::Failed;
        _error = std::move(error);
    }
}

void OperationScheduler::StartOperation(std::shared_ptr<AsyncOperation> operation) {
    if (operation->_status != EOperationStatus::None) {
        return;
    }
    operation->_status = EOperationStatus::Processing;
    const auto place = std::ranges::upper_bound(_operations, operation->GetPriority(),
                                                std::greater(), &AsyncOperation::GetPriority);
    _operations.insert(place, operation);
    operation->DoStart();
}

void OperationScheduler::Update() {
    const Stopwatch watch = Stopwatch::StartNew();
    for (const auto& operation : std::vector(_operations)) {
        operation->Update();
        if (MaxTimeSlice && watch.GetElapsed() >= *MaxTimeSlice) {
            break;
        }
    }
    // Those that are done die last, since what they release may start others.
    const auto keepAlive = _operations;
    std::erase_if(_operations, [](const auto& operation) { return operation->IsDone(); });
}

void OperationScheduler::DestroyAll() {
    for (const auto& operation : std::exchange(_operations, {})) {
        operation->Abort();
    }
}

void OperationScope::AbortAll() {
    for (const auto& tracked : std::exchange(_operations, {})) {
        if (const auto operation = tracked.lock()) {
            operation->Abort();
        }
    }
}

void OperationScope::Track(std::weak_ptr<AsyncOperation> operation) {
    std::erase_if(_operations, [](const auto& tracked) { return tracked.expired(); });
    _operations.push_back(std::move(operation));
}

} // namespace Wallkeep::Bundles
