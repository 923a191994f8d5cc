#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/enums.h"
#include "base/process_state.h"

namespace Wallkeep::Bundles {

enum class EOperationStatus { None, Processing, Succeed, Failed };
WALLKEEP_ENUM(EOperationStatus, None, Processing, Succeed, Failed);

/// Work that the `OperationScheduler` advances once in each frame. Always held by `shared_ptr`.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    EOperationStatus GetStatus() const { return _status; }
    bool IsSuccess() const { return _status == EOperationStatus::Succeed; }
    bool IsDone() const { return IsSuccess() || _status == EOperationStatus::Failed; }
    const std::string& GetError() const { return _error; }
    /// From 0 to 1.
    float GetProgress() const { return _progress; }
    std::uint32_t GetPriority() const { return _priority; }

    /// Fails an operation that is not done, started or not. None of its callbacks hears of it.
    void Abort();

protected:
    explicit AsyncOperation(std::uint32_t priority = 0) : _priority(priority) {}

    virtual void DoStart() {}
    virtual void DoUpdate() = 0;
    /// Once, after the update in which the operation ended by itself.
    virtual void DoFinish() {}
    virtual void DoAbort() {}

    /// One step, unless the operation is done. What the hooks throw goes to the engine's log.
    void Update();

    void SetProgress(float progress) { _progress = progress; }
    void SetProgress(std::int64_t done, std::int64_t total);
    void Succeed();
    void Fail(std::string error);

private:
    friend class OperationScheduler;

    EOperationStatus _status = EOperationStatus::None;
    std::string _error;
    float _progress = 0.0f;
    std::uint32_t _priority;
    bool _isFinished = false;
};

/// Keeps the started operations alive and updates them, highest priority first. Main thread only.
class OperationScheduler {
public:
    static OperationScheduler& Instance() { return ProcessWide<OperationScheduler>::Get(); }

    /// Does nothing for an operation that has been started or aborted.
    void StartOperation(std::shared_ptr<AsyncOperation> operation);
    /// An operation that is started meanwhile waits for the next call.
    void Update();
    /// Aborts every operation.
    void DestroyAll();

    /// The real time after which an update leaves the remaining operations to the next. At least
    /// one always runs.
    std::optional<TimeSpan> MaxTimeSlice;

private:
    std::vector<std::shared_ptr<AsyncOperation>> _operations;
};

/// The operations that must not outlast their owner.
class OperationScope {
public:
    OperationScope() = default;
    OperationScope(const OperationScope&) = delete;
    ~OperationScope() { AbortAll(); }

    template <class Operation>
    std::shared_ptr<Operation> Add(std::shared_ptr<Operation> operation) {
        Track(operation);
        return operation;
    }

    void AbortAll();

private:
    void Track(std::weak_ptr<AsyncOperation> operation);

    std::vector<std::weak_ptr<AsyncOperation>> _operations;
};

} // namespace Wallkeep::Bundles
