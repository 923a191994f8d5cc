#pragma once

#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "base/checks.h"
#include "base/enums.h"
#include "common/random/random.h"

/// Draws over any generator. Replays rely on their number, order and rounding.
namespace Wallkeep::inline Common2::RandomExtensions {

/// Each takes one draw, also between equal bounds. The float form rounds every step to a float, so
/// it can reach `maxExclusive`.
float Next(Random& random, float minInclusive, float maxExclusive);
double Next(Random& random, double minInclusive, double maxExclusive);
std::uint64_t Next(Random& random, std::uint64_t minInclusive, std::uint64_t maxExclusive);

/// The index of a random element. An empty list takes its draw too, and then throws.
template <class List>
int RangeIndex(Random& random, const List& list) {
    const int index = random.Next(0, static_cast<int>(std::size(list)));
    if (std::empty(list)) {
        ThrowOutOfRange(index, 0);
    }
    return index;
}

/// A copy of a random element, drawn as by `RangeIndex`.
template <class List>
auto Range(Random& random, const List& list) {
    return list[RangeIndex(random, list)];
}

template <class List>
auto RangeAndRemove(Random& random, List& list) {
    const auto position = list.begin() + RangeIndex(random, list);
    auto item = std::move(*position);
    list.erase(position);
    return item;
}

template <NamedEnum E>
E RangeEnum(Random& random) {
    return static_cast<E>(Range(random, DescribeEnum(E{}).GetMembers()).Value);
}

/// Takes one draw less than there are elements. No element is swapped with itself, so none keeps
/// its place: not a fair shuffle, but the one that replays rely on.
template <class List>
void Shuffle(Random& random, List&& list) {
    const auto count = static_cast<int>(std::size(list));
    for (int i = 0; i < count - 1; ++i) {
        using std::swap;
        swap(list[i], list[random.Next(i + 1, count)]);
    }
}

/// Decimal digits, a draw for each.
std::string Digits(Random& random, int count);

} // namespace Wallkeep::inline Common2::RandomExtensions
