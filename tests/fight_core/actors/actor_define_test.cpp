#include "fight_core/actors/actor_define.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "fight_core/actors/union_type.h"

namespace Wallkeep::AppCore {
namespace {

TEST(ActorDefine, ReadsFlagsPartsAndItsDerivedValues) {
    auto define = FromJson<ActorDefine>(R"({"Type": "Monster, Boss", "MotionMode": 1,
        "ChildParts": [{"Actor": "Tail", "Offset": {"z": -2}}],
        "FirePoints2D": "1,2,3&&4", "AttackedColor": "no colour"})");
    EXPECT_EQ(define.Type, ActorType::Monster | ActorType::Boss);
    EXPECT_EQ(define.MotionMode, ActorMotionMode::Sin);
    EXPECT_EQ(define.ChildParts.at(0).Offset, Vector3(0, 0, -2));
    EXPECT_THAT(define.GetFirePointsOffset2D(),
                testing::ElementsAre(Vector3(1, 2, 3), Vector3::Zero, Vector3(4, 0, 0)));
    EXPECT_TRUE(ActorDefine().GetFirePointsOffset2D().empty());

    EXPECT_EQ(define.GetAttackedColor(), Color::White);
    define.AttackedColor = "#FF0000";
    EXPECT_EQ(define.GetAttackedColor(), Color::Red);
    define.AttackedColor = "#00FF00";
    EXPECT_EQ(define.GetAttackedColor(), Color::Red);
}

TEST(UnionHelper, ConvertsOnlySingleUnions) {
    EXPECT_EQ(UnionHelper::GetUnionByType(UnionType::Union9), 9);
    EXPECT_EQ(UnionHelper::GetUnionByType(UnionType::Union0 | UnionType::Union1), -1);
    EXPECT_FALSE(UnionHelper::HasUnionFlag(UnionType::None));
    EXPECT_EQ(UnionHelper::GetTypeByUnion(10), UnionType::None);
    EXPECT_TRUE(UnionHelper::HasUnion(UnionType::All, 9));
    EXPECT_FALSE(UnionHelper::HasUnion(UnionType::All, -1));
}

} // namespace
} // namespace Wallkeep::AppCore
