#pragma once

#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/callback.h"
#include "base/subscription.h"
#include "common/sync/notifying_item.h"

namespace Wallkeep::inline Common2 {

/// A collection's subscriptions to its items. They end with the watcher, and keep no item alive.
class ItemWatcher {
public:
    using Handler = Callback<void(NotifyingItem&, std::string_view)>;

    explicit ItemWatcher(Handler handler) : _handler(handler) {}

    /// An item that is watched twice is reported twice.
    void Watch(NotifyingItem& item);
    /// Takes one subscription away, if there is one.
    void Unwatch(const NotifyingItem& item);

private:
    Handler _handler;
    std::unordered_map<const NotifyingItem*, std::vector<Subscription>> _subscriptions;
};

} // namespace Wallkeep::inline Common2
