#include "common/sync/item_watcher.h"

namespace Wallkeep::inline Common2 {

void ItemWatcher::Watch(NotifyingItem& item) {
    _subscriptions[&item].push_back(item.PropertyChanged.Subscribe(_handler));
}

void ItemWatcher::Unwatch(const NotifyingItem& item) {
    const auto watched = _subscriptions.find(&item);
    if (watched == _subscriptions.end()) {
        return;
    }
    // The newest: an older one may be left from an item that has died at this address.
    watched->second.pop_back();
    if (watched->second.empty()) {
        _subscriptions.erase(watched);
    }
}

} // namespace Wallkeep::inline Common2
