#pragma once

#include "base/enums.h"

namespace Wallkeep::AppCore {

/// Whom a skill or a buff affects: by relation to its owner, or by side.
enum class UnionType {
    None = 0,
    Same = 1 << 0,
    NotSame = 1 << 1,
    Self = 1 << 2,
    Union0 = 1 << 3,
    Union1 = 1 << 4,
    Union2 = 1 << 5,
    Union3 = 1 << 6,
    Union4 = 1 << 7,
    Union5 = 1 << 8,
    Union6 = 1 << 9,
    Union7 = 1 << 10,
    Union8 = 1 << 11,
    Union9 = 1 << 12,
    All = (1 << 13) - 1,
};
WALLKEEP_FLAGS(UnionType, None, Same, NotSame, Self, Union0, Union1, Union2, Union3, Union4, Union5,
               Union6, Union7, Union8, Union9, All);

/// Converts between an actor's union index and the flags `Union0` to `Union9`.
namespace UnionHelper {

inline constexpr int UnionCount = 10;

/// `None` for an index that is no union.
constexpr UnionType GetTypeByUnion(int unionIndex) {
    return unionIndex >= 0 && unionIndex < UnionCount
               ? static_cast<UnionType>(ToUnderlying(UnionType::Union0) << unionIndex)
               : UnionType::None;
}

/// -1 unless the value is exactly one union's flag.
constexpr int GetUnionByType(UnionType unionType) {
    for (int unionIndex = 0; unionIndex < UnionCount; ++unionIndex) {
        if (unionType == GetTypeByUnion(unionIndex)) {
            return unionIndex;
        }
    }
    return -1;
}

/// Whether the value is exactly one union's flag.
constexpr bool HasUnionFlag(UnionType unionType) {
    return GetUnionByType(unionType) >= 0;
}

constexpr bool HasUnion(UnionType unionType, int unionIndex) {
    return HasAny(unionType, GetTypeByUnion(unionIndex));
}

} // namespace UnionHelper

} // namespace Wallkeep::AppCore
