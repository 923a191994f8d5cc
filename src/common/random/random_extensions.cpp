/*
 * Scales a generator's samples to float, double and 64-bit ranges and builds digit strings, with
 * no state besides the generator passed in.
 */
#include "common/random/random_extensions.h"

namespace Wallkeep::inline Common2::RandomExtensions {

float Next(Random& random, float minInclusive, float maxExclusive) {
    return (maxExclusive - minInclusive) * static_cast<float>(random.NextDouble()) + minInclusive;
}

double Next(Random& random, double minInclusive, double maxExclusive) {
    return (maxExclusive - minInclusive) * random.NextDouble() + minInclusive;
}

std::uint64_t Next(Random& random, std::uint64_t minInclusive, std::uint64_t maxExclusive) {
    // The sample is below 1, so the product always fits.
    const double offset = static_cast<double>(maxExclusive - minInclusive) * random.NextDouble();
    // The cast drops the fraction: for bounds 10 and 20, a sample of 0.57 gives 5.7, then 5, then
    // 15.
    return static_cast<std::uint64_t>(offset) + minInclusive;
}

std::string Digits(Random& random, int count) {
    std::string digits;
    for (int i = 0; i < count; ++i) {
        // Zeros at the front are kept, and a count of zero or less gives an empty text without a
        // draw.
        digits += static_cast<char>('0' + random.Next(10));
    }
    return digits;
}

} // namespace Wallkeep::inline Common2::RandomExtensions
