/*
 * Keeps controllers sorted by the time of their next update and runs the due ones on the thread
 * that calls `Update`. The mutex guards the queue alone: a controller is taken out under it and
 * updated after its release, so it can add itself back from within its own update.
 */
#include "network/kcp/kcp_update_queue.h"

#include "network/kcp/kcp_controller.h"

namespace Wallkeep::Network {

// Ordering by signed difference puts 0xFFFFFFF0 before 0x10, since they are -32 apart across the
// wrap.
bool KcpUpdateQueue::DueTime::operator<(const DueTime& other) const {
    return Kcp::Difference(Value, other.Value) < 0;
}

void KcpUpdateQueue::AddKcpController(std::shared_ptr<IKcpController> controller) {
    // Read before the lock, and before the pointer is moved away.
    const DueTime due{controller->GetNextUpdateTime()};
    const std::lock_guard lock(_lock);
    _controllers.Enqueue({std::move(controller)}, due);
}

void KcpUpdateQueue::RemoveKcpController(const IKcpController& controller) {
    const std::lock_guard lock(_lock);
    _controllers.Remove(&controller);
}

void KcpUpdateQueue::Update() {
    // The count at entry bounds the pass, so a controller that returns already due cannot keep the
    // loop running.
    for (std::size_t left = GetCount(); left > 0; --left) {
        const std::uint32_t now = GetKcpTime();
        const auto controller = TakeDue(now);
        if (!controller) {
            return;
        }
        controller->Update(now);
    }
}

void KcpUpdateQueue::Clear() {
    const std::lock_guard lock(_lock);
    _controllers.Clear();
}

std::size_t KcpUpdateQueue::GetCount() const {
    const std::lock_guard lock(_lock);
    return _controllers.GetCount();
}

std::shared_ptr<IKcpController> KcpUpdateQueue::TakeDue(std::uint32_t now) {
    const std::lock_guard lock(_lock);
    // A due time equal to `now` counts as due.
    if (_controllers.IsEmpty() || DueTime{now} < _controllers.GetFirstPriority()) {
        return nullptr;
    }
    return _controllers.Dequeue().Controller;
}

} // namespace Wallkeep::Network
