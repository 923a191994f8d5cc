#pragma once

#include <chrono>
#include <thread>

#include "base/exception.h"
#include "base/function_ref.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep {

/// Runs engine frames until the condition holds, giving other threads their turn in between. It
/// throws, which fails the test, when that takes far longer than it should.
inline void StepUntil(FunctionRef<bool()> condition, float frameSeconds = 0.02f) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw TimeoutException("The awaited condition never came.");
        }
        Engine::FrameLoop::Instance().Step(frameSeconds);
        std::this_thread::yield();
    }
}

} // namespace Wallkeep
