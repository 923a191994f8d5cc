#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace Wallkeep::Network {

/// Runs `step` and logs what it throws, for code that has no caller to throw to.
void RunLogged(const std::function<void()>& step);

/// A thread whose owner may be destroyed by the thread itself, inside a callback. The body must
/// therefore own all that it touches. What the body throws is logged.
class NetThread {
public:
    explicit NetThread(std::function<void()> body);
    NetThread(const NetThread&) = delete;
    NetThread& operator=(const NetThread&) = delete;
    /// Waits for the body to end; on the thread itself, abandons it.
    ~NetThread();

    /// Lets the body run on without an owner. It is joined once it has ended, at exit at the
    /// latest.
    void Abandon();

private:
    std::shared_ptr<std::atomic<bool>> _hasEnded = std::make_shared<std::atomic<bool>>();
    std::thread _thread;
};

} // namespace Wallkeep::Network
