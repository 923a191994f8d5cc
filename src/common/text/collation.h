#pragma once

#include <string_view>

namespace Wallkeep::inline Common2 {

/// Negative, zero or positive, by the collation of zh-CN at tertiary strength: "a_b" < "ab" < "Ab"
/// < "ac", and "Card10" < "Card9". Card pools are filled in this order, so replays depend on it.
int CompareByCulture(std::string_view a, std::string_view b);

/// `CompareByCulture` as the order of a sorted container.
struct CultureLess {
    using is_transparent = void;

    bool operator()(std::string_view a, std::string_view b) const {
        return CompareByCulture(a, b) < 0;
    }
};

} // namespace Wallkeep::inline Common2
