/*
 * Checks number conversions and integer arithmetic at the inputs where plain C++ would be
 * undefined or would overflow. The first test covers forms that return a fixed or wrapped value,
 * the second those that stop at the nearest end of the range.
 */
#include "base/numerics.h"

#include <gtest/gtest.h>

#include <climits>

namespace Wallkeep {
namespace {

TEST(Numerics, ConversionsAreDefinedForEveryInput) {
    EXPECT_EQ(TruncateToInt(-1.9f), -1);
    EXPECT_EQ(TruncateToInt(NAN), INT_MIN);
    // 2147483648 is one past INT_MAX, where a plain cast is undefined.
    EXPECT_EQ(TruncateToInt(2147483648.0f), INT_MIN);
    EXPECT_EQ(TruncateToLong(INFINITY), INT64_MIN);
    // Halves go to the even neighbour: 2.5 gives 2 and -3.5 gives -4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    // 3.3f lies slightly below 3.3, so cutting off the exact product would give 3299.
    EXPECT_EQ(SecondsToMilliseconds(3.3f), 3300);
    EXPECT_EQ(SecondsToMilliseconds(INT_MAX), 2147483647000);
    EXPECT_EQ(SecondsToMilliseconds(INT64_MAX), INT64_MAX);
    EXPECT_EQ(SecondsToMilliseconds(INT64_MIN), INT64_MIN);
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
    // With the bounds crossed, the last argument wins.
    EXPECT_EQ(Clamp(5, 3, 1), 1);
}

TEST(Numerics, SaturatingFormsStopAtTheEndsOfTheRange) {
    EXPECT_EQ(SaturatingRoundTo(2147483648.0f), INT_MAX);
    EXPECT_EQ(SaturatingRoundTo(3e9), INT_MAX);
    EXPECT_EQ(SaturatingRoundTo(-3e9f), INT_MIN);
    EXPECT_EQ(SaturatingRoundTo(INFINITY), INT_MAX);
    EXPECT_EQ(SaturatingRoundTo(NAN), 0);
    EXPECT_EQ(SaturatingRoundTo(2.5f), 2);
    EXPECT_EQ(SaturatingRoundTo(-2147483648.0), INT_MIN);
    EXPECT_EQ(SaturatingRoundTo<std::int64_t>(3e9f), 3000000000);
    EXPECT_EQ(SaturatingRoundTo<std::int64_t>(1e19), INT64_MAX);
    EXPECT_EQ(SaturatingFloorTo(-0.5f), -1);
    EXPECT_EQ(SaturatingCeilTo(1e10f), INT_MAX);
    EXPECT_EQ(SaturatingTruncateTo<int>(-1.9f), -1);

    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
    EXPECT_EQ(SaturatingAdd(INT_MIN, -1), INT_MIN);
    EXPECT_EQ(SaturatingAdd(2, -5), -3);
    EXPECT_EQ(SaturatingSubtract(INT_MIN, 1), INT_MIN);
    EXPECT_EQ(SaturatingSubtract(INT_MAX, -1), INT_MAX);
    // The exact result is 2^31, one past INT_MAX, so negating INT_MIN first would already
    // overflow.
    EXPECT_EQ(SaturatingSubtract(0, INT_MIN), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(100000, 100000), INT_MAX);
    EXPECT_EQ(SaturatingMultiply(-100000, 100000), INT_MIN);
    EXPECT_EQ(SaturatingMultiply(-7, 6), -42);
}

} // namespace
} // namespace Wallkeep
