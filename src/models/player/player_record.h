#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "common/sync/sync_object.h"
#include "models/fwd.h"

namespace Wallkeep::Models {

/// One row of a player's data, kept in step with the server and its database.
///
/// A setter that changes a value raises `PropertyChanged`: first for what derives from the value,
/// then for the value itself. A subscriber may drop the record from its collection: it lives until
/// the setter returns. One thread at a time may write a record.
class PlayerRecord : public IDbSyncObject,
                     public IClientSyncObject,
                     public std::enable_shared_from_this<PlayerRecord> {
public:
    /// A text that was never set differs from an empty one, also on the wire.
    using Text = std::optional<std::string>;

    std::int64_t GetSyncId() const final { return _syncId; }
    void SetSyncId(std::int64_t value) final { Assign(_syncId, value, {"SyncId"}); }

    int GetUserId() const final { return _userId; }
    void SetUserId(int value) { Assign(_userId, value, {"DbHashCode", "UserId"}); }
    int GetDbHashCode() const final { return _userId; }

    static void DescribeFields(FieldTable<PlayerRecord>& fields);

protected:
    /// Stores a value that differs and announces each of `propertyNames`. Tells whether it did.
    template <class T>
    bool Assign(T& field, T value, std::initializer_list<std::string_view> propertyNames) {
        if (field == value) {
            return false;
        }
        field = std::move(value);
        const auto keepAlive = weak_from_this().lock();
        for (const std::string_view name : propertyNames) {
            PropertyChanged(*this, name);
        }
        return true;
    }

    /// Marks a field for the client, the database and SQL binding.
    static void MarkSynced(FieldInfo& field);

private:
    std::int64_t _syncId = 0;
    int _userId = 0;
};

} // namespace Wallkeep::Models
