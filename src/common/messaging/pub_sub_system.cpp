#include "common/messaging/pub_sub_system.h"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "base/exception.h"
#include "base/process_state.h"

namespace Wallkeep::inline Common2::PubSubSystem::Detail {

namespace {

struct Topic {
    std::vector<Handler> Handlers;
    std::uint64_t Version = 0;
};

struct Hub {
    Topic* Find(const std::type_info& type) {
        const auto found = Topics.find(type);
        return found == Topics.end() ? nullptr : &found->second;
    }

    std::recursive_mutex Mutex;
    /// Never erased from, so a topic stays where it is while it is being published.
    std::unordered_map<std::type_index, Topic> Topics;
};

} // namespace

void Subscribe(const std::type_info& type, Handler handler) {
    if (!handler.Thunk) {
        return;
    }
    Hub& hub = ProcessWide<Hub>::Get();
    const std::lock_guard lock(hub.Mutex);
    Topic& topic = hub.Topics[type];
    topic.Handlers.push_back(handler);
    ++topic.Version;
}

void Unsubscribe(const std::type_info& type, Handler handler) {
    Hub& hub = ProcessWide<Hub>::Get();
    const std::lock_guard lock(hub.Mutex);
    Topic* topic = hub.Find(type);
    if (!topic) {
        return;
    }
    const auto first = std::ranges::find(topic->Handlers, handler);
    if (first != topic->Handlers.end()) {
        topic->Handlers.erase(first);
        ++topic->Version;
    }
}

void ForEachHandler(const std::type_info& type, FunctionRef<void(Handler)> call) {
    Hub& hub = ProcessWide<Hub>::Get();
    const std::lock_guard lock(hub.Mutex);
    const Topic* topic = hub.Find(type);
    if (!topic) {
        return;
    }
    const std::uint64_t version = topic->Version;
    for (const Handler handler : topic->Handlers) {
        call(handler);
        if (topic->Version != version) {
            throw InvalidOperationException(
                "The subscriptions of a message were modified while it was being published.");
        }
    }
}

} // namespace Wallkeep::inline Common2::PubSubSystem::Detail
