#include "network/transport/lifeline.h"

#include <algorithm>

#include "base/finally.h"

namespace Wallkeep::Network {

void Lifeline::Use(FunctionRef<void()> use) {
    const std::thread::id self = std::this_thread::get_id();
    {
        const std::lock_guard lock(_lock);
        if (_isCut) {
            return;
        }
        _users.push_back(self);
    }
    const ScopeExit release([&] {
        const std::lock_guard lock(_lock);
        _users.erase(std::ranges::find(_users, self));
        _released.notify_all();
    });
    use();
}

void Lifeline::Cut() {
    const auto isSelf = [](std::thread::id user) { return user == std::this_thread::get_id(); };
    std::unique_lock lock(_lock);
    _isCut = true;
    _released.wait(lock, [&] { return std::ranges::all_of(_users, isSelf); });
}

} // namespace Wallkeep::Network
