/*
 * Pins down the numeric edges of the engine's value types: vectors, rectangles, colours and
 * quaternions. Exact comparisons are used where the last bit matters, and tolerances where
 * rounding is expected.
 */
#include <gtest/gtest.h>

#include <bit>

#include "base/json.h"
#include "base/record.h"
#include "platform/engine/color.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/rect.h"

namespace Wallkeep {
namespace {

TEST(Vector3Test, EqualityAndNormalisingStopAtOneHundredThousandth) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(VectorEpsilon * VectorEpsilon), 0x2EDBE6FEu);
    EXPECT_TRUE(Vector3(0.99e-5f, 0, 0) == Vector3::Zero);
    EXPECT_FALSE(Vector3(1e-5f, 0, 0) == Vector3::Zero);
    // The length decides, not the single components: each is below 1e-5, but 3 * 0.36e-10 =
    // 1.08e-10 is above the squared limit of 1e-10.
    EXPECT_FALSE(Vector3(0.6e-5f, 0.6e-5f, 0.6e-5f) == Vector3::Zero);
    // A length right at the limit still gives the zero vector; 1.1e-5 is enough for a unit vector.
    EXPECT_EQ(Vector3(1e-5f, 0, 0).Normalized().X, 0.0f);
    EXPECT_EQ(Vector3(1.1e-5f, 0, 0).Normalized().X, 1.0f);
    // Multiplying by the reciprocal gives the next float up.
    EXPECT_EQ(Vector3(2, 3, 6).Normalized().Y, 3.0f / 7.0f);
}

TEST(Vector3Test, MeasuresAnglesAndReflects) {
    EXPECT_FLOAT_EQ(Vector3::Angle({3, 0, 0}, {0, 0, 2}), 90.0f);
    // Rounding can push the cosine of opposite vectors just past -1, where an arc cosine has no
    // result, so this needs to come out as 180 and not NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle({0.1f, 0.2f, 0.3f}, {-0.1f, -0.2f, -0.3f}), 180.0f);
    EXPECT_EQ(Vector3::Angle(Vector3::Zero, Vector3::Up), 0.0f);
    EXPECT_EQ(Vector3::Reflect({1, 0, 2}, Vector3::Back), Vector3(1, 0, -2));
}

TEST(ValueTypes, AreReadFromLowerCaseMembers) {
    // The missing "y" reads as 0.
    EXPECT_EQ(FromJson<Vector3>(R"({"x": 1, "z": 3})").ToString(), "(1.00, 0.00, 3.00)");
    EXPECT_EQ(FromJson<Rect>(R"({"x": 1, "y": 2, "width": 3, "height": 4})"), (Rect{1, 2, 3, 4}));
}

TEST(RectTest, MovesOneEdgeAtATimeAndExcludesItsFarEdges) {
    Rect rect{0, 0, 10, 10};
    // The opposite edge stays put, so the width shrinks from 10 to 8.
    rect.SetXMin(2);
    rect.SetYMax(5);
    EXPECT_EQ(rect, Rect::FromMinMax(2, 0, 10, 5));
    EXPECT_TRUE(rect.Contains({2, 0}));
    EXPECT_FALSE(rect.Contains({10, 1}));
    EXPECT_FALSE(rect.Contains({3, 5}));
}

TEST(ColorTest, ParsesHtmlTexts) {
    EXPECT_EQ(Color::TryParseHtml("#f00"), Color::Red);
    // Each digit of the short form is doubled: 3 becomes 0x33 = 51, and 51 / 255 = 0.2.
    EXPECT_EQ(Color::TryParseHtml("#0F03"), Color(0, 1, 0, 0.2f));
    EXPECT_EQ(Color::TryParseHtml("#3366Ff"), Color(0.2f, 0.4f, 1));
    EXPECT_EQ(Color::TryParseHtml("#00000033"), Color(0, 0, 0, 0.2f));
    EXPECT_EQ(Color::TryParseHtml("Cyan"), Color::Cyan);
    // "#-1-1-1" has the right length, and each pair would pass as a signed number, so the digits
    // themselves must be checked.
    for (const char* bad : {"", "#", "#12345", "#12g", "#-1-1-1", "ff0000", "reddish"}) {
        EXPECT_EQ(Color::TryParseHtml(bad), std::nullopt) << bad;
    }
}

TEST(QuaternionTest, EulerAnglesTurnAboutZThenXThenY) {
    EXPECT_EQ(Quaternion::Euler({0, 90, 0}) * Vector3::Forward, Vector3::Right);
    EXPECT_EQ(Quaternion::Euler({90, 0, 0}) * Vector3::Forward, Vector3::Down);
    // Shows the order: the turn about Z takes right to up, then the turn about X takes up to
    // forward. The other order would leave right at up.
    EXPECT_EQ(Quaternion::Euler({90, 0, 90}) * Vector3::Right, Vector3::Forward);
    EXPECT_EQ(Quaternion::Euler({90, 90, 0}) * Vector3::Up, Vector3::Right);

    // Angles come back from 0 to 360, so -20 returns as 340.
    EXPECT_LT(Vector3::Distance(Quaternion::Euler({10, -20, 30}).ToEuler(), {10, 340, 30}), 1e-3f);
    // At an X of 90 or -90 the Y and Z turns share an axis, and an X of 120 has an equivalent
    // below 90. Many angles then give one rotation, so the rotations are compared, not the angles.
    for (const Vector3 angles : {Vector3(90, 30, 10), Vector3(-90, 5, 70), Vector3(120, 0, 200)}) {
        const Quaternion rotation = Quaternion::Euler(angles);
        EXPECT_EQ(Quaternion::Euler(rotation.ToEuler()), rotation) << angles.ToString();
    }
}

TEST(QuaternionTest, LookRotationFacesAnyDirectionWithoutRolling) {
    // Up and down are the hard cases: they are parallel to the usual up vector, which then gives
    // no sideways axis.
    for (const Vector3 to : {Vector3(1, 2, -3), Vector3::Back, Vector3::Up, Vector3::Down}) {
        const Quaternion rotation = Quaternion::LookRotation(to);
        EXPECT_EQ(rotation * Vector3::Forward, to.Normalized()) << to.ToString();
        // A right axis that stays level means there is no roll.
        EXPECT_NEAR((rotation * Vector3::Right).Y, 0.0f, 1e-6f);
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
}

} // namespace
} // namespace Wallkeep
