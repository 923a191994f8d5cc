/*
 * Runs coroutines in steps from one list. RunOnce has each holder resume its routine up to the
 * next yield, and returns a finished holder to the object pool. Its handle then reads as null, and
 * the end of the pass erases it.
 */
#include "common/timers/logic_coroutine.h"

#include "base/finally.h"
#include "common/pools/object_pool.h"

namespace Wallkeep::inline Common2 {

LogicRoutine& LogicRoutine::operator=(LogicRoutine other) noexcept {
    // The old frame leaves with the parameter, whose destructor destroys it.
    std::swap(_frame, other._frame);
    return *this;
}

LogicRoutine::~LogicRoutine() {
    if (_frame) {
        _frame.destroy();
    }
}

bool LogicRoutine::Advance() {
    if (!_frame || _frame.done()) {
        return false;
    }
    _frame.resume();
    if (_frame.promise().Failure) {
        std::rethrow_exception(_frame.promise().Failure);
    }
    return !_frame.done();
}

bool LogicCoroutine::Step() {
    // The step holds the routine, so that a `Destroy` from inside leaves its frame alone.
    LogicRoutine running = std::move(_states);
    const ScopeExit putBack([&, life = Handle(this)] {
        // Also runs when the step throws. If the holder's life has ended, the routine is destroyed
        // with the local instead.
        if (life) {
            _states = std::move(running);
        }
    });
    return running.Advance();
}

void LogicCoroutine::Destroy() {
    ObjectPool::Instance().Return(this);
}

Handle<ILogicCoroutine> LogicCoroutineManager::StartCoroutine(LogicRoutine states) {
    return _coroutines.emplace_back(ObjectPool::Instance().Rent<LogicCoroutine>(std::move(states)));
}

void LogicCoroutineManager::RunOnce() {
    // By index, because a step may start coroutines.
    for (std::size_t i = 0; i < _coroutines.size(); ++i) {
        // A copy, because a step that starts a coroutine may make the vector move its entries.
        const Handle<LogicCoroutine> coroutine = _coroutines[i];
        // The handle is asked again after the step, which may have destroyed its own coroutine.
        if (coroutine && !coroutine->Step() && coroutine) {
            coroutine->Destroy();
        }
    }
    std::erase(_coroutines, nullptr);
}

void LogicCoroutineManager::Stop() {
    for (std::size_t i = _coroutines.size(); i-- > 0;) {
        if (LogicCoroutine* coroutine = _coroutines[i].Get()) {
            coroutine->Destroy();
        }
    }
}

} // namespace Wallkeep::inline Common2
