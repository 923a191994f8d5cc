/*
 * Shortens an amount by dividing it by a fitting unit and appending that unit's letter.
 */
#include "presentation/texts/misc_function.h"

#include "base/format.h"

namespace Wallkeep::Presentation {

namespace {

// From is the least value that a row takes, and Unit its divisor: 12345 reaches 1e4, is divided by
// 1e3 and prints as "12K".
struct Magnitude {
    float From;
    float Unit;
    std::string_view Pattern;
};

// Must stay in falling order, since HP2Str takes the first row that fits. M and K have two rows
// each, to drop the decimal from ten units up.
constexpr Magnitude Magnitudes[] = {
    {1e9f, 1e9f, "{0:F1}B"}, {1e7f, 1e6f, "{0:F0}M"}, {1e6f, 1e6f, "{0:F1}M"},
    {1e4f, 1e3f, "{0:F0}K"}, {1e3f, 1e3f, "{0:F1}K"},
};

} // namespace

std::string MiscFunction::HP2Str(float value) {
    for (const Magnitude& magnitude : Magnitudes) {
        if (value >= magnitude.From) {
            return Format(magnitude.Pattern, value / magnitude.Unit);
        }
    }
    // Amounts below 1000, negative ones included, are printed whole.
    return Format("{0:F0}", value);
}

} // namespace Wallkeep::Presentation
