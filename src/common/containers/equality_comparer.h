#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Wallkeep::inline Common2 {

/// How a key of type `T` is passed to a look-up: text as a view, so that none needs a copy.
template <class T>
using LookupKey = std::conditional_t<std::is_same_v<T, std::string>, std::string_view, const T&>;

/// Equality by `==` and `std::hash`. Any type with these two members can take its place.
template <class T>
struct DefaultEqualityComparer {
    static bool Equals(LookupKey<T> a, LookupKey<T> b) { return a == b; }

    static std::size_t GetHashCode(LookupKey<T> value) {
        return std::hash<std::remove_cvref_t<LookupKey<T>>>()(value);
    }
};

} // namespace Wallkeep::inline Common2
