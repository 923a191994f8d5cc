/*
 * Fills a ring of 55 numbers from the seed, then makes each draw by subtracting one slot from
 * another and storing the result back. The other methods scale what `Next()` gives, so the number
 * and order of its calls shape all later results.
 */
#include "common/random/random.h"

#include <cstdint>
#include <cstdlib>
#include <limits>

#include "base/exception.h"
#include "base/format.h"
#include "base/numerics.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr int MBig = std::numeric_limits<int>::max();
constexpr int MSeed = 161803398;

/// The subtraction does overflow for some seeds, and the wrapped result is the one that counts.
int SubtractModulo(int a, int b) {
    const int difference = WrappingSubtract(a, b);
    // For example, 3 - 5 gives -2, which becomes 2147483645.
    return difference < 0 ? difference + MBig : difference;
}

} // namespace

Random::Random(int seed) {
    // The smallest int has no positive counterpart, so it shares the sequence of the largest.
    int mj = MSeed - (seed == std::numeric_limits<int>::min() ? MBig : std::abs(seed));
    int mk = 1;
    _seedArray[LastSlot] = mj;
    for (int i = 1; i < LastSlot; ++i) {
        // 21 and 55 have no common factor, so the slots 21, 42, 8 and so on cover 1 to 54 once
        // each.
        const int slot = 21 * i % LastSlot;
        _seedArray[slot] = mk;
        mk = SubtractModulo(mj, mk);
        mj = _seedArray[slot];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= LastSlot; ++i) {
            _seedArray[i] = SubtractModulo(_seedArray[i], _seedArray[1 + (i + 30) % LastSlot]);
        }
    }
}

int Random::Next() {
    _inext = _inext == LastSlot ? 1 : _inext + 1;
    _inextp = _inextp == LastSlot ? 1 : _inextp + 1;
    const int difference = SubtractModulo(_seedArray[_inext], _seedArray[_inextp]);
    // Keeps the draw below `MBig`, and so `NextDouble` below 1.
    _seedArray[_inext] = difference == MBig ? MBig - 1 : difference;
    return _seedArray[_inext];
}

int Random::Next(int maxValue) {
    return Next(0, maxValue);
}

int Random::Next(int minValue, int maxValue) {
    if (minValue > maxValue) {
        throw ArgumentOutOfRangeException(
            Format("The lower bound {0} is above the upper bound {1}.", minValue, maxValue));
    }
    // In 64 bits, since -2000000000 to 2000000000 spans 4000000000.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    const double sample = range <= MBig ? NextDouble() : GetSampleForLargeRange();
    return static_cast<int>(TruncateToLong(sample * static_cast<double>(range)) + minValue);
}

double Random::NextDouble() {
    // A division would round differently.
    return Next() * (1.0 / MBig);
}

double Random::GetSampleForLargeRange() {
    const double magnitude = Next();
    const bool isNegative = Next() % 2 == 0;
    // The sum runs from 0 to 2 * `MBig` - 2, so the quotient stays below 1.
    return ((isNegative ? -magnitude : magnitude) + (MBig - 1)) / (2.0 * MBig - 1);
}

} // namespace Wallkeep::inline Common2
