/*
 * Checks which components the view layer puts on an actor's root, and what becomes of them when
 * the actor, the layer or the root goes first. Most tests define an actor, spawn it and then read
 * its components, handlers or drawn texts. The layer serves the actors spawned while it is on, so
 * Layer.Clear() ends that for later spawns. One test stands apart: it feeds scene templates to the
 * loader and spawns nothing.
 */
#include "platform/engine/scene_template.h"
#include "presentation/animation/actor_animator.h"
#include "presentation/effects/actor_effects.h"
#include "presentation/health/city_wall_health.h"
#include "presentation/health/monster_health.h"
#include "tests/presentation/view_fixture.h"

namespace Wallkeep::Presentation {
namespace {

class ViewLayerTest : public ViewFixture {
protected:
    ViewLayerTest() { Resources.Add("View"); }

    // The names come in a fixed order, each with a trailing blank, so a case compares the whole
    // string and an unexpected component fails it too. The actor must have a scene object.
    static std::string ListComponents(const Actor& actor) {
        const SceneObject& root = *actor.GetSceneObject();
        return std::string(root.GetComponent<ActorAnimator>() ? "animator " : "") +
               (root.GetComponent<ActorEffects>() ? "effects " : "") +
               (root.GetComponent<MonsterHealth>() ? "monster " : "") +
               (root.GetComponent<CityWallHealth>() ? "wall " : "");
    }
};

TEST_F(ViewLayerTest, AttachesWhatTheDefineCallsFor) {
    // Types combine: the last case is both Elite and Tower and gets both health views, while its
    // ECSActorPath leaves it without an animator.
    const std::pair<std::string, std::string> cases[] = {
        {R"("Type": "Hero")", "animator effects "},
        {R"("Type": "Monster")", "animator effects monster "},
        {R"("Type": "Boss")", "animator effects monster "},
        {R"("Type": "Tower")", "animator effects wall "},
        {R"("Type": "Elite, Tower", "ECSActorPath": "Outside")", "effects monster wall "},
    };
    for (const auto& [fields, expected] : cases) {
        // The fields double as the define's name, which keeps the cases apart.
        DefineActor(fields, fields);
        EXPECT_EQ(ListComponents(Spawn(fields)), expected) << fields;
    }

    DefineActor("Ghost", R"("EntityTemplate": "")");
    EXPECT_EQ(Spawn("Ghost").GetSceneObject(), nullptr);

    Layer.Clear();
    DefineActor("Late");
    EXPECT_EQ(ListComponents(Spawn("Late")), "");
}

TEST_F(ViewLayerTest, ATemplateWithoutAnObjectThatAViewNeedsIsRefusedNamingTheField) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Fighting.GPUVertexAnimPlayer", "m_animation"},
        {"VAT.GPUVertexAnimation", "m_MeshRenderer"},
        {"Brightmoor.LegcyAnimationPlayer", "_animation"},
        {"Fighting.PlayableAnimatorPlayer", "m_animator"},
        {"Fighting.SpriteRenderHPBar", "m_spriteRender"},
        {"Fighting.HintText3D", "m_Text3D"},
        {"Fighting.CameraController", "m_MainCamera"},
    };
    for (const auto& [type, field] : cases) {
        // The component sits in the root's first child, so the message must open with that path
        // before it names the type and the field.
        const Json description =
            Json::Parse(Format(R"({{"Children": [{{"Components": [{{"Type": "{0}"}}]}}]}})", type));
        EXPECT_THAT([&] { Engine::SceneTemplate::Load(description); },
                    testing::ThrowsMessage<InvalidDataException>(testing::StartsWith(
                        Format("Children[0].Components[0].{0}: a {1} needs ", field, type))));
    }
}

TEST_F(ViewLayerTest, ComponentsStayOnAPooledRootAndServeItsNextActorOnce) {
    DefineActor("Wolf");
    Actor& first = Spawn("Wolf");
    const SceneObject& root = *first.GetSceneObject();
    first.Destroy();
    EXPECT_EQ(root.GetComponent<ActorAnimator>()->GetActor(), nullptr);
    EXPECT_EQ(root.GetComponent<ActorEffects>()->GetEntity(), nullptr);
    EXPECT_FALSE(first.OnSkillEnterFront.HasHandlers());

    Actor& second = Spawn("Wolf");
    ASSERT_EQ(second.GetSceneObject(), &root);
    EXPECT_EQ(root.GetComponentsInChildren<MonsterHealth>().size(), 1u);
    // A second set of components, or a handler left over from the first wolf, would write BLOCK
    // more than once.
    second.NotifyDartBlock();
    EXPECT_THAT(ReadTexts(), testing::ElementsAre("WhiteText:BLOCK"));
}

TEST_F(ViewLayerTest, AnActorThatOutlastsTheLayerStillReleasesItsEffects) {
    DefineActor("Wolf");
    Actor& wolf = Spawn("Wolf");
    Layer.Clear();
    wolf.Destroy();
    EXPECT_FALSE(wolf.OnBeforeBorn.HasHandlers());
}

TEST_F(ViewLayerTest, AnActorCarriesOnWhenTheEngineDestroysItsRoot) {
    Resources.Add("Health", R"({"Components": [{"Type": "Engine.TextMesh"}]})");
    DefineActor("Wolf", R"("ShowHPText": true, "HPTemplate": "Health")");
    Actor& wolf = Spawn("Wolf");
    // The actor lives on without its root. The blood change and the block below must reach no
    // view, and the health object must not stay counted as in use.
    Engine::Destroy(*wolf.GetSceneObject());
    Step();
    wolf.DecCurrentBlood(10.0f);
    wolf.NotifyDartBlock();
    EXPECT_THAT(ReadTexts(), testing::IsEmpty());
    EXPECT_EQ(CountInUse("Health"), 0);
}

} // namespace
} // namespace Wallkeep::Presentation
