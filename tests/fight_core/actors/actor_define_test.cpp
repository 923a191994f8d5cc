/*
 * Feeds JSON text to FromJson and checks the ActorDefine that comes out, then checks the
 * conversions between union flags and union numbers. Vectors and colours stay text in the define:
 * vector texts are checked while the JSON is read, and the getters turn text into values when
 * asked.
 */
#include "fight_core/actors/actor_define.h"

#include <utility>

#include <gmock/gmock.h>

#include "base/exception.h"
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
    // Each & ends a point, so the empty piece between the two counts as a zero vector, and the
    // lone 4 fills x and leaves y and z at 0.
    EXPECT_THAT(define.GetFirePointsOffset2D(),
                testing::ElementsAre(Vector3(1, 2, 3), Vector3::Zero, Vector3(4, 0, 0)));
    EXPECT_TRUE(ActorDefine().GetFirePointsOffset2D().empty());

    EXPECT_EQ(define.GetAttackedColor(), Color::White);
    // The failed parse that gave white is not remembered, so this new text is read. Once red has
    // been parsed it is kept, and the later change to green goes unseen.
    define.AttackedColor = "#FF0000";
    EXPECT_EQ(define.GetAttackedColor(), Color::Red);
    define.AttackedColor = "#00FF00";
    EXPECT_EQ(define.GetAttackedColor(), Color::Red);
}

TEST(ActorDefine, RefusesAVectorTextThatIsNoVectorAsItIsRead) {
    const auto define = FromJson<ActorDefine>(R"({"BloodSize": "3,1", "BloodPosition": null,
        "BloodScale": "", "BloodRotation": " 0 , 90 ", "FirePoints2D": "&1"})");
    EXPECT_EQ(define.BloodSize, "3,1");
    EXPECT_EQ(define.BloodRotation, " 0 , 90 ");
    // Parts past the third are not read, whatever they hold.
    EXPECT_EQ(FromJson<ActorDefine>(R"({"BloodScale": "1,1,1,x"})").BloodScale, "1,1,1,x");
    EXPECT_THAT(define.GetFirePointsOffset2D(),
                testing::ElementsAre(Vector3::Zero, Vector3(1, 0, 0)));

    // For a list of points the message quotes only the point that failed, '4,y', and not the whole
    // text.
    const std::pair<const char*, const char*> bad[] = {
        {R"({"BloodSize": "3;1"})", "BloodSize: '3;1' is not a vector."},
        {R"({"BloodPosition": "0,high"})", "BloodPosition: '0,high' is not a vector."},
        {R"({"BloodScale": "2,x,2,2"})", "BloodScale: '2,x,2,2' is not a vector."},
        {R"({"BloodRotation": "x"})", "BloodRotation: 'x' is not a vector."},
        {R"({"FirePoints2D": "1,2,3&&4,y"})", "FirePoints2D: '4,y' is not a vector."},
    };
    for (const auto& [json, message] : bad) {
        EXPECT_THAT([&] { FromJson<ActorDefine>(json); },
                    testing::ThrowsMessage<InvalidDataException>(testing::StrEq(message)))
            << json;
    }
}

TEST(UnionHelper, ConvertsOnlySingleUnions) {
    EXPECT_EQ(UnionHelper::GetUnionByType(UnionType::Union9), 9);
    // A combination has no single number, and HasUnion answers false for the resulting -1 even
    // with all flags set.
    EXPECT_EQ(UnionHelper::GetUnionByType(UnionType::Union0 | UnionType::Union1), -1);
    EXPECT_FALSE(UnionHelper::HasUnionFlag(UnionType::None));
    EXPECT_EQ(UnionHelper::GetTypeByUnion(10), UnionType::None);
    EXPECT_TRUE(UnionHelper::HasUnion(UnionType::All, 9));
    EXPECT_FALSE(UnionHelper::HasUnion(UnionType::All, -1));
}

} // namespace
} // namespace Wallkeep::AppCore
