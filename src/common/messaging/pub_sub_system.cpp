#include "common/messaging/pub_sub_system.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "base/process_state.h"
#include "common/messaging/ordered_callbacks.h"

namespace Wallkeep::inline Common2::PubSubSystem::Detail {

namespace {

struct Hub {
    OrderedCallbacks* Find(const std::type_info& type) {
        const auto found = Topics.find(type);
        return found == Topics.end() ? nullptr : &found->second;
    }

    std::recursive_mutex Mutex;
    /// The handlers of each type. Never erased from, so a list stays where it is while it is being
    /// published.
    std::unordered_map<std::type_index, OrderedCallbacks> Topics;
};

} // namespace

void Subscribe(const std::type_info& type, Handler handler) {
    if (!handler.Thunk) {
        return;
    }
    Hub& hub = ProcessWide<Hub>::Get();
    const std::lock_guard lock(hub.Mutex);
    hub.Topics[type].Add(handler);
}

void Unsubscribe(const std::type_info& type, Handler handler) {
    Hub& hub = ProcessWide<Hub>::Get();
    const std::lock_guard lock(hub.Mutex);
    if (OrderedCallbacks* handlers = hub.Find(type)) {
        handlers->RemoveOldest(handler);
    }
}

void ForEachHandler(const std::type_info& type, FunctionRef<void(Handler)> call) {
    Hub& hub = ProcessWide<Hub>::Get();
    const std::lock_guard lock(hub.Mutex);
    if (const OrderedCallbacks* handlers = hub.Find(type)) {
        handlers->ForEach(
            call, "The subscriptions of a message were modified while it was being published.");
    }
}

} // namespace Wallkeep::inline Common2::PubSubSystem::Detail
