/*
 * Runs darts with the simulator flag off, so that they get scene objects, and compares those
 * objects with the state of the fight. Step advances the fight and StepEngine the engine, which
 * lets a test catch the root object between two positions of its node. Sizes follow the radius as
 * a diameter, so radius 1 gives width 2. Pooled effects and links must be given back, and a dart
 * must leave alone a link that has since been reused.
 */
#include "app_client/scene_object_pool.h"
#include "fight_core/controllers/play_effect_manager.h"
#include "fight_core/links/link.h"
#include "platform/engine/line_renderer.h"
#include "tests/fight_core/darts/dart_test.h"

namespace Wallkeep::AppCore {
namespace {

class DartViewTest : public DartTest {
protected:
    DartViewTest() {
        // Has to be off before a launch: with the flag on, a dart gets no ray effect.
        FightCoreHelper::Instance().IsSimulator = false;
        Resources.Add("Fx");
        Resources.Add("Line", R"({"Components": [{"Type": "Engine.LineRenderer"}]})");
        AddDefines<LinkDefine, Link>(R"({"Rope": {"EntityTemplate": "Line", "Duration": 0.1}})");
    }
};

// The step takes the node to X 1.33 while the root object stays at 1. The engine frame of 0.01 s
// then moves the root by 10 * 0.01 = 0.1.
TEST_F(DartViewTest, TheRootObjectGlidesAfterTheNodeAndTheTemplateFollowsTheRadius) {
    const Dart& dart = Launch(R"("MotionMode": "Line", "Speed": 10, "Radius": 1, "RadiusSpeed": 10,
                                 "EntityTemplate": "Fx", "TemplateScale": {"x": 1, "y": 2, "z": 3},
                                 "IsAdjustPrefabCenter": true)",
                              {1, 0, 0}, {9, 0, 0});
    const Transform& root = *dart.GetTransform();
    EXPECT_THAT(root.GetForward(), IsNear(1, 0, 0));
    Step();
    EXPECT_THAT(root.GetPosition(), IsNear(1, 0, 0));
    StepEngine(0.01f);
    EXPECT_THAT(root.GetPosition(), IsNear(1.1, 0, 0));

    // After one step the radius is 1.33. Its diameter, 2.66, is multiplied by the template scale
    // of 1, 2 and 3, and the centre adjustment lifts the template by the radius.
    const Transform& view = dart.GetTemplate()->GetTransform();
    EXPECT_THAT(view.GetLocalScale(), IsNear(2.66, 5.32, 7.98));
    EXPECT_THAT(view.GetLocalPosition(), IsNear(0, 1.33, 0));
}

// The template has its final size long before the dart does: a radius of 1 + 2 * 3 = 7, so 14
// across. It stays at X 2 while the dart flies on, and faces level along X although the target is
// 1 higher.
TEST_F(DartViewTest, ATemplateThatFreesItselfIsLeftAtTheStartInItsFinalSize) {
    const Dart& dart = Launch(R"("MotionMode": "Line", "Speed": 10, "Radius": 1, "RadiusSpeed": 2,
                                 "Duration": 3, "EntityTemplate": "Fx", "UseAutoFreeResource": true,
                                 "IsAdjustPrefabCenter": true)",
                              {2, 0, 0}, {9, 1, 0});
    Step(3);
    const Transform& view = dart.GetTemplate()->GetTransform();
    EXPECT_THAT(view.GetLocalScale(), IsNear(14, 14, 14));
    EXPECT_THAT(view.GetPosition(), IsNear(2, 1, 0));
    EXPECT_THAT(view.GetForward(), IsNear(1, 0, 0));
}

TEST_F(DartViewTest, AnOutsideRendererGetsARootObjectThatNothingMoves) {
    const Dart& dart = Launch(R"("MotionMode": "Ray", "IsECSDart": true)", {2, 0, 0}, {9, 0, 0});
    Step(3);
    EXPECT_THAT(dart.GetTransform()->GetPosition(), IsNear(2, 0, 0));
}

TEST_F(DartViewTest, TheEffectManagerLimitsTemplates) {
    // Lets a single effect play: AddRef for the first template turns CanPlay off, so the second
    // dart is launched without one.
    struct OneEffect final : IPlayEffectManager {
        void Init() override {}
        void UnInit() override {}
        bool CanPlay(std::string_view, PlayEffectType) override { return !IsPlaying; }
        void AddRef(SceneObject&, PlayEffectType) override { IsPlaying = true; }

        bool IsPlaying = false;
    };
    PlayEffectManagerHelper::SetPlayEffectManager(std::make_shared<OneEffect>());
    EXPECT_TRUE(Launch(R"("EntityTemplate": "Fx")", {}, Vector3::Zero).GetTemplate());
    EXPECT_FALSE(Launch(R"("EntityTemplate": "Fx")", {}, Vector3::Zero).GetTemplate());
}

TEST_F(DartViewTest, TheRayEffectPointsAtTheTracker) {
    const std::string fields = R"("RayEffect": "Fx", "Radius": 2)";
    Dart& dart = Launch(fields, {1, 0, 0}, {1, 0, -5});
    const Transform& ray = dart.GetRayEffect()->GetTransform();
    EXPECT_THAT(ray.GetLocalScale(), IsNear(4, 1, 1));
    EXPECT_THAT(ray.GetForward(), IsNear(0, 0, -1));
    dart.GetTracker().SetPosition({5, 0, 0});
    EXPECT_THAT(ray.GetForward(), IsNear(1, 0, 0));
    // At speed 400 the tracker covers 4 in 0.01 s and stands at (5, 0, 4). Seen from the dart at
    // (1, 0, 0) that is (4, 0, 4), hence 0.7071 on both axes.
    dart.GetTracker().SetPosition({5, 0, 9}, 400);
    StepEngine(0.01f);
    EXPECT_THAT(ray.GetForward(), IsNear(0.7071, 0, 0.7071));

    dart.Destroy();
    EXPECT_EQ(AppClient::SceneObjectPool::GetCountInUsing("Fx"), 0);
    FightCoreHelper::Instance().IsSimulator = true;
    EXPECT_FALSE(Launch(fields, {}, Vector3::Zero).GetRayEffect());
}

TEST_F(DartViewTest, ItsLinkRunsFromTheDartToItsTargetUntilItEndsByItself) {
    // Leaves a used dart behind at (7, 7, 7), so that a link started from a stale position would
    // show.
    Launch(R"("Radius": 1)", {7, 7, 7}, Vector3::Zero).Destroy();
    Dart& dart = Launch(R"("MotionMode": "Line", "Speed": 10, "Radius": 1, "Link": "Rope")",
                        {0, 0, 1}, {0, 0, 9});
    Link& link = *dart.GetLink();
    EXPECT_THAT(link.GetTrackers()[0]->GetPosition(), IsNear(0, 0, 1));
    const auto& line = *link.GetTemplate()->GetComponentInChildren<Engine::LineRenderer>();
    EXPECT_EQ(line.StartWidth, 2);
    dart.SetRadius(3);
    dart.GetTracker().SetPosition({0, 0, 20});
    // After two steps the dart is at Z 1.66, while the line starts at 1.33, where the dart was one
    // frame earlier.
    Step(2);
    EXPECT_THAT(line.GetPoints(), testing::ElementsAre(IsNear(0, 0, 1.33), IsNear(0, 0, 20)));
    EXPECT_EQ(line.EndWidth, 6);

    // The five frames since the launch make 0.165 s, so the link of 0.1 s has ended and its object
    // goes to a new link. Destroying the dart must not end that one, though it has the address of
    // the link that the dart once held.
    Step(3);
    ASSERT_EQ(Archer().AddLink("Rope", false, FixedTargetTracker::Create({5, 5, 5}), nullptr),
              &link);
    Step();
    dart.Destroy();
    ASSERT_FALSE(link.IsDestroyed());
    EXPECT_THAT(link.GetTrackers()[0]->GetPosition(), IsNear(5, 5, 5));
}

} // namespace
} // namespace Wallkeep::AppCore
