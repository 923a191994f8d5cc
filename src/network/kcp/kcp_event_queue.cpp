/*
 * Runs KCP work on worker threads that alternate between posted actions and controller updates.
 * PostEvent and AddUpdate feed a queue under its lock and wake its thread, where Loop waits, runs
 * what was posted and then updates the controllers. A queue goes from Idle to Running, Stopping
 * and Ended and never back; an ended one refuses actions. The manager counts its users, starts the
 * queues for the first, stops them after the last, and hashes a controller's address to pick its
 * queue.
 */
#include "network/kcp/kcp_event_queue.h"

#include <algorithm>
#include <future>
#include <utility>

#include "common/core/logger.h"
#include "common/core/run_logged.h"

namespace Wallkeep::Network {

namespace {

constexpr std::chrono::milliseconds PollInterval(1);

} // namespace

bool BufferBlockEventQueue::PostEvent(UniqueAction action) {
    const std::lock_guard lock(_lock);
    if (_state == State::Ended) {
        return false;
    }
    if (action) {
        _taskQueue.push_back(std::move(action));
        _changed.notify_one();
    }
    return true;
}

void BufferBlockEventQueue::Drain() {
    std::unique_lock lock(_lock);
    const bool isCurrent = _threadId == std::this_thread::get_id();
    const bool hasStarted = _state != State::Idle;
    lock.unlock();

    std::promise<void> reached;
    const std::future<void> drained = reached.get_future();
    // The queue's own thread would wait for itself forever, so it runs the actions in place.
    // Another thread posts a marker behind them and waits for it; an idle or ended queue would
    // never reach a marker, so the call returns at once.
    if (isCurrent) {
        RunPosted();
    } else if (hasStarted &&
               PostEvent([reached = std::move(reached)]() mutable { reached.set_value(); })) {
        drained.wait();
    }
}

void BufferBlockEventQueue::AddUpdate(std::shared_ptr<IKcpController> controller) {
    const std::lock_guard lock(_lock);
    if (_state != State::Ended) {
        _updateQueue.AddKcpController(std::move(controller));
        _changed.notify_one();
    }
}

void BufferBlockEventQueue::RemoveAddUpdate(const IKcpController& controller) {
    _updateQueue.RemoveKcpController(controller);
}

void BufferBlockEventQueue::Run() {
    const std::lock_guard lock(_lock);
    if (_state == State::Idle) {
        _thread = std::make_unique<WorkerThread>(
            [self = shared_from_this()] { RunLogged([&] { self->Loop(); }); });
        _state = State::Running;
    }
}

void BufferBlockEventQueue::Stop() {
    // The thread is joined after the lock is released.
    std::unique_ptr<WorkerThread> thread;
    // Declared after `thread`, so it unlocks first. The loop needs this lock to finish, and a join
    // under it would deadlock.
    const std::lock_guard lock(_lock);
    if (_state == State::Running) {
        _state = State::Stopping;
        thread = std::move(_thread);
        _changed.notify_one();
    }
}

void BufferBlockEventQueue::Loop() {
    {
        const std::lock_guard lock(_lock);
        _threadId = std::this_thread::get_id();
    }
    while (WaitForWork()) {
        RunPosted();
        RunLogged([this] { _updateQueue.Update(); });
    }
    Finish();
}

bool BufferBlockEventQueue::WaitForWork() {
    const auto isWanted = [this] { return _state != State::Running || !_taskQueue.empty(); };
    std::unique_lock lock(_lock);
    // Sleeps without a limit until there is an action, a stop or a controller. With controllers
    // only, the second wait then paces the updates, and an action or a stop cuts it short.
    _changed.wait(lock, [&] { return isWanted() || _updateQueue.GetCount() > 0; });
    _changed.wait_for(lock, PollInterval, isWanted);
    return _state == State::Running;
}

void BufferBlockEventQueue::RunPosted() {
    // Only those posted so far, or a flood would starve the updates.
    std::unique_lock lock(_lock);
    std::size_t left = _taskQueue.size();
    lock.unlock();
    for (; left > 0; --left) {
        // Empty when an action in this pass has called Drain, which runs the rest itself and
        // leaves `left` too high.
        if (UniqueAction action = TakeAction()) {
            RunLogged([&] { action(); });
        }
    }
}

void BufferBlockEventQueue::Finish() {
    std::unique_lock lock(_lock);
    while (!_taskQueue.empty()) {
        lock.unlock();
        try {
            TakeAction()();
        } catch (...) {
            Logger::Instance().LogWarning("{0}", std::current_exception());
        }
        lock.lock();
    }
    // Set under the same lock that saw the queue empty, so no action that PostEvent accepted is
    // left behind.
    _state = State::Ended;
    _threadId = {};
    lock.unlock();
    _updateQueue.Clear();
}

UniqueAction BufferBlockEventQueue::TakeAction() {
    const std::lock_guard lock(_lock);
    if (_taskQueue.empty()) {
        return nullptr;
    }
    UniqueAction action = std::move(_taskQueue.front());
    _taskQueue.pop_front();
    return action;
}

void KcpEventQueueManager::Run(bool enableMultithreading) {
    const std::lock_guard lock(_lock);
    if (_userCount++ > 0) {
        return;
    }
    // `hardware_concurrency` may return 0 when it cannot tell, hence the floor of one.
    const unsigned count =
        enableMultithreading ? std::max(1u, std::thread::hardware_concurrency()) : 1;
    while (_queues.size() < count) {
        _queues.emplace_back(std::make_shared<BufferBlockEventQueue>())->Run();
    }
}

void KcpEventQueueManager::Stop() {
    std::unique_lock lock(_lock);
    if (_userCount == 0 || --_userCount > 0) {
        return;
    }
    // Taken out under the lock but stopped outside it, since actions still queued may call back
    // into the manager.
    const Queues queues = std::exchange(_queues, {});
    lock.unlock();
    for (const auto& queue : queues) {
        queue->Stop();
    }
}

void KcpEventQueueManager::Drain() {
    std::unique_lock lock(_lock);
    const Queues queues = _queues;
    lock.unlock();
    for (const auto& queue : queues) {
        queue->Drain();
    }
}

std::shared_ptr<IKcpEventQueue> KcpEventQueueManager::GetEventQueue(
    const IKcpController& controller) const {
    const std::lock_guard lock(_lock);
    if (_queues.empty()) {
        throw InvalidOperationException("The KCP event queues are not running.");
    }
    // The low bits of an address are alike for all; the product's high bits are not.
    constexpr std::uint64_t GoldenRatio = 0x9E3779B97F4A7C15;
    // The product wraps at 64 bits and its upper 32 are kept. A hash of 10 among 4 queues picks
    // index 2.
    const std::uint64_t hash = reinterpret_cast<std::uintptr_t>(&controller) * GoldenRatio >> 32;
    return _queues[hash % _queues.size()];
}

void KcpEventQueueManager::StopThreads() {
    std::unique_lock lock(_lock);
    // Three users become one, which Stop then takes to zero. With none, Stop returns at once.
    _userCount = std::min(_userCount, 1);
    lock.unlock();
    Stop();
}

} // namespace Wallkeep::Network
