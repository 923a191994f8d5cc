#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "base/worker_thread.h"

namespace boost::asio {
class io_context;
}

namespace Wallkeep::Network {

/// The queue of an `IoThread`. Sockets share it, since they may outlive the thread.
class IoLoop {
public:
    IoLoop();
    ~IoLoop();

    /// Runs `step` on the thread, after those posted before, and logs what it throws. Once the
    /// thread has been told to end, the step is dropped and the result is false.
    bool Post(std::function<void()> step);
    /// Like `Post`, but on the thread itself the step runs at once.
    void Dispatch(std::function<void()> step);
    /// Waits until the steps posted so far have run. On the thread itself it does nothing.
    void WaitForPosted();
    /// Whether the caller is the thread itself.
    bool IsCurrent() const;

    /// For the sources that open sockets.
    boost::asio::io_context& GetContext();

private:
    friend class IoThread;
    struct Context;

    void Run();
    void Finish();

    std::unique_ptr<Context> _context;
    std::mutex _lock;
};

/// The thread on which the socket operations of one client or server complete. Its owner closes
/// every socket first: the thread ends when no operation is left.
class IoThread {
public:
    IoThread();
    /// Safe on the thread itself; on any other it waits for the thread to end.
    ~IoThread();

    const std::shared_ptr<IoLoop>& GetLoop() const { return _loop; }

private:
    std::shared_ptr<IoLoop> _loop = std::make_shared<IoLoop>();
    WorkerThread _thread;
};

} // namespace Wallkeep::Network
