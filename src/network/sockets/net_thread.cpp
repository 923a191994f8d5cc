/*
 * Runs a body on a thread that can outlive its owner. The destructor joins the thread, unless it
 * runs on that very thread, which cannot join itself; the thread then goes to a process-wide list.
 * Each addition to that list joins the threads that have ended, and `StopThreads` joins the rest.
 */
#include "network/sockets/net_thread.h"

#include <list>
#include <mutex>
#include <utility>

#include "base/process_state.h"
#include "common/core/logger.h"

namespace Wallkeep::Network {

namespace {

class AbandonedThreads {
public:
    ~AbandonedThreads() { StopThreads(); }

    void Add(std::thread thread, std::shared_ptr<std::atomic<bool>> hasEnded) {
        const std::lock_guard lock(_lock);
        _threads.remove_if([](Entry& entry) {
            // The flag is set after the body is done, so this join hardly waits. A joined thread
            // is no longer joinable and so leaves the list.
            if (*entry.HasEnded) {
                entry.Thread.join();
            }
            return !entry.Thread.joinable();
        });
        _threads.push_back({std::move(thread), std::move(hasEnded)});
    }

    void StopThreads() {
        // A thread may abandon another as it ends.
        for (auto entries = TakeAll(); !entries.empty(); entries = TakeAll()) {
            for (Entry& entry : entries) {
                entry.Thread.join();
            }
        }
    }

private:
    struct Entry {
        std::thread Thread;
        std::shared_ptr<std::atomic<bool>> HasEnded;
    };

    // Empties the list under the lock so that the joins happen outside it; otherwise a thread that
    // calls `Add` as it ends would block for good.
    std::list<Entry> TakeAll() {
        const std::lock_guard lock(_lock);
        return std::exchange(_threads, {});
    }

    std::mutex _lock;
    std::list<Entry> _threads;
};

} // namespace

void RunLogged(const std::function<void()>& step) {
    try {
        step();
    } catch (...) {
        Logger::Instance().LogException(std::current_exception());
    }
}

NetThread::NetThread(std::function<void()> body)
    : _thread([body = std::move(body), hasEnded = _hasEnded]() mutable {
          // `exchange` moves the body into a temporary that dies with this statement, so what the
          // body owns is released before the flag is set.
          RunLogged(std::exchange(body, nullptr));
          *hasEnded = true;
      }) {}

NetThread::~NetThread() {
    // After `Abandon` the thread object is empty, and neither branch applies.
    if (_thread.get_id() == std::this_thread::get_id()) {
        Abandon();
    } else if (_thread.joinable()) {
        _thread.join();
    }
}

void NetThread::Abandon() {
    if (_thread.joinable()) {
        ProcessWide<AbandonedThreads>::Get().Add(std::move(_thread), _hasEnded);
    }
}

} // namespace Wallkeep::Network
