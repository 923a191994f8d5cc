/*
 * Turns a parsed tree into a new object by handing the tree's reader to the type's `Read`.
 */
#include "common/defines/config_type.h"

#include "base/json.h"

namespace Wallkeep::inline Common2 {

std::shared_ptr<void> ConfigType::Convert(const Json& tree, const ReadOptions& options) const {
    std::shared_ptr<void> object;
    tree.Read([&](const ValueReader& reader) { object = Read(reader); }, options);
    return object;
}

} // namespace Wallkeep::inline Common2
