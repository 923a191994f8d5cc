/*
 * Drives damage, healing, birth and view changes through real actors and checks what the player
 * sees of them: the blood bar, floating numbers, the flash and shake of a hit, and a monster's
 * fall at birth. Numbers are read from the draw calls of the last frame, flashes from the
 * renderer's property block, and shakes and falls from transforms. Flash, shake and fall are
 * tweens that can overlap, so many tests check that the view returns to its rest pose and that no
 * tween is left.
 */
#include "common/timers/logic_time.h"
#include "fight_core/buffs/buff.h"
#include "platform/engine/graphics.h"
#include "platform/engine/rect_transform.h"
#include "platform/tween/tweens.h"
#include "presentation/health/sprite_render_hp_bar.h"
#include "tests/presentation/view_fixture.h"

namespace Wallkeep::Presentation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The shadow's scale of 2 and the body's height of 1 differ from the defaults, so a fall that ends
// in a default pose instead of this one is noticed. The shadow has to stay the first child,
// because a test finds it that way.
constexpr const char* Model = R"({
    "Components": [{"Type": "Fighting.MonsterSkinRender", "m_MonsterRender": "Body"}],
    "Children": [{"Name": "Shadow", "Scale": {"x": 2, "y": 2, "z": 2}},
                 {"Name": "Body", "Position": {"y": 1}, "Components": [{"Type": "Engine.MeshRenderer"}]}]})";

class HealthTest : public ViewFixture {
protected:
    HealthTest() {
        Resources.Add("View", Model);
        // The text's child starts inactive, so a running text later proves that it was switched
        // on.
        Resources.Add(
            "Text",
            R"({"Children": [{"Active": false, "Components": [{"Type": "Engine.TextMesh"}]}]})");
        Resources.Add("Bar",
                      R"({"Components": [{"Type": "Engine.SpriteRenderer", "Size": {"y": 0.5}},
            {"Type": "Fighting.SpriteRenderHPBar", "m_spriteRender": "", "m_maxWidth": 4}]})");
        DefineSkill("Hit");
        DefineActor(
            "Hero",
            R"("Type": "Hero", "NormalSkill": "Hit", "BaseCharacters": {"AttackForce": 25})");
        DefineActor("Wolf", R"("AttackedShakeIntensity": 0.5, "AttackedColor": "#FF0000CC",
                               "ShowHPBar": true, "HPTemplate": "Bar", "BloodScale": "1,1,1")");
        // Comes last, since the spawn needs the definitions above. Hit takes both its skill and
        // its attacker from this actor.
        Hero = &Spawn("Hero");
    }

    void Hit(Actor& target, DamageResult result = {.Blood = 5}) {
        target.NotifySkillDamage(*Hero->GetNormalSkill(), *Hero, result);
    }

    static Engine::Renderer& BodyOf(const Actor& actor) {
        return Find<Engine::MeshRenderer>(actor);
    }
    // Throws if no flash has written the phase yet, so call it only after a hit that flashes.
    static float PhaseOf(const Engine::Renderer& body) {
        return body.PropertyBlock.FindFloat("_FillPhase").value();
    }

    Actor* Hero = nullptr;
};

TEST_F(HealthTest, ARealHitShortensTheBarAndRaisesANumberThatRunsItsCourse) {
    Actor& wolf = Spawn("Wolf", 1, {3, 0, 7});
    const Engine::SpriteRenderer& fill = Find<Engine::SpriteRenderer>(wolf);
    EXPECT_EQ(fill.Size, Vector2(4, 0.5f));
    Hero->GetNormalSkill()->Fire(wolf);
    // The attack force of 25 leaves 75 of 100 blood, and 75 percent of the full width of 4 is 3.
    EXPECT_EQ(fill.Size, Vector2(3, 0.5f));
    ASSERT_THAT(ReadTexts(), ElementsAre("Damage:25"));
    EXPECT_THAT(fill.GetTransform().GetRotation() * Vector3::Up, IsNear(Vector3::Forward));

    const auto& graphics = Engine::Graphics::Instance();
    // These are the matrices of the frame that ReadTexts has just drawn. The two glyphs lie 0.24
    // to either side of the wolf's x of 3.
    EXPECT_THAT(graphics.GetDrawCalls()[0].Matrices[0].GetPosition(), IsNear(Vector3(2.76f, 0, 7)));
    EXPECT_THAT(graphics.GetDrawCalls()[0].Matrices[1].GetPosition(), IsNear(Vector3(3.24f, 0, 7)));
    // The number is still there after 22 steps (726 ms) and gone after 26 (858 ms).
    Step(22);
    EXPECT_THAT(ReadTexts(), ElementsAre("Damage:25"));
    Step(4);
    EXPECT_THAT(ReadTexts(), IsEmpty());
}

TEST_F(HealthTest, EachKindOfHitHasItsText) {
    AddDefines<AppCore::BuffDefine, Buff>(R"({"Burn": {}, "Doom": {"ShowExecuteHint": true}})");
    Actor& wolf = Spawn("Wolf", 1);
    Buff& burn = *wolf.AddBuff("Burn");
    Buff& doom = *wolf.AddBuff("Doom");
    const auto expectTexts = [](const std::vector<std::string>& expected) {
        EXPECT_THAT(ReadTexts(), testing::UnorderedElementsAreArray(expected));
        // Lets the texts of one case run out, so that the next case reads nothing but its own.
        Wait(1.0f);
    };
    // An amount below 1 shows nothing, although rounding would turn 0.6 into 1.
    Hit(wolf, {.Blood = 0.6f});
    expectTexts({});
    Hit(wolf, {.Blood = 1, .HasMiss = true});
    expectTexts({"Damage:1", "WhiteText:MISS"});
    // The number comes from BreakOut, not from Blood: 1500 is shown as 1.5K and the 10 does not
    // appear.
    Hit(wolf, {.Blood = 10, .BreakOut = 1500, .HasBreakOut = true});
    expectTexts({"BreakOut:1.5K"});
    wolf.NotifyBuffDamage(burn, *Hero, {.Blood = 7});
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u) << "the buff asks for no shake and no flash";
    expectTexts({"Damage:7"});
    // The hint takes the place of the number, so the 7 must not be shown beside it.
    wolf.NotifyBuffDamage(doom, *Hero, {.Blood = 7});
    expectTexts({"RedText:EXECUTE"});
    wolf.NotifyBuffDamage(doom, *Hero, {.HasMiss = true});
    expectTexts({"WhiteText:MISS"});
    wolf.OnInvincibleBlock(wolf, *Hero);
    expectTexts({"WhiteText:IMMUNE"});
}

TEST_F(HealthTest, MonstersAndTheWallShowOneTreatmentASecond) {
    DefineActor("Wall", R"("Type": "Tower")");
    Actor& wolf = Spawn("Wolf", 1);
    Actor& wall = Spawn("Wall");
    const auto treat = [&](float amount) {
        wolf.OnTreatedBy(wolf, *Hero, amount);
        wall.OnTreatedBy(wall, *Hero, amount);
    };
    Step(30);
    // Thirty steps make 990 ms, so the first treatment comes 10 ms before a full second and the
    // ones after the next step 23 ms past it.
    ASSERT_EQ(LogicTime::Now(), 990);
    treat(2);
    Step();
    treat(1);
    treat(3);
    treat(4);
    Hit(wall);
    // One 3 from the wolf and one from the wall; they share a material and so a draw call. The hit
    // on the wall adds no damage number.
    EXPECT_THAT(ReadTexts(), ElementsAre("Treate:33"));
    // Brings the clock to 990 ms after the last shown text, too early for the 5. The 6 comes one
    // step later and is shown alone, not as a sum with the amounts that were dropped.
    Step(30);
    treat(5);
    Step();
    treat(6);
    EXPECT_THAT(ReadTexts(), ElementsAre("Treate:66"));
}

TEST_F(HealthTest, ANumberFollowsTheBloodUntilTheDeath) {
    DefineActor("Boss",
                R"("ShowHPText": true, "ShowHPBar": true, "HPTemplate": "Text", "DiedTime": 1,
        "BloodPosition": "0,2", "BloodSize": "3,1", "BloodScale": "2,2,2", "BloodRotation": "0,90")");
    Resources.HoldLoads();
    // The blood changes while the bar's template is still loading, so the text must start at 90
    // and not at the full 100. The second boss ends before its text arrives, and the last count
    // shows that it keeps none.
    Actor& boss = Spawn("Boss", 1);
    Spawn("Boss", 1).Destroy();
    boss.DecCurrentBlood(10);
    Resources.CompleteLoads();

    const auto& text = Find<Engine::TextMesh>(boss);
    EXPECT_TRUE(text.IsRunning());
    EXPECT_EQ(text.Content, "90");
    EXPECT_EQ(Find<Engine::RectTransform>(boss).GetSize(), Vector2(3, 1));
    // Forward scaled by 2 and turned by 90 degrees about y gives (2, 0, 0), and the blood position
    // adds (0, 2, 0).
    const Vector3 ahead = text.GetTransform().LocalToWorld(Vector3::Forward);
    EXPECT_THAT(boss.GetTransform()->WorldToLocal(ahead), IsNear(Vector3(2, 2, 0)));
    boss.DecCurrentBlood(10);
    EXPECT_EQ(text.Content, "80");
    boss.Died();
    EXPECT_EQ(text.Content, "");
    boss.Destroy();
    EXPECT_EQ(CountInUse("Text"), 0);
}

TEST_F(HealthTest, ABarWithoutBloodOrMaximumIsEmpty) {
    const Actor& wolf = Spawn("Wolf", 1);
    SpriteRenderHPBar& bar = Find<SpriteRenderHPBar>(wolf);
    // Only the drawn width is held at zero; the bar still returns the value it was given.
    bar.SetValue(-5);
    EXPECT_EQ(Find<Engine::SpriteRenderer>(wolf).Size.X, 0.0f);
    EXPECT_EQ(bar.GetValue(), -5.0f);
    // A maximum of zero would make the share a division by zero, so the bar has to be drawn empty.
    bar.SetMaxValue(0);
    bar.SetValue(5);
    EXPECT_EQ(Find<Engine::SpriteRenderer>(wolf).Size.X, 0.0f);
}

TEST_F(HealthTest, AHitFlashesAndShakesAndASecondOneRestartsNeither) {
    Actor& wolf = Spawn("Wolf", 1);
    const Transform& view = wolf.GetTemplate()->GetTransform();
    Hit(wolf);
    Wait(0.13f);
    // The alpha of 0.8 is the CC of the wolf's colour, 204 of 255.
    EXPECT_EQ(BodyOf(wolf).PropertyBlock.FindColor("_FillColor"), Color(1, 0, 0, 0.8f));
    EXPECT_NEAR(PhaseOf(BodyOf(wolf)), 0.8f, 1e-3f);
    EXPECT_NE(view.GetLocalScale(), Vector3::One);
    // Comes 0.13 s into the flash. Had it restarted the flash, the phase would not be back at 0
    // after another 0.14 s.
    Hit(wolf);
    Wait(0.14f);
    EXPECT_EQ(PhaseOf(BodyOf(wolf)), 0.0f);
    Wait(0.2f);
    // At 0.47 s the flash is over but the shake is not, so this hit starts a new flash beside the
    // old shake. At 0.51 s both are done, which a restarted shake would not allow.
    Hit(wolf);
    Wait(0.04f);
    EXPECT_EQ(view.GetLocalScale(), Vector3::One);
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u) << "the shake's end completes the new flash";
}

// The marker names no renderer: the monster is shown, hit and shaken, with no flash and no fall.
TEST_F(HealthTest, AMonsterWhoseMarkerNamesNoRendererNeitherFlashesNorFalls) {
    Resources.Add("Unmarked", R"({"Components": [{"Type": "Fighting.MonsterSkinRender"}],
        "Children": [{"Name": "Body", "Components": [{"Type": "Engine.MeshRenderer"}]}]})");
    DefineActor("Mole", R"("EntityTemplate": "Unmarked", "AttackedShakeIntensity": 0.5)");
    Actor& mole = AddActor("Mole", 1);
    // AddActor leaves the birth to the test, so the way id can be set before Born.
    mole.SetWayId(1000);
    mole.Born();
    EXPECT_EQ(BodyOf(mole).GetTransform().GetLocalPosition(), Vector3::Zero);
    Hit(mole);
    Wait(0.1f);
    // Not even the colour is written, while the scale below shows that the shake does not depend
    // on the marker.
    EXPECT_FALSE(BodyOf(mole).PropertyBlock.FindColor("_FillColor"));
    EXPECT_NE(mole.GetTemplate()->GetTransform().GetLocalScale(), Vector3::One);
}

TEST_F(HealthTest, AMarkedMonsterFallsInAndASecondFallKeepsTheRestPose) {
    Actor& wolf = AddActor("Wolf", 1);
    const Transform& body = BodyOf(wolf).GetTransform();
    const Transform& shadow = *body.GetParent()->GetFirstChild();
    wolf.SetWayId(1000);
    wolf.Born();
    EXPECT_EQ(body.GetLocalPosition(), Vector3(0, 10, 0));
    EXPECT_EQ(shadow.GetLocalScale(), Vector3::One * 0.8f);
    Wait(0.1f);
    // The fall covers 9, from 10 down to the body's own height of 1. After 0.1 s only 1/32 of it
    // is done, so it starts slowly.
    EXPECT_NEAR(body.GetLocalPosition().Y, 10.0f - 9.0f / 32.0f, 1e-3f);

    // The body is in mid-air now. If the second fall took this pose as the one to return to, the
    // body would come to rest near 9.7 instead of 1.
    wolf.OnBorn(wolf);
    Wait(0.3f);
    EXPECT_EQ(body.GetLocalPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(shadow.GetLocalScale(), Vector3::One * 2.0f);
    // The view is still shaking after the landing, so its size is back to one only after the next
    // wait.
    EXPECT_NE(wolf.GetTemplate()->GetTransform().GetLocalScale(), Vector3::One);
    Wait(0.42f);
    EXPECT_EQ(wolf.GetTemplate()->GetTransform().GetLocalScale(), Vector3::One);
}

TEST_F(HealthTest, AMonsterThatIsHitAsItFallsComesToRestAtItsOwnSize) {
    Actor& wolf = AddActor("Wolf", 1);
    wolf.SetWayId(1000);
    wolf.Born();
    // The hit's shake starts before the fall has ended, so the view's scale has two causes of
    // change. Neither may take a half-shaken size for the original one.
    Wait(0.15f);
    Hit(wolf);
    Wait(0.6f);
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u);
    EXPECT_EQ(wolf.GetTemplate()->GetTransform().GetLocalScale(), Vector3::One);
}

TEST_F(HealthTest, ASwapLeavesTheOldViewAtRestAndNoSubscriptionBehind) {
    // The same model under a second name, so that the swap needs a load that can be held open.
    Resources.Add("Slow", Model);
    Actor& wolf = AddActor("Wolf", 1);
    wolf.SetWayId(1000);
    wolf.Born();
    const auto handlers = wolf.GetCharacters().OnCharacterChanged.GetHandlerCount();
    const Engine::Renderer& oldBody = BodyOf(wolf);
    Hit(wolf);
    Wait(0.1f);

    Resources.HoldLoads();
    wolf.LoadTemplate("Slow");
    // Checked before any frame runs: the swap itself has to end flash, shake and fall and return
    // the bar.
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u);
    EXPECT_EQ(CountInUse("Bar"), 0);
    // There is no view at this moment. The hit must pass without touching the old body, which is
    // back in its rest pose.
    Hit(wolf);
    Wait(0.1f);
    EXPECT_EQ(PhaseOf(oldBody), 0.0f);
    EXPECT_EQ(oldBody.GetTransform().GetLocalPosition(), Vector3(0, 1, 0));

    Resources.CompleteLoads();
    EXPECT_EQ(BodyOf(wolf).GetTransform().GetLocalPosition().Y, 10.0f) << "a late view falls too";
    EXPECT_EQ(CountInUse("Bar"), 1);
    // An equal count means that the new view subscribed as often as the old one had and that the
    // old handlers are gone.
    EXPECT_EQ(wolf.GetCharacters().OnCharacterChanged.GetHandlerCount(), handlers);
}

} // namespace
} // namespace Wallkeep::Presentation
