#include "base/numerics.h"

#include <gtest/gtest.h>

#include <climits>

namespace Wallkeep {
namespace {

TEST(Numerics, ConversionsAreDefinedForEveryInput) {
    EXPECT_EQ(TruncateToInt(-1.9f), -1);
    EXPECT_EQ(TruncateToInt(NAN), INT_MIN);
    EXPECT_EQ(TruncateToInt(2147483648.0f), INT_MIN);
    EXPECT_EQ(TruncateToLong(INFINITY), INT64_MIN);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(-3.5), -4);
    EXPECT_EQ(SecondsToMilliseconds(3.3f), 3300);
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
    EXPECT_EQ(Clamp(5, 3, 1), 1);
}

} // namespace
} // namespace Wallkeep
