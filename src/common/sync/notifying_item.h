#pragma once

#include <memory>
#include <string_view>

#include "base/concurrent_event.h"

namespace Wallkeep::inline Common2 {

/// A record that says when one of its properties has changed.
class NotifyingItem {
public:
    /// Gives the record and the property's name.
    ConcurrentEvent<NotifyingItem&, std::string_view> PropertyChanged;

    NotifyingItem() = default;
    // Subscribers watch one object, so they are not part of a copy.
    NotifyingItem(const NotifyingItem&) {}
    NotifyingItem& operator=(const NotifyingItem&) { return *this; }
    virtual ~NotifyingItem() = default;
};

/// How the untyped interfaces of the collections pass an item.
using NotifyingItemPtr = std::shared_ptr<NotifyingItem>;

} // namespace Wallkeep::inline Common2
