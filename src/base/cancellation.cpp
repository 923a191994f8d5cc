/*
 * The source, its tokens and their registrations share one state, which lives until the last of
 * them lets go. Registering stores a callback under a rising id, and cancelling takes the
 * callbacks out one by one and runs each with the mutex released. Resetting a registration removes
 * its callback, or waits for it if another thread is running it.
 */
#include "base/cancellation.h"

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "base/exception.h"

namespace Wallkeep {

/// Callbacks run and die outside the lock: their captures may hold registrations of their own.
class Detail::CancellationState {
public:
    // `Add` increments before it uses an id, so real ids start at 1 and 0 can mean both "not
    // registered" and "nothing running".
    static constexpr std::uint64_t NoId = 0;

    bool IsCancelled() const { return _isCancelled; }

    std::uint64_t Add(std::function<void()> callback) {
        std::unique_lock lock(_mutex);
        if (_isCancelled) {
            lock.unlock();
            callback();
            return NoId;
        }
        if (_hasSource) {
            _callbacks.emplace(++_lastId, std::move(callback));
            return _lastId;
        }
        return NoId;
    }

    void Remove(std::uint64_t id) {
        // Declared before the lock, so the callback is destroyed after the mutex is released.
        Callbacks::node_type removed;
        std::unique_lock lock(_mutex);
        removed = _callbacks.extract(id);
        // A callback that resets its own registration would otherwise wait for itself to end.
        if (_cancellingThread != std::this_thread::get_id()) {
            _callbackEnded.wait(lock, [&] { return _runningId != id; });
        }
    }

    void Cancel() {
        std::vector<std::exception_ptr> failures;
        std::unique_lock lock(_mutex);
        // A later call returns at once, even while the first is still running callbacks.
        if (_isCancelled.exchange(true)) {
            return;
        }
        _cancellingThread = std::this_thread::get_id();
        // Looks at the map afresh each round, since a callback may remove others: of 1, 2 and 3,
        // if 3 removes 2, then 1 runs next. Nothing is added once the flag is set, so the loop
        // ends.
        while (!_callbacks.empty()) {
            _runningId = _callbacks.rbegin()->first;
            Callbacks::node_type newest = _callbacks.extract(_runningId);
            lock.unlock();
            try {
                newest.mapped()();
            } catch (...) {
                failures.push_back(std::current_exception());
            }
            // The captures die before `_runningId` is cleared, so a waiting `Remove` returns only
            // when they are gone too.
            newest = {};
            lock.lock();
            _runningId = NoId;
            _callbackEnded.notify_all();
        }
        if (!failures.empty()) {
            throw AggregateException(std::move(failures));
        }
    }

    void LoseSource() {
        // Outlives the lock below, so the callbacks die outside it.
        Callbacks dropped;
        const std::lock_guard lock(_mutex);
        _hasSource = false;
        // A callback may destroy the source; those that remain are still owed their call.
        if (!_isCancelled) {
            dropped.swap(_callbacks);
        }
    }

private:
    using Callbacks = std::map<std::uint64_t, std::function<void()>>;

    std::mutex _mutex;
    std::condition_variable _callbackEnded;
    Callbacks _callbacks;
    std::uint64_t _lastId = NoId;
    std::uint64_t _runningId = NoId;
    std::thread::id _cancellingThread;
    std::atomic<bool> _isCancelled = false;
    bool _hasSource = true;
};

CancellationRegistration& CancellationRegistration::operator=(
    CancellationRegistration&& other) noexcept {
    if (this != &other) {
        Reset();
        _state = std::move(other._state);
        _id = other._id;
    }
    return *this;
}

void CancellationRegistration::Reset() {
    // Moving the state out first makes a second `Reset` do nothing.
    if (const auto state = std::move(_state); state && _id != Detail::CancellationState::NoId) {
        state->Remove(_id);
    }
}

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->IsCancelled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledException();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    CancellationRegistration registration;
    if (_state) {
        registration._state = _state;
        registration._id = registration._state->Add(std::move(callback));
    }
    return registration;
}

CancellationTokenSource::CancellationTokenSource() {
    _token._state = std::make_shared<Detail::CancellationState>();
}

CancellationTokenSource::~CancellationTokenSource() {
    _token._state->LoseSource();
}

void CancellationTokenSource::Cancel() {
    // A callback may destroy this source, and `_token` with it, while the state is still in use.
    const auto keptAlive = _token._state;
    keptAlive->Cancel();
}

} // namespace Wallkeep
