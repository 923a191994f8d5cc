/*
 * Plays birth, dying, cast and hit effects through real actors and checks which pooled objects
 * appear, where they sit and when they go back. A recording effect manager decides whether an
 * effect may play and collects what was made, and the tests read the newest entry from it. One
 * step of the fight lasts 33 ms, so pairs of step counts bracket a lifetime from both sides. The
 * usual teardown runs the fight on and demands that nothing is left in use; the sound test
 * replaces it, because its loads stay open.
 */
#include "fight_core/controllers/play_effect_manager.h"
#include "platform/engine/assets.h"
#include "platform/engine/renderer.h"
#include "platform/tween/tweens.h"
#include "presentation/effects/actor_effects.h"
#include "tests/presentation/view_fixture.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::Presentation {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Entries stay after their effect has gone back to the pool, so the length of a list counts
// effects ever made, not effects now shown. For the latter the tests use CountInUse.
class EffectLog final : public AppCore::IPlayEffectManager {
public:
    void Init() override {}
    void UnInit() override {}
    bool CanPlay(std::string_view, PlayEffectType) override { return Admits; }
    void AddRef(SceneObject& effect, PlayEffectType kind) override {
        Made[kind].push_back(&effect);
    }

    bool Admits = true;
    std::map<PlayEffectType, std::vector<SceneObject*>> Made;
};

class EffectsTest : public ViewFixture {
protected:
    // Effects is already built here although it is declared last, because member initializers run
    // before this body. Puff's own tint has an alpha of 0.25, which lets a test tell a colour set
    // by an effect from the alpha that must survive it.
    EffectsTest() {
        AppCore::PlayEffectManagerHelper::SetPlayEffectManager(Effects);
        Resources.Add("View");
        Resources.Add("Puff", R"({"Components": [
            {"Type": "Engine.MeshRenderer", "Material": {"Colors": {"_Tint": {"a": 0.25}}}},
            {"Type": "Fighting.RenderColor", "m_Renders": [""], "m_PropertyName": "_Tint"}]})");
        DefineActor("Wolf");
    }

    /// Lets the remaining effects run out.
    void TearDown() override {
        // 40 steps are 1.32 s, longer than the longest effect here, which is set to 1 s. The count
        // has to come before the base teardown, which destroys the scene and ends the fight.
        Step(40);
        EXPECT_EQ(CountInUse("Puff"), 0);
        ViewFixture::TearDown();
    }

    // Needs at least one recorded effect of the kind; with none the index would be -1.
    Transform& Last(PlayEffectType kind) {
        return At(Effects->Made[kind], std::ssize(Effects->Made[kind]) - 1)->GetTransform();
    }

    // An empty result means that no tint was written to the property block, so the material's own
    // colour applies.
    static std::optional<Color> TintOf(const Transform& effect) {
        return effect.GetSceneObject()
            .GetComponentInChildren<Engine::Renderer>()
            ->PropertyBlock.FindColor("_Tint");
    }

    static SceneObject* PlayPuff(const Actor& actor) {
        return Find<ActorEffects>(actor).PlayEffect("Puff", PlayEffectType::FireEffect, nullptr, {},
                                                    false, false, 1.0f);
    }

    std::shared_ptr<EffectLog> Effects = std::make_shared<EffectLog>();
};

// The head of an actor of height 3 that stands at (1, 0, 2) is at (1, 3, 2). The wolf is turned to
// the right first, so a forward that still equals the world's shows that the effect ignores its
// parent's rotation.
TEST_F(EffectsTest, ABirthEffectSitsOnTheActorForHalfASecond) {
    DefineActor("Wolf", R"("Height": 3, "BornEffect": "Puff", "BornEffectPosition": "Head",
                           "BornEffectRotateZeroInWorld": true)");
    Actor& wolf = AddActor("Wolf", 0, {1, 0, 2});
    wolf.GetNode().SetDirection(Vector3::Right);
    wolf.Born();
    const Transform& effect = Last(PlayEffectType::BornEffect);
    EXPECT_EQ(effect.GetParent(), wolf.GetTransform());
    EXPECT_THAT(effect.GetPosition(), IsNear(Vector3(1, 3, 2)));
    EXPECT_THAT(effect.GetForward(), IsNear(Vector3::Forward));
    // 14 steps are 462 ms and 17 are 561 ms, one on each side of the half second.
    Step(14);
    EXPECT_EQ(CountInUse("Puff"), 1);
    Step(3);
    EXPECT_EQ(CountInUse("Puff"), 0);
}

TEST_F(EffectsTest, ADyingEffectOutlivesItsActorAndIsTintedOnceItsTemplateIsThere) {
    DefineActor("Prey", R"("Height": 3, "DyingEffect": "Puff", "DyingEffectPosition": "Body",
        "DyingEffectScale": 2, "DyingEffectFreeTime": 1, "DyingColor": {"x": 1, "z": 0.5})");
    Actor& wolf = Spawn("Wolf");
    // With the load still open there is no material to take the alpha from when the colour is
    // wanted. The first effect therefore stays untinted, even after the load completes.
    Resources.HoldLoads();
    Spawn("Prey").Kill(wolf, {});
    Resources.CompleteLoads();
    EXPECT_EQ(TintOf(Last(PlayEffectType::DyingEffect)), std::nullopt);

    Spawn("Prey", 1, {4, 0, 0}).Kill(wolf, {});
    const Transform& effect = Last(PlayEffectType::DyingEffect);
    // Red and blue come from x and z of DyingColor, green from the y that it leaves out, and alpha
    // from Puff's material. The body is at half the height, so 3 gives 1.5.
    EXPECT_EQ(TintOf(effect), Color(1, 0, 0.5f, 0.25f));
    EXPECT_THAT(effect.GetPosition(), IsNear(Vector3(4, 1.5f, 0)));
    EXPECT_THAT(effect.GetWorldScale(), IsNear(Vector3(2, 2, 2)));
    // 29 steps are 957 ms and 32 are 1056 ms, around the free time of 1 s. Both effects count,
    // since no step lies between the two deaths.
    Step(29);
    EXPECT_EQ(CountInUse("Puff"), 2);
    Step(3);
    EXPECT_EQ(CountInUse("Puff"), 0);
}

TEST_F(EffectsTest, ADeathByItsOwnHandOnlyShakesAndNeedsNoScene) {
    DefineActor("Prey", R"("DyingEffect": "Puff", "DyingSound": "Howl", "IsDyingShake": true)");
    // The first death has no scene to shake and must pass without starting a tween. The fixture is
    // put back before the second one, which is expected to start exactly one.
    FightScene::Instance().SetFightScene(nullptr);
    Spawn("Prey").Died();
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u);
    FightScene::Instance().SetFightScene(this);
    Spawn("Prey").Died();
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 1u);
    EXPECT_THAT(Effects->Made, IsEmpty());
}

TEST_F(EffectsTest, ACastShowsItsFrontAndItsFire) {
    // The 0.1 s of FrontTime separates the two effects: the front one is there as soon as the
    // skill is fired, the other within the five steps (165 ms) further down.
    DefineSkill("Bite", R"("FrontTime": 0.1, "FireFrontEffect": "Puff", "FireEffect": "Puff",
        "IsDirectivityFireEffect": true, "FireEffectTailing": true, "ShakeMode": "FireShake")");
    for (const bool isMonster : {false, true}) {
        DefineActor(
            "Biter",
            Format(R"("Type": "{0}", "Radius": 1, "NormalSkill": "Bite", "DyingColor": {{"y": 1}},
            "FrontFirePoint": {{"y": 1}}, "FirePoint": {{"y": 2}})",
                   isMonster ? "Monster" : "Hero"));
        Actor& biter = Spawn("Biter");
        biter.GetNormalSkill()->Fire(Spawn("Wolf", 1, {5, 0, 0}));
        const Transform& front = Last(PlayEffectType::FireFrontEffect);
        EXPECT_EQ(front.GetParent(), nullptr);
        // The fire points are local to the biter, whose scale doubles them: y = 1 lands at 2 here
        // and y = 2 at 4 below.
        EXPECT_THAT(front.GetPosition(), IsNear(Vector3(0, 2, 0)));
        EXPECT_THAT(front.GetLocalScale(), IsNear(biter.GetTransform()->GetWorldScale()));
        // The shake belongs to the fire, not to the front, so nothing may be tweening yet.
        EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u);

        Step(5);
        const Transform& fire = Last(PlayEffectType::FireEffect);
        EXPECT_EQ(fire.GetParent(), biter.GetTransform());
        EXPECT_THAT(fire.GetPosition(), IsNear(Vector3(0, 4, 0)));
        EXPECT_THAT(fire.GetForward(), IsNear(biter.GetNormalSkill()->GetFireDirection()));
        // Both rounds use the same Puff and the same DyingColor and differ in the actor's type
        // alone, so the tint must depend on that type.
        EXPECT_EQ(TintOf(fire).has_value(), isMonster);
        EXPECT_EQ(Engine::Tweens::GetActiveCount(), 1u);
        // Lets the shake end; otherwise the next round would not find zero tweens after its front
        // effect.
        Wait(1.0f);
    }
}

TEST_F(EffectsTest, AnActorShowsOneHitEffectOfAKindAtATime) {
    DefineSkill("Bite", R"("AttackedEffect": "Puff")");
    Actor& wolf = Spawn("Wolf");
    Skill& bite = *wolf.AddSpecialSkill("Bite");
    Actor& prey = Spawn("Wolf", 1);
    // This lookup creates the empty list before the first hit. The reference stays valid as the
    // list grows, because a std::map does not move its elements.
    const auto& made = Effects->Made[PlayEffectType::AttackedEffect];
    prey.NotifySkillAttack(bite, wolf, {1, 2, 3});
    prey.NotifySkillAttack(bite, wolf, {});
    ASSERT_THAT(made, SizeIs(1));
    EXPECT_THAT(made[0]->GetTransform().GetPosition(), IsNear(Vector3(1, 2, 3)));
    // The limit is per actor: the prey still shows its effect, yet the wolf gets one of its own.
    wolf.NotifySkillAttack(bite, wolf, {});
    EXPECT_THAT(made, SizeIs(2));

    // After 561 ms the prey's first effect is over and a new hit may show one again.
    Step(17);
    prey.NotifySkillAttack(bite, wolf, {});
    EXPECT_THAT(made, SizeIs(3));
    prey.Destroy();
    Spawn("Wolf", 1).NotifySkillAttack(bite, wolf, {});
    EXPECT_THAT(made, SizeIs(4)) << "the root's next actor starts without the old effect";
}

class SoundsTest : public EffectsTest {
    /// The audio-clip pool keeps its timer, and the loads stay open.
    void TearDown() override { EndFight(); }
};

TEST_F(SoundsTest, AreAskedForAlsoWhereNoEffectIsShown) {
    DefineSkill("Bite", R"("FireFrontSound": "Growl", "FireSound": "Snap", "AttackedSound": "Yelp",
                           "FrontTime": 0.1)");
    DefineActor("Loud", R"("NormalSkill": "Bite", "BornSound": "Hello", "DyingSound": "Howl")");
    for (const char* const sound : {"Hello", "Growl", "Snap", "Yelp", "Howl"}) {
        Resources.AddAsset(sound, std::make_shared<Engine::AudioClip>(sound, 1.0f));
    }
    Place(R"({"Components": [{"Type": "Engine.AudioSource"},
                             {"Type": "GameMain.FXSound", "m_audioSources": [""]}]})");
    Step();
    Actor& prey = Spawn("Wolf", 1, {0, 0, 1});
    // Drops the loads made while the prey was set up. Loud shares the prey's view template, and no
    // load of it is expected in the list below.
    Resources.Calls.clear();
    Resources.HoldLoads();

    Actor& loud = Spawn("Loud");
    loud.GetNormalSkill()->Fire(prey);
    Step(5);
    loud.Died();
    // The order matters: birth, start of the cast, shot, hit, death. The requests are logged
    // although none of them is ever answered.
    EXPECT_THAT(Resources.Calls, testing::ElementsAre("load Hello 0", "load Growl 0", "load Snap 0",
                                                      "load Yelp 0", "load Howl 0"));
}

TEST_F(EffectsTest, TheGateRefusesSilentlyAndLeavesTheFightsGeneratorAlone) {
    DefineActor("Never", R"("PlayEffectPossibility": 0)");
    DefineActor("Sometimes", R"("PlayEffectPossibility": 30)");
    EXPECT_EQ(PlayPuff(Spawn("Never")), nullptr);

    const Actor& wolf = Spawn("Wolf");
    // Each refusal is tried alone and then undone, so that a null result has a single cause.
    Effects->Admits = false;
    EXPECT_EQ(PlayPuff(wolf), nullptr);
    Effects->Admits = true;
    AppCore::FightCoreHelper::Instance().IsSimulator = true;
    EXPECT_EQ(PlayPuff(wolf), nullptr);
    AppCore::FightCoreHelper::Instance().IsSimulator = false;

    // Spawned outside the counted lambda, so that draws made by the spawn itself cannot show up in
    // the count.
    const Actor& sometimes = Spawn("Sometimes");
    EXPECT_EQ(CountDraws([&] {
                  for (int i = 0; i < 1000; ++i) {
                      PlayPuff(sometimes);
                  }
              }),
              0);
    // Seven standard deviations.
    EXPECT_NEAR(CountInUse("Puff"), 300, 100);
}

} // namespace
} // namespace Wallkeep::Presentation
