#pragma once

#include "base/json.h"

namespace Wallkeep {

/// Objects merge member by member, an object merges into each row of an array, and anything else
/// replaces what was there.
inline Json Merge(const Json& original, const Json& patch) {
    if (patch.IsObject() && original.IsArray()) {
        Json rows = Json::Array();
        for (const Json& row : original.GetElements()) {
            rows.Add(Merge(row, patch));
        }
        return rows;
    }
    if (!patch.IsObject() || !original.IsObject()) {
        return patch;
    }
    Json merged = original;
    for (const auto& [name, value] : patch.GetMembers()) {
        const Json* old = original.Find(name);
        merged.Set(name, old ? Merge(*old, value) : value);
    }
    return merged;
}

} // namespace Wallkeep
