/*
 * Checks the bounds and the text form of number and time ranges.
 */
#include "common/defines/range.h"

#include <gtest/gtest.h>

#include "base/json.h"

namespace Wallkeep {
namespace {

TEST(Range, IncludesBothBoundsAndNothingWhenTheyCross) {
    const auto range = FromJson<RangeInt>(R"({"MinValue": 1, "MaxValue": 3})");
    for (int value = 0; value <= 4; ++value) {
        EXPECT_EQ(range.In(value), value != 0 && value != 4) << value;
    }
    EXPECT_EQ(range.ToString(), "1 - 3");
    // With crossed bounds even 5, which equals one of them, is outside.
    EXPECT_FALSE((RangeULong{5, 4}.In(5)));
}

TEST(Range, ATimeOfDayIsSummedAsGiven) {
    const auto day = FromJson<RangeTimeSpan>(R"({"MinValue": "08:00:00", "MaxValue": "20:00:00"})");
    // Seven hours and 60 minutes sum to 08:00:00, the lower bound, which is included.
    EXPECT_TRUE(day.In(7, 60, 0));
    EXPECT_TRUE(day.In(20, 0, 0));
    EXPECT_FALSE(day.In(20, 0, 1));
    EXPECT_EQ(day.ToString(), "08:00:00 - 20:00:00");
}

} // namespace
} // namespace Wallkeep
