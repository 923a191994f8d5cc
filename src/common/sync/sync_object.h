#pragma once

#include <cstdint>

#include "common/sync/notifying_item.h"

namespace Wallkeep::inline Common2 {

/// A record that the server and the client keep in step.
class IClientSyncObject : public virtual NotifyingItem {
public:
    virtual std::int64_t GetSyncId() const = 0;
    virtual void SetSyncId(std::int64_t syncId) = 0;
    virtual int GetUserId() const = 0;
};

/// A record that is kept in step with a row of the database.
class IDbSyncObject : public virtual NotifyingItem {
public:
    virtual int GetDbHashCode() const = 0;
};

} // namespace Wallkeep::inline Common2
