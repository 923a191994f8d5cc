/*
 * Stores metadata records under their type and looks them up by a linear search over the entries.
 */
#include "base/attributes.h"

#include "base/exception.h"
#include "base/format.h"
#include "base/type_name.h"

namespace Wallkeep {

void Attributes::Add(const std::type_info& kind, std::shared_ptr<const void> attribute) {
    _entries.push_back({&kind, std::move(attribute)});
}

const void* Attributes::Find(const std::type_info& kind) const {
    const void* found = nullptr;
    // The search goes on after a match, because a second record of the same kind has to throw
    // rather than be passed over.
    for (const Entry& entry : _entries) {
        if (*entry.Kind != kind) {
            continue;
        }
        if (found) {
            throw InvalidOperationException(
                Format("There is more than one {0}.", SimpleNameOf(kind)));
        }
        found = entry.Attribute.get();
    }
    return found;
}

} // namespace Wallkeep
