/*
 * Runs queued steps and socket completions on one thread, over an Asio context. `Post` accepts
 * work while the work guard is held; `Finish` releases the guard, after which `Run` returns as
 * soon as no operation is left.
 */
#include "network/sockets/io_thread.h"

#include <future>
#include <utility>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "common/core/run_logged.h"

namespace Wallkeep::Network {

namespace asio = boost::asio;

struct IoLoop::Context {
    static constexpr int ThreadCount = 1;

    asio::io_context Io{ThreadCount};
    asio::executor_work_guard<asio::io_context::executor_type> KeepRunning{Io.get_executor()};
};

IoLoop::IoLoop() : _context(std::make_unique<Context>()) {}

IoLoop::~IoLoop() = default;

bool IoLoop::Post(std::function<void()> step) {
    // A step left in the queue would own its socket, which owns the queue.
    const std::lock_guard lock(_lock);
    // Checking and posting under one lock keeps `Finish` from coming in between, when `Run` could
    // return with the step still queued.
    if (!_context->KeepRunning.owns_work()) {
        return false;
    }
    asio::post(_context->Io, std::move(step));
    return true;
}

void IoLoop::Dispatch(std::function<void()> step) {
    if (IsCurrent()) {
        step();
    } else {
        Post(std::move(step));
    }
}

void IoLoop::WaitForPosted() {
    const auto reached = std::make_shared<std::promise<void>>();
    // Waits only if the step was accepted; a dropped one would never set the promise.
    if (!IsCurrent() && Post([reached] { reached->set_value(); })) {
        reached->get_future().wait();
    }
}

asio::io_context& IoLoop::GetContext() {
    return _context->Io;
}

void IoLoop::Run() {
    // An exception from a handler makes `run` return early. It is logged, and `run` is called
    // again for the remaining work; `stopped` turns true once the work has run out.
    while (!_context->Io.stopped()) {
        RunLogged([this] { _context->Io.run(); });
    }
}

void IoLoop::Finish() {
    const std::lock_guard lock(_lock);
    _context->KeepRunning.reset();
}

bool IoLoop::IsCurrent() const {
    return _context->Io.get_executor().running_in_this_thread();
}

// The lambda holds its own reference to the loop, so the loop outlasts an `IoThread` destroyed
// from inside a step.
IoThread::IoThread() : _thread([loop = _loop] { loop->Run(); }) {}

IoThread::~IoThread() {
    _loop->Finish();
}

} // namespace Wallkeep::Network
