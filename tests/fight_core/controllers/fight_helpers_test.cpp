/*
 * Pins down small helpers around a fight: random points, vectors read from text, static look-ups
 * with no battle present, and effect limits in JSON. The random test runs a second generator from
 * the same seed, so the order and number of draws are checked along with the values.
 */
#include "base/exception.h"
#include "base/json.h"
#include "base/record.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/controllers/play_effect_manager.h"
#include "fight_core/controllers/random_points.h"
#include "fight_core/controllers/vector_text.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::AppCore {
namespace {

TEST(RandomPointsTest, DrawInAFixedOrder) {
    Random random(42);
    Random twin(42);
    const auto draw = [&](float min, float max) { return RandomExtensions::Next(twin, min, max); };
    const Vector3 center(10, 3, -20);

    // x and z are drawn in statements of their own, since C++ leaves the order of arguments within
    // one call open.
    const float x = draw(-4, 4);
    const float z = draw(-4, 4);
    const Vector3 expected = center + Vector3(x, 0, z).Normalized() * draw(2, 4);
    EXPECT_EQ(RandomExtensions::Next(random, center, 2, 4), expected);

    // The reversed range 2 to 0 yields the centre; the twin makes the same draw to stay in step
    // for the rectangle.
    draw(2, 0);
    EXPECT_EQ(RandomExtensions::Next(random, center, 2, 0), center);

    // The margin of 1 comes off each side: x runs from 1 to 9, and z from 5 + 1 to 25 - 1.
    const Vector3 inside = RandomExtensions::Next(random, Rect{0, 5, 10, 20}, 1);
    EXPECT_EQ(inside.X, draw(1, 9));
    EXPECT_EQ(inside.Y, 0.0f);
    EXPECT_EQ(inside.Z, draw(6, 24));
}

TEST(VectorTextTest, ReadsOnlyThePartsThatItNeeds) {
    EXPECT_EQ(ToVector3(""), Vector3::Zero);
    EXPECT_EQ(ToVector3("1, -2.5"), Vector3(1, -2.5f, 0));
    EXPECT_EQ(ToVector3("1,2,3,x"), Vector3(1, 2, 3));
    EXPECT_EQ(ToVector2("1,2,x"), Vector2(1, 2));
    // The fourth part is parsed, so a bad one throws, but the result holds only the first three.
    EXPECT_EQ(ToVector4("1,2,3,4,x"), Vector3(1, 2, 3));
    EXPECT_THROW(ToVector4("1,2,3,x"), FormatException);
    EXPECT_THROW(ToVector3("1,,3"), FormatException);
}

using FightCoreHelperTest = ProcessTest;

TEST_F(FightCoreHelperTest, OnlyTheDropSchemesMayLackAProvider) {
    FightCoreHelper::ForeachItemsProbability("Any", [](std::string_view, int) { FAIL(); });
    EXPECT_THROW(FightCoreHelper::GetPrivilegeRefreshCount(nullptr), NullReferenceException);
    EXPECT_THROW(FightCoreHelper::DrawEventCardGuaranteeIsExist(nullptr, "Any"),
                 NullReferenceException);
    EXPECT_THROW(FightCoreHelper::GetFightController(), NullReferenceException);
}

TEST(PlayEffectsCountLimitTest, NamesEffectTypesEitherWay) {
    // Types are read by name or by number but written as numbers, and a missing MaxCount becomes
    // 0.
    const auto limit = FromJson<PlayEffectsCountLimit>(R"({"TargetFrameRate": 30,
        "TypeMaxCount": [{"Type": "DartEffect", "MaxCount": 12}, {"Type": 8}]})");

    EXPECT_EQ(ToJson(limit).ToString(), R"({"TargetFrameRate":30,"TypeMaxCount":)"
                                        R"([{"Type":9,"MaxCount":12},{"Type":8,"MaxCount":0}]})");
}

} // namespace
} // namespace Wallkeep::AppCore
