#include "common/sync/sync_attributes.h"

#include "base/text.h"

namespace Wallkeep::inline Common2 {

void DbSyncObjectAttribute::SetKeys(std::string keys) {
    _keys = std::move(keys);
    const auto pieces = Split(_keys, ',');
    KeysArray.assign(pieces.begin(), pieces.end());
}

} // namespace Wallkeep::inline Common2
