/*
 * Follows buffs from being added, through waiting or ticking, to removal by expiry, death, tags or
 * the end of the fight. The tests use the fight that `BuffTest` starts, hand out buffs with `Give`
 * or `AddBuff`, and move time on with `Step`, whose frames last 0.033 s, so 0.33 s is ten frames.
 * Buffs that may go are held in a `Handle`, which turns empty when its object is gone. The last
 * test drives all creatable kinds through six endings, with a new fight for each kind.
 */
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/type_registry.h"
#include "fight_core/controllers/play_effect_manager.h"
#include "fight_core/darts/dart.h"
#include "fight_core/halos/halo.h"
#include "fight_core/skills/skill.h"
#include "tests/fight_core/buffs/buff_test.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterEffectStyle;
using Models::CharacterType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using BuffLifeTest = BuffTest;

// The buff and "Child" each add 10 to the wolf's attack force of 100, so 120 shows both at work,
// and 100 at the end shows both taken back.
TEST_F(BuffLifeTest, TakesBackItsEffectsChildrenAndHalosWhenItExpires) {
    Define("Child", "Buff", TenMoreForce);
    // 0.1 s is over well before the ninth frame, which frees this child's object while its parent
    // still lives.
    Define("ShortLived", "Buff", R"("Duration": 0.1)");
    Handle<Halo> halo;
    Wolf->OnHaloAdded += [&](Actor&, Halo& added) { halo = &added; };
    const auto buff = Give(*Wolf, "Buff", TenMoreForce + R"(, "Duration": 0.33, "Halos": ["Glow"],
                                          "ChildBuffs": ["Child", "ShortLived"])");
    EXPECT_EQ(Wolf->GetBuff("Child")->GetAttacker(), Hero);
    EXPECT_EQ(ForceOf(*Wolf), 120);

    Step(9);
    EXPECT_FLOAT_EQ(buff->GetRemainingDuration(), 0.033f);
    EXPECT_TRUE(halo);
    // It takes the place in the pool of the child that has expired.
    const Handle<Buff> stranger = Wolf->AddBuff("Warm");

    Step();
    EXPECT_FALSE(buff);
    EXPECT_FALSE(halo);
    // A parent that removed its children by bare address would take "Warm" along here. "Warm"
    // lasts 1 s, so it has not run out by itself.
    EXPECT_THAT(Wolf->GetBuffs().ToVector(), ElementsAre(stranger.Get()));
    EXPECT_EQ(ForceOf(*Wolf), 100);
}

TEST_F(BuffLifeTest, DurationPassesTheAttackerTheMinimumAndThenTheFilters) {
    Hero->GetCharacters().AddEffect("", "Long", CharacterType::BuffDuration, 1,
                                    CharacterEffectStyle::Factor);
    Define("Slow", "Buff", R"("Duration": 2, "CharacterEffectName": "Long")");
    Define("SlowAtLeast", "Buff", R"("Duration": 2, "MinDuration": 5)");
    // The attacker's effect is a factor on top of one: 2 * (1 + 1) = 4. Without an attacker the 2
    // s stay as they are.
    EXPECT_EQ(Wolf->AddBuff("Slow", Hero)->GetTotalDuration(), 4);
    EXPECT_EQ(Wolf->AddBuff("Slow", nullptr)->GetTotalDuration(), 2);

    Give(*Wolf, "ExtendDurationBuff",
         R"("MatchBuffs": ["Slow*"], "Delta": 1.5, "IsDeltaFactor": true)");
    // The minimum comes first: max(2, 5) * 1.5 = 7.5. The other way round, max(2 * 1.5, 5) would
    // give 5.
    EXPECT_EQ(Wolf->AddBuff("SlowAtLeast", Hero)->GetTotalDuration(), 7.5f);
    EXPECT_EQ(Wolf->AddBuff("Warm", Hero)->GetTotalDuration(), 1);

    // This kind is stretched by its carrier's own duration: 2 * (1 + 0.5) = 3.
    Wolf->GetCharacters().SetDuration(0.5f);
    EXPECT_EQ(
        Give(*Wolf, "DisableNormalSkillWithDurationBuff", R"("Duration": 2)")->GetTotalDuration(),
        3);
}

// As a link's or a halo's: a timer of 0 ms would never tick.
TEST_F(BuffLifeTest, ADurationBelowOneMillisecondEndsWithTheNextFrame) {
    const auto buff = Give(*Wolf, "Buff", R"("Duration": 0.0005)");
    EXPECT_TRUE(buff);
    Step();
    EXPECT_FALSE(buff);
    EXPECT_THAT(GetErrors(), IsEmpty());
}

// Effects, `MinDuration` and filters can bring a time to nothing, which no timer waits: the buff
// then holds until it is removed, and its define is named once however often it is given.
TEST_F(BuffLifeTest, ATimeBroughtToNothingHoldsTheBuffAndNamesItOnce) {
    // 2 s * (1 - 2) = -2 s, which the minimum then lifts to -1 s for "Fading" and to 0 s for
    // "Spent".
    Hero->GetCharacters().AddEffect("", "Fade", CharacterType::BuffDuration, -2,
                                    CharacterEffectStyle::Factor);
    // "Stalled" goes by its carrier's duration instead: 0.33 s * (1 - 1) = 0 s between ticks.
    FarWolf->GetCharacters().SetDuration(-1);
    const struct {
        const char* Name;
        const char* Kind;
        const char* Fields;
        Actor* Carrier;
    } cases[] = {
        {"Fading", "Buff", R"("Duration": 2, "MinDuration": -1, "CharacterEffectName": "Fade")",
         Wolf},
        {"Spent", "Buff", R"("Duration": 2, "MinDuration": 0, "CharacterEffectName": "Fade")",
         Wolf},
        {"Stalled", "CostMagicWithDurationBuff", R"("Interval": 0.33)", FarWolf},
    };
    std::vector<Handle<Buff>> buffs;
    for (const auto& [name, kind, fields, carrier] : cases) {
        Define(name, kind, fields);
        // Given twice, so that six buffs have to lead to just three messages.
        buffs.push_back(carrier->AddBuff(name, Hero));
        buffs.push_back(carrier->AddBuff(name, Hero));
    }
    const float magic = FarWolf->GetCharacters().GetCurrentMagic();
    // A hundred frames are 3.3 s, longer than the 2 s in the defines, so a buff that still stands
    // is not merely waiting out its plain duration.
    Step(100);
    for (const Handle<Buff>& buff : buffs) {
        EXPECT_TRUE(buff);
    }
    EXPECT_EQ(FarWolf->GetCharacters().GetCurrentMagic(), magic);
    const std::string rule = ": LogicTimer timer's interval is invalid: the ";
    EXPECT_THAT(
        GetErrors(),
        ElementsAre(
            HasSubstr("ClientBuffDefines.json: Fading.Duration" + rule + "duration comes to -1 s"),
            HasSubstr("ClientBuffDefines.json: Spent.Duration" + rule + "duration comes to 0 s"),
            HasSubstr("ClientBuffDefines.json: Stalled.Interval" + rule +
                      "interval comes to 0 s")));
}

TEST_F(BuffLifeTest, TicksAddChildrenAndAreCountedAlsoAfterTheAttackerIsGone) {
    Define("Child", "Buff", R"("Duration": 9)");
    const auto buff =
        Give(*Wolf, "DamageBuff", R"("BaseDamage": 10, "Interval": 0.33, "IntervalTimes": 3,
                                 "ChildBuffAddMode": "Interval", "ChildBuffs": ["Child"])");
    Step(10);
    Hero->Destroy();
    EXPECT_EQ(buff->GetAttacker(), nullptr);
    // The second tick falls on frame 20 of these 29. With its attacker gone it takes no blood and
    // draws no random number, yet it still adds its child: hence two children, but only the first
    // tick's 10 blood.
    EXPECT_EQ(CountDraws([&] { Step(19); }), 0);
    EXPECT_EQ(Wolf->GetBuffsByDefineName("Child")->GetCount(), 2);
    EXPECT_EQ(BloodOf(*Wolf), 990);

    // Frame 30 brings the third and last tick. The buff ends with it and takes the children along,
    // long before their 9 s are over.
    Step();
    EXPECT_TRUE(Wolf->GetBuffs().IsEmpty());
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(BuffLifeTest, RemoveOnDeadWaitsForTheLooperAndSparesTheObjectsNextLife) {
    const auto removed = Give(*Hero, "Buff", R"("RemoveOnDead": true)");
    const auto early = Give(*Hero, "DazeBuff", R"("RemoveOnDead": true)");
    const Buff* object = early.Get();
    Hero->Died();
    EXPECT_TRUE(removed);
    // Destroyed by hand while its removal is still pending, the buff gives its object back to the
    // pool, and the wolf's new buff gets that same object. A removal that remembered the object
    // and not its handle would then hit the wolf's buff.
    early->Destroy();
    const auto next = Give(*Wolf, "DazeBuff");
    // Without this reuse the last check would prove nothing, so the test stops here if it fails.
    ASSERT_EQ(next.Get(), object);

    Step();
    EXPECT_FALSE(removed);
    EXPECT_TRUE(next);
}

TEST_F(BuffLifeTest, AChildThatExpelsItsParentGoesWithIt) {
    Define("Rebel", "Buff", R"("ExcludeByTags": ["old"])");
    // "Rebel" expels buffs tagged "old", as its parent is, so the parent goes while it is still
    // adding its children. The handle comes back empty, neither child stays behind, and the hit of
    // 10 meets no shield.
    EXPECT_FALSE(Give(*Wolf, "ShieldBuff",
                      R"("Delta": 1, "ExcludeTag": "old", "ChildBuffs": ["Rebel", "Warm"])"));
    EXPECT_TRUE(Wolf->GetBuffs().IsEmpty());
    EXPECT_EQ(Hit(*Wolf, 10), 10);
}

TEST_F(BuffLifeTest, ABuffThatIsItsOwnChildFailsUnlessItIsSingle) {
    // Each copy would add another as its child without end, so the attempt is broken off with an
    // exception.
    EXPECT_THROW(Give(*Wolf, "Buff", R"("ChildBuffs": ["Buff"])"), InvalidOperationException);

    // `IsSingle` ends the chain at one buff. The other wolf carries it, so that whatever the
    // failed attempt did to the first cannot change the count.
    Give(*FarWolf, "Buff", R"("ChildBuffs": ["Buff"], "IsSingle": true)");
    EXPECT_EQ(FarWolf->GetBuffs().GetCount(), 1);
}

TEST_F(BuffLifeTest, PlacesItsViewOnTheCarriersBody) {
    FightCoreHelper::Instance().IsSimulator = false;
    Resources.Add("Spark");
    Resources.Add("Body", R"({"Name": "Body", "Children": [{"Name": "Hand"}]})");
    AddActors(R"({"Knight": {"EntityTemplate": "Body", "HeadPosition": {"y": 2}}})");
    Actor& knight = Spawn("Knight");
    const auto view = [&](const std::string& fields) -> Transform& {
        return *Give(knight, "Buff", R"("EntityTemplate": "Spark", )" + fields)->GetTransform();
    };

    EXPECT_FALSE(view(R"("Position": "None")").GetSceneObject().IsActive());
    EXPECT_EQ(view(R"("Position": "Head")").GetLocalPosition(), Vector3(0, 2, 0));
    const Transform& held =
        view(R"("Position": "Special", "SpecialName": "Body/Hand", "Offset": {"x": 1})");
    EXPECT_EQ(held.GetParent()->GetSceneObject().GetName(), "Hand");
    EXPECT_EQ(held.GetLocalPosition(), Vector3(1, 0, 0));

    // A place that is not found does not cost the buff its view: it hangs on the knight itself,
    // and one error names the buff and the place.
    EXPECT_EQ(view(R"("Position": "Special", "SpecialName": "Tail")").GetParent(),
              knight.GetTransform());
    EXPECT_THAT(GetErrors(), ElementsAre(HasSubstr("can not be found: Buff - Tail")));
}

TEST_F(BuffLifeTest, ARefusedViewStillTakesOneId) {
    struct OneEffectOnly final : IPlayEffectManager {
        void Init() override {}
        void UnInit() override {}
        // `AddRef` raises the count, so the first effect is allowed and those after it are
        // refused.
        bool CanPlay(std::string_view, PlayEffectType) override { return Count == 0; }
        void AddRef(SceneObject&, PlayEffectType) override { ++Count; }
        int Count = 0;
    };
    PlayEffectManagerHelper::SetPlayEffectManager(std::make_shared<OneEffectOnly>());
    Resources.Add("Spark");

    const auto shown =
        Give(*Wolf, "Buff", R"("EntityTemplate": "Spark", "CreateTemplateInSimulator": true)");
    const Buff* refused = Wolf->AddBuff("Buff");
    EXPECT_NE(shown->GetTemplate(), nullptr);
    EXPECT_EQ(refused->GetSceneObject(), nullptr);
    // Ids go up by one with or without a view, so the ids of later buffs do not depend on what
    // could be shown.
    EXPECT_EQ(refused->GetId(), shown->GetId() + 1);
    EXPECT_EQ(Wolf->AddBuff("Buff")->GetId(), shown->GetId() + 2);
}

/// Parameters that give every kind something to do. Its casts kill wolves.
constexpr std::string_view BusyFields = R"(
    "Duration": 5, "Interval": 0.1, "Delta": 2, "ExtraDelta": 1, "Distance": 4, "BaseDamage": 1,
    "Skills": ["Slay"], "FireRate": 1, "IsSputteringFire": true, "Halos": ["Glow"], "Link": "Rope",
    "ChildBuffs": ["Warm"], "ExtraBuffs": ["Warm"], "NormalSkill": "WindUp", "BodyTemplate": "Body",
    "LayerBodyTemplates": ["Body"], "MatchSkills": ["*"], "MatchDarts": ["*"], "MatchBuffs": ["*"],
    "FromCharacterType": "AttackForce", "ToCharacterType": "Magic",
    "CharacterEffects": [{"Type": "AttackForce", "Value": -10}])";

/// The parameters of the kinds that read any. A kind is given only those it reads: loading refuses
/// the others.
std::string GetBusyParams(std::string_view kind) {
    static const std::map<std::string_view, std::string_view> params = {
        {"ImpactLightWaveBuff", R"("FloatParams": [{"Name": "Time", "Value": 0.1}])"},
        {"BallLightningSplitBuff", R"("FloatParams": [{"Name": "Time", "Value": 0.1}])"},
        {"CallBuff", R"("FloatParams": [{"Name": "Seconds", "Value": 99}],
                        "StringParams": [{"Name": "CallActor1", "Value": "Bear"},
                                         {"Name": "CallActor2", "Value": "Bear"}])"},
        {"SplitBuff", R"("StringParams": [{"Name": "SplitActor", "Value": "Bear"}])"}};
    const auto found = params.find(kind);
    // The leading comma lets the result follow `BusyFields`, which ends without one. Kinds that
    // are not in the map add nothing.
    return found == params.end() ? "" : ", " + std::string(found->second);
}

// Asks the type registry instead of keeping a list, so a newly registered kind is tested without a
// change here.
std::vector<std::string> GetKindNames() {
    std::vector<std::string> names;
    for (const auto& type : TypeRegistry::Instance().FindModule("AppCore")->GetTypes()) {
        if (type->Is<Buff>() && type->CanCreate()) {
            names.emplace_back(type->GetName());
        }
    }
    return names;
}

// How the life of the buff or of its surroundings ends. `OthersDestroyed` takes the attacker and
// the city wall but leaves the carrier, and `KilledByOwnCast` lets the carrier die inside a cast.
enum class Ending {
    Expires,
    CarrierKilled,
    CarrierDestroyed,
    OthersDestroyed,
    FightStopped,
    KilledByOwnCast
};

class EveryBuffKindTest : public BuffTest, public testing::WithParamInterface<Ending> {};

TEST_P(EveryBuffKindTest, EndsCleanlyInTheMiddleOfItsWork) {
    const std::vector<std::string> kinds = GetKindNames();
    // Guards against a search that finds too little, with which the loop would pass while testing
    // next to nothing. The number has to follow when a kind is added or dropped.
    ASSERT_EQ(kinds.size(), 79u);
    const bool killsCarrier = GetParam() == Ending::KilledByOwnCast;
    AddActors(R"({"Squire": {"Type": "Hero", "Radius": 0.5, "LookRange": 30, "NormalSkill": "Punch",
                             "SpecialSkills": ["Bow"], "BaseCharacters": {"Blood": 1000}}})");

    for (const std::string& kind : kinds) {
        SCOPED_TRACE(kind);
        // With "Added" the cast comes at the start of the buff's life, where the handler below
        // kills the carrier. With "Removed" it falls into the buff's own removal.
        Define("Busy", kind,
               std::string(BusyFields) + GetBusyParams(kind) +
                   (killsCarrier ? R"(, "FireMode": "Added")" : R"(, "FireMode": "Removed")"));
        Restart();
        Actor& wall = BuildWall();
        const Handle<Actor> carrier = &Spawn("Squire", 0, {5, 0, 0});
        // Fired before the subscription below, so this cast cannot kill the carrier.
        carrier->GetSpecialSkills()[0]->Fire();
        // Has to stand before `AddBuff`, or a cast made on adding would go unheard.
        const Subscription backfire =
            carrier->OnSkillFire.Subscribe([&](Actor& caster, Skill&, BreakOutResult) {
                if (killsCarrier) {
                    caster.Died();
                }
            });
        const Handle<Buff> buff = carrier->AddBuff("Busy", Hero);
        Step(5);
        // Proves that the deadly cast did happen for this kind. In the other endings a kind may
        // still have killed its carrier by itself, hence the checks of the handle from here on.
        ASSERT_FALSE(killsCarrier && carrier);
        if (carrier) {
            carrier->GetSpecialSkills()[0]->Fire();
            Hit(*carrier, 10);
        }

        if (GetParam() == Ending::CarrierKilled && carrier) {
            carrier->Kill(*Hero, {});
        } else if (GetParam() == Ending::CarrierDestroyed && carrier) {
            carrier->Destroy();
        } else if (GetParam() == Ending::OthersDestroyed) {
            wall.Destroy();
            Hero->Destroy();
        }
        // 160 frames are 5.28 s, more than the duration of 5 s, so the buff must be gone by then.
        // `FightStopped` skips the wait and leaves `EndFight` to deal with a buff in the middle of
        // its work.
        if (GetParam() != Ending::FightStopped) {
            Step(160);
            EXPECT_FALSE(buff);
        }
        EndFight();
        ASSERT_THAT(GetErrors(), IsEmpty());
        ASSERT_THAT(GetLeaks(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryBuffKindTest,
                         testing::Values(Ending::Expires, Ending::CarrierKilled,
                                         Ending::CarrierDestroyed, Ending::OthersDestroyed,
                                         Ending::FightStopped, Ending::KilledByOwnCast));

} // namespace

} // namespace Wallkeep::AppCore
