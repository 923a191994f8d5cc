#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/enums.h"
#include "base/function_ref.h"

namespace Wallkeep::inline Common2 {

template <NamedEnum T>
struct EnumHelper {
    /// Every member, in ascending order of the values taken as unsigned: 0, 5, -1.
    static const std::vector<T>& GetValues() {
        static const std::vector<T> values = [] {
            std::vector<T> members;
            for (const EnumInfo::Member& member : DescribeEnum(T{}).GetMembers()) {
                members.push_back(static_cast<T>(member.Value));
            }
            return members;
        }();
        return values;
    }

    /// Visits until `visit` returns false, and tells whether it reached the end.
    static bool Foreach(FunctionRef<bool(T)> visit) {
        for (const T value : GetValues()) {
            if (!visit(value)) {
                return false;
            }
        }
        return true;
    }
};

/// Both the hash and the equality of a container keyed by an enumeration.
template <class T>
struct EnumEqualityComparer {
    static bool Equals(T x, T y) { return GetHashCode(x) == GetHashCode(y); }
    static std::int32_t GetHashCode(T value) { return static_cast<std::int32_t>(value); }

    bool operator()(T x, T y) const { return Equals(x, y); }
    std::size_t operator()(T value) const { return static_cast<std::uint32_t>(GetHashCode(value)); }
};

} // namespace Wallkeep::inline Common2
