#pragma once

#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

#include "common/core/singleton.h"
#include "common/pools/handle.h"

namespace Wallkeep::inline Common2 {

/// What a `LogicRoutine` yields to end its step.
struct NextLogicFrame {};

/// The return type of a function that runs in steps: `co_yield NextLogicFrame{};` ends one. Nothing
/// runs before the first `Advance`, so such a function takes its arguments by value.
class [[nodiscard]] LogicRoutine {
public:
    struct promise_type {
        LogicRoutine get_return_object() { return LogicRoutine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(NextLogicFrame) noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::exception_ptr Failure;
    };

    LogicRoutine() = default;
    LogicRoutine(LogicRoutine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    LogicRoutine& operator=(LogicRoutine other) noexcept;
    /// Drops the routine where it stopped.
    ~LogicRoutine();

    /// Runs one step, and says whether there are more. A failure ends the routine and is rethrown.
    bool Advance();

private:
    using Frame = std::coroutine_handle<promise_type>;

    explicit LogicRoutine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A running routine, as its starter sees it.
class ILogicCoroutine {
public:
    /// Ends it before its next step. The routine itself may call this; its step then runs on.
    virtual void Destroy() = 0;

protected:
    ~ILogicCoroutine() = default;
};

/// The pooled holder of one routine.
class LogicCoroutine final : public ILogicCoroutine, public IPoolableObject {
public:
    void DoInit(LogicRoutine states) { _states = std::move(states); }

    /// Runs one step, and says whether there are more.
    bool Step();
    void Destroy() override;

private:
    void DoDestroy() override { _states = {}; }
    void Dispose() override { _states = {}; }

    LogicRoutine _states;
};

/// Steps every logic coroutine once per logic frame, in the order of their starts. Logic thread
/// only.
class LogicCoroutineManager : public Singleton<LogicCoroutineManager> {
public:
    /// The first step comes in the next pass, or in this one when the caller is a step itself. The
    /// handle reads as null once the routine has ended.
    Handle<ILogicCoroutine> StartCoroutine(LogicRoutine states);

    /// One pass. The failure of a step ends the pass and reaches the caller.
    void RunOnce();

    /// Destroys every coroutine, the newest first.
    void Stop();

private:
    /// The entry of an ended coroutine stays until the end of a pass.
    std::vector<Handle<LogicCoroutine>> _coroutines;
};

} // namespace Wallkeep::inline Common2
