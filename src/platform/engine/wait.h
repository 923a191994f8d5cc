#pragma once

#include <coroutine>

#include "platform/engine/frame_loop.h"

namespace Wallkeep::Engine {

/// A pause in a `Task`, which goes on in a later engine frame. A routine is a task whose waits name
/// an owner: when that is destroyed, the waiting task is destroyed too.
///
///     Task<> Lamp::Blink() {
///         while (true) {
///             co_await Delay(0.5f, this);
///             Toggle();
///         }
///     }
class [[nodiscard]] Delay {
public:
    explicit Delay(float seconds, Object* owner = nullptr, Clock clock = Clock::Game)
        : _seconds(seconds), _owner(owner), _clock(clock) {}

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiter) const;
    void await_resume() const {}

private:
    float _seconds;
    Object* _owner;
    Clock _clock;
};

inline Delay NextFrame(Object* owner = nullptr) {
    return Delay(0.0f, owner);
}

} // namespace Wallkeep::Engine
