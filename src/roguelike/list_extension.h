#pragma once

#include <utility>
#include <vector>

#include "common/random/random.h"

namespace Wallkeep::DuruderuzOdov::ListExtension {

/// A fair shuffle. It takes one draw for each element, the last one too.
template <class T>
void RandomSort(std::vector<T>& src, Random& random) {
    const auto count = static_cast<int>(src.size());
    for (int i = 0; i < count; ++i) {
        using std::swap;
        swap(src[i], src[random.Next(i, count)]);
    }
}

} // namespace Wallkeep::DuruderuzOdov::ListExtension
