#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "base/unique_action.h"
#include "base/worker_thread.h"
#include "common/core/singleton.h"
#include "network/kcp/kcp_update_queue.h"

namespace Wallkeep::Network {

/// The one thread on which some controllers do all their work. Any thread may call it.
class IKcpEventQueue {
public:
    virtual ~IKcpEventQueue() = default;

    /// Actions run in order, and a failure is logged. False once the queue has ended.
    virtual bool PostEvent(UniqueAction action) = 0;
    /// Returns when the actions posted so far have run. On the queue's own thread it runs them.
    virtual void Drain() = 0;

    virtual void AddUpdate(std::shared_ptr<IKcpController> controller) = 0;
    virtual void RemoveAddUpdate(const IKcpController& controller) = 0;

    virtual void Run() = 0;
    /// Runs what is still queued and ends the thread, for good. It waits, except on that thread.
    virtual void Stop() = 0;
};

/// Alternates between the posted actions and the due updates, at least every millisecond while it
/// has controllers. Between `Run` and `Stop` its thread shares the `shared_ptr` that owns it.
class BufferBlockEventQueue final : public IKcpEventQueue,
                                    public std::enable_shared_from_this<BufferBlockEventQueue> {
public:
    bool PostEvent(UniqueAction action) override;
    void Drain() override;

    void AddUpdate(std::shared_ptr<IKcpController> controller) override;
    void RemoveAddUpdate(const IKcpController& controller) override;

    void Run() override;
    void Stop() override;

private:
    enum class State { Idle, Running, Stopping, Ended };

    void Loop();
    /// False when the queue is to stop.
    bool WaitForWork();
    void RunPosted();
    void Finish();
    UniqueAction TakeAction();

    std::mutex _lock;
    std::condition_variable _changed;
    State _state = State::Idle;
    std::deque<UniqueAction> _taskQueue;
    KcpUpdateQueue _updateQueue;
    std::unique_ptr<WorkerThread> _thread;
    std::thread::id _threadId;
};

/// The event queues that all KCP servers share among their connections.
class KcpEventQueueManager : public Singleton<KcpEventQueueManager> {
public:
    /// The first user starts one queue, or one for each processor; later ones join in.
    void Run(bool enableMultithreading);
    /// Answers one `Run`. The last user stops the queues.
    void Stop();
    void Drain();

    /// Always the same for one controller. Throws `InvalidOperationException` while not running.
    std::shared_ptr<IKcpEventQueue> GetEventQueue(const IKcpController& controller) const;

    void StopThreads();

private:
    using Queues = std::vector<std::shared_ptr<IKcpEventQueue>>;

    mutable std::mutex _lock;
    Queues _queues;
    int _userCount = 0;
};

} // namespace Wallkeep::Network
