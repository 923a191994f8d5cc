/*
 * Takes actors through birth, death, destruction and reuse of their pooled objects, using the
 * fight that the ActorTest fixture provides. Most tests build actors from JSON defines, move time
 * on with Step, and compare the order of events noted in a journal. TakeJournal also empties the
 * journal, so each check sees only what happened since the one before. Since a destroyed actor's
 * object can be handed out again, several tests keep using old references on purpose to see which
 * life they reach.
 */
#include "base/exception.h"
#include "fight_core/actors/static_actor_manager.h"
#include "fight_core/actors/union_type.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/characters_data.h"
#include "tests/fight_core/actors/actor_test.h"

namespace Wallkeep::AppCore {
namespace {

using ActorLife = ActorTest;

TEST_F(ActorLife, IsBornAfterItsBornTimeWithBuffsAndFullBlood) {
    AddDefines<BuffDefine, Buff>(
        R"({"Tough": {"CharacterEffects": [{"Type": "Blood", "Value": 20, "Style": "Absolute"}]}})");
    AddActors(
        R"({"Egg": {"BornTime": 0.099, "Buffs": ["Tough"], "BaseCharacters": {"Blood": 80, "Magic": 5}}})");
    Actor& egg = AddActor("Egg");
    Watch(egg.OnBeforeBorn, "before");
    WatchStates(egg);
    Watch(egg.OnBuffAdded, "buff");
    Watch(egg.OnBorn, "born");

    egg.Born();
    // A frame lasts 0.033, so two frames reach 0.066 of the 0.099 wait. The calls so far announce
    // only the coming birth, and an unborn actor cannot die.
    Step(2);
    egg.Born();
    EXPECT_FALSE(egg.Died());
    EXPECT_EQ(TakeJournal(), "before before");
    Step();
    egg.Born();
    EXPECT_EQ(TakeJournal(), ">Stand buff born");
    // Current blood is filled after the define's buffs have been added: 80 from the base and 20
    // from Tough.
    EXPECT_EQ(egg.GetCharacters().GetCurrentBlood(), 100);
    EXPECT_EQ(egg.GetCharacters().GetCurrentMagic(), 5);
}

TEST_F(ActorLife, WithoutDiedTimeIsDestroyedBeforeTheKillIsAnnounced) {
    Actor& hunter = Spawn("Wolf");
    Actor& wolf = Spawn("Wolf", 1, {3, 0, 4});
    wolf.SetScore(7);
    wolf.WalkTo({3, 0, 40});
    WatchStates(wolf);
    // Calls Died again from inside the death. The nested call must return false, otherwise the
    // handlers would run a second time for one death.
    wolf.OnDied += [&](Actor& self, Actor&) { Note(self.Died() ? "twice" : "died"); };
    Watch(wolf.OnDestroy, "destroy");
    Watch(hunter.OnKill, "kill");
    Watch(wolf.OnKilledBy, "killed");
    hunter.OnKill += [this](Actor&, Actor& victim, const DamageSource&) {
        // Without a hold on the pool, this spawn could take over the object of the victim, which
        // is already destroyed here. The score and the hit point must still be the victim's.
        Spawn("Wolf");
        EXPECT_EQ(victim.GetScore(), 7);
        EXPECT_EQ(victim.GetHitPoint(), Vector3(3, 0, 4));
    };

    EXPECT_TRUE(wolf.Kill(hunter, {}));
    EXPECT_EQ(TakeJournal(), ">Stand >Died died destroy kill killed");
    EXPECT_THROW(wolf.GetCharacters(), NullReferenceException);

    wolf.Born();
    wolf.Jackup(1, 1);
    // All three calls must return false for the check to pass, so none of them is cut off by the
    // || operators.
    EXPECT_FALSE(wolf.Kill(hunter, {}) || wolf.WalkTo(hunter) || wolf.IsJackupStarted());
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(ActorLife, ABodyStaysForItsDiedTimeAndAKeptOneIsBornAgain) {
    AddDefines<BuffDefine, Buff>(R"({"Mark": {}})");
    AddActors(
        R"({"Wall": {"DiedTime": 0.099, "Buffs": ["Mark"]}, "Slow": {"IsDelayDestroy": true}})");
    Actor& body = Spawn("Wall");
    Actor& kept = Spawn("Wall");
    Actor& slow = Spawn("Slow");
    kept.SetDestroyOnDied(false);
    for (Actor* actor : {&body, &kept, &slow}) {
        actor->Died();
    }
    EXPECT_FALSE(slow.IsDestroyed());
    // Slow has no died time, but its delayed destruction still leaves it in place until a later
    // frame. The body has waited 0.066 of its 0.099 by now and goes on the third frame.
    Step(2);
    EXPECT_TRUE(slow.IsDestroyed());
    EXPECT_FALSE(body.IsDestroyed());
    Step();
    EXPECT_TRUE(body.IsDestroyed());

    kept.Born();
    EXPECT_EQ(kept.GetState(), ActorState::Stand);
    // Death leaves the buffs on a kept actor, and the new birth adds those of the define again, so
    // one Mark becomes two.
    EXPECT_EQ(kept.GetBuffs().GetCount(), 2);
}

TEST_F(ActorLife, AFailingHandlerDoesNotMakeItImmortal) {
    Actor& wolf = Spawn("Wolf");
    wolf.WalkTo({0, 0, 9});
    // Dying takes a walking actor through Stand first, so this handler throws in the middle of
    // Died. Had that call left its mark of dying behind, the second one would return false like a
    // nested call.
    const Subscription failing = wolf.OnStand.Subscribe([](Actor&) { throw Exception("no"); });
    EXPECT_THROW(wolf.Died(), Exception);
    EXPECT_TRUE(wolf.Died());
}

TEST_F(ActorLife, SurvivesBeingDestroyedByAnyOfItsOwnEvents) {
    AddDefines<BuffDefine, Buff>(
        R"({"Swell": {"CharacterEffects": [{"Type": "ActorRadius", "Value": 1, "Style": "Absolute"}]}})");
    // The values make every event below happen: 0.033 brings the ease within two frames, Swell
    // changes the radius, and 50 damage exceeds 9 blood. The died time of 1 outlasts the run, so a
    // plain death would not pass for the destruction by the handler.
    AddActors(
        R"({"Frail": {"Radius": 1, "EasyTime": 0.033, "DiedTime": 1, "Buffs": ["Swell", "Swell"],
                            "ChildParts": [{"Actor": "Wolf"}], "BaseCharacters": {"Blood": 9, "WalkRate": 5}}})");
    Actor& hunter = Spawn("Wolf");
    const auto liveThrough = [&](auto pickEvent) {
        // frail is used long after its Destroy, so its object must not be given to another actor
        // before the run ends.
        const ObjectPool::ReuseHold hold;
        Actor& frail = AddActor("Frail");
        const Subscription end = pickEvent(frail).Subscribe([&](auto&&...) { frail.Destroy(); });
        frail.Born();
        Step(2);
        frail.WalkTo({9, 0, 0});
        Step();
        frail.Pull(1, Vector3::Left, 1);
        frail.Fallback(1, Vector3::Left, 1);
        frail.Jackup(1, 1);
        frail.Damage({.Attacker = &hunter, .BaseDamage = 50}, {});
        Step();
        EXPECT_TRUE(frail.IsDestroyed());
        EXPECT_FALSE(frail.IsPullStarted() || frail.IsFallbackStarted() || frail.IsJackupStarted());
        // Only the hunter remains, so the child part must have gone too, at whichever event its
        // parent was destroyed.
        EXPECT_EQ(GetFight().GetActors().GetCount(), 1);
    };
    // These five share one member pointer type and fit in a list. The events below differ in type
    // or belong to the node or the pull controller, so each needs its own picker. The pickers
    // return auto& so that the subscription reaches the actor's own event.
    for (const auto event :
         {&Actor::OnBeforeBorn, &Actor::OnBorn, &Actor::OnEasy, &Actor::OnStand, &Actor::OnWalk}) {
        liveThrough([&](Actor & actor) -> auto& { return actor.*event; });
    }
    liveThrough([](Actor & actor) -> auto& { return actor.OnStateChanged; });
    liveThrough([](Actor & actor) -> auto& { return actor.OnBuffAdded; });
    liveThrough([](Actor & actor) -> auto& { return actor.OnRadiusChanged; });
    liveThrough([](Actor & actor) -> auto& { return actor.GetNode().OnDirectionChanged; });
    liveThrough([](Actor & actor) -> auto& { return actor.GetNode().OnPositionChanged; });
    liveThrough([](Actor & actor) -> auto& { return actor.GetPullController().OnStopPull; });
    liveThrough([](Actor & actor) -> auto& { return actor.OnDamagedBy; });
    liveThrough([](Actor & actor) -> auto& { return actor.OnDied; });
}

TEST_F(ActorLife, TheNextLifeOfAnObjectStartsClean) {
    Actor& first = Spawn("Wolf", 1, {5, 0, 5});
    first.SetScore(3);
    first.SetWayId(1000);
    first.SetDestroyOnDied(false);
    first.AdditionalBloodEffectData.emplace();
    first.Jackup(5, 1);
    first.Destroy();

    auto strong = std::make_shared<CharactersData>(CharactersData{.Blood = 7, .ActorRadius = 1});
    Actor& second = *GetFight().AddActor("Wolf", 2, nullptr, {}, strong);
    // The rest proves something only if the pool really handed the same object back.
    ASSERT_EQ(&second, &first);
    EXPECT_EQ(second.GetState(), ActorState::NotBorn);
    // The rectangle comes from the new radius of 1 around the new position, with nothing left of
    // the first life at x 5, z 5.
    EXPECT_EQ(second.GetQuadRect(), QuadRect(-1, -1, 1, 1));
    EXPECT_EQ(second.GetCharacters().GetBlood(), 7);
    EXPECT_TRUE(second.GetDestroyOnDied());
    EXPECT_FALSE(second.GetScore() || second.GetWayId() || second.AdditionalBloodEffectData ||
                 second.IsJackupStarted());
}

TEST_F(ActorLife, PartsAreBornBesideItAndEndWithItUnlessTheyEndedFirst) {
    AddActors(
        R"({"Hydra": {"ChildParts": [{"Actor": "Wolf", "Offset": {"x": 1}}, {"Actor": "Nobody"}, {"Actor": "Wolf", "Offset": {"x": 2}}]}})");
    Actor& hydra = AddActor("Hydra", 1, {0, 0, 5});
    hydra.SetDirection(Vector3::Back);
    hydra.Born();
    const std::vector<Actor*> actors = GetFight().GetActorsByUnion(1)->GetValues().ToVector();
    ASSERT_EQ(actors.size(), 3u);
    // The offset is added as it stands and not turned with the parent: 0 + 2 gives x 2, where a
    // turn to the back would give -2. The direction itself is handed on.
    EXPECT_EQ(PositionOf(*actors[2]), Vector3(2, 0, 5));
    EXPECT_EQ(actors[2]->GetNode().GetDirection(), Vector3::Back);
    Watch(actors[2]->OnDied, "part");

    actors[1]->Destroy();
    Actor& stranger = Spawn("Wolf");
    // The stranger now lives in the object of the ended part. The Hydra's death must end its
    // remaining part without taking this new life for its own.
    ASSERT_EQ(&stranger, actors[1]);
    hydra.Died();
    EXPECT_EQ(TakeJournal(), "part");
    EXPECT_TRUE(stranger.IsValidState());

    Spawn("Hydra").Destroy();
    EXPECT_EQ(GetFight().GetActors().GetCount(), 1);
}

TEST_F(ActorLife, PartsThatLeadBackToTheirParentFailItsBirth) {
    // Each turn of this loop would double the actors, so the birth has to fail with an exception
    // instead of running on.
    AddActors(R"({"Hen": {"ChildParts": [{"Actor": "Egg"}, {"Actor": "Egg"}]},
                  "Egg": {"ChildParts": [{"Actor": "Hen"}]}})");
    EXPECT_THROW(Spawn("Hen"), InvalidOperationException);
}

TEST_F(ActorLife, MeasuresPointsAndRangesByItsPresentRadius) {
    AddActors(
        R"({"Ogre": {"Radius": 1, "HitPoint": {"y": 1}, "FirePoint": {"z": 0.5}}, "Gate": {"Radius": 5, "EnableRectNavRange": true}})");
    Actor& ogre = Spawn("Ogre", 0, {10, 0, 0});
    ogre.LookAt({20, 7, 0});
    ogre.GetCharacters().SetActorRadius(1);
    EXPECT_THAT(ogre.GetFirePoint(), IsNear(12, 0, 0));
    // The stored rectangle still has the old radius of 1. It is measured again when the actor
    // moves, and the present radius of 2 then also keeps the centre at 62, inside the border at
    // 64.
    EXPECT_EQ(ogre.GetQuadRect().GetWidth(), 2);
    ogre.Transfer({100, 0, 0});
    EXPECT_EQ(ogre.GetQuadRect(), QuadRect(60, -2, 64, 2));

    // From 57 to the centre at 62 is 5, less the radius of 2 leaves exactly 3, and the limit
    // itself does not count as in range.
    EXPECT_FALSE(ogre.InRange({57, 0, 0}, 3));
    EXPECT_TRUE(ogre.InRange({57, 0, 0}, 3.01f));
    EXPECT_TRUE(ogre.InRange({62, 4, 0}, -1, InRangeType::HitPoint));
    const Actor& gate = Spawn("Gate");
    // The rectangular measure compares each axis with the range, limit included, and leaves the
    // radius out. A height of 3.1 therefore fails, although taking off the radius of 5 would let
    // it pass.
    EXPECT_TRUE(gate.InRange({3, 3, -3}, 3));
    EXPECT_FALSE(gate.InRange({0, 3.1f, 0}, 3));
}

TEST_F(ActorLife, IsFoundWhereItMovedAndNotAfterATearDownThatMovesIt) {
    Actor& hunter = Spawn("Wolf");
    Actor& wolf = Spawn("Wolf", 1, {-30, 0, -30});
    const auto search = [&](Vector3 position) {
        return GetFight().LookFor(hunter, position, 5, UnionType::NotSame, ActorType::Monster);
    };
    wolf.Jackup(1, 1);
    wolf.GetNode().SetPosition({30, 1, 30});
    EXPECT_EQ(search({30, 0, 30}), &wolf);
    // Destroying ends the knock-up, which sets the wolf back where it began. That late move must
    // not enter it into the search tree again.
    wolf.Destroy();
    EXPECT_EQ(PositionOf(wolf), Vector3(-30, 0, -30));
    EXPECT_EQ(search({-30, 0, -30}), nullptr);
}

TEST_F(ActorLife, FailsCleanlyInAUnionWithoutAQuadtree) {
    EXPECT_THROW(AddActor("Wolf", 9), NullReferenceException);
    // The failed actor must not stay behind half added, where this frame would try to update it.
    Step();
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
    ObjectPool::Instance().Clean();
}

TEST_F(ActorLife, AStaticActorHoldsItsCellUntilItIsReplacedOrDestroyed) {
    AddActors(R"({"Coin": {"IsStatic": true}})");
    StaticActorManager& table = GetFight().GetStaticActorManager();
    Actor& early = Spawn("Coin", 3, {1, 0, 1});
    Actor& late = Spawn("Coin", 3, {2, 0, 2});
    // Coordinates 1, 2 and 3 share a cell and 5 lies in the next, so the later coin took the place
    // of the earlier one.
    EXPECT_EQ(table.TryGetActor("Coin", {3, 0, 3}), &late);
    EXPECT_EQ(table.TryGetActor("Coin", {5, 0, 3}), nullptr);
    early.Destroy();
    EXPECT_EQ(table.TryGetActor("Coin", {3, 0, 3}), nullptr);

    Actor& drifter = Spawn("Coin", 3, {500, 0, 1});
    EXPECT_EQ(table.TryGetActor("Coin", {63, 0, 1}), &drifter);
    drifter.Transfer({0, 0, -20});
    // The coin was entered at the border cell where it spawned, and moving did not enter it anew.
    // Its old entry outlives it there, as the first RemoveActor shows, but a lookup must not
    // return the object, even after the wolf may have reused it.
    drifter.Destroy();
    Spawn("Wolf");
    EXPECT_EQ(table.TryGetActor("Coin", {63, 0, 1}), nullptr);
    EXPECT_TRUE(table.RemoveActor("Coin", {63, 0, 1}));
    EXPECT_FALSE(table.RemoveActor("Coin", {63, 0, 1}));
    EXPECT_FALSE(StaticActorManager().AddActor(&late));
}

TEST_F(ActorLife, HandsItsSpawnLineMultipliersOn) {
    Actor& parent = Spawn("Wolf");
    parent.AdditionalBloodEffectData = {.Type = Models::CharacterType::Blood,
                                        .Value = 0.5f,
                                        .Style = Models::CharacterEffectStyle::Factor};
    Actor& child = AddActor("Wolf");
    // The child is not born here and passes the data on all the same. The effect shows in the
    // blood once the grandchild is born.
    child.ApplyAdditionalEffectData(parent);
    Actor& grandchild = AddActor("Wolf");
    grandchild.ApplyAdditionalEffectData(child);
    grandchild.Born();
    EXPECT_EQ(grandchild.GetCharacters().GetCurrentBlood(), 150);
}

TEST_F(ActorLife, ItsNextFrameRecomputesWhatASweepDirtiedBehindItself) {
    using enum Models::CharacterType;
    using enum Models::CharacterEffectStyle;
    Actor& wolf = Spawn("Wolf");
    Characters& set = wolf.GetCharacters();
    const float walkRate = set.GetWalkRate();
    // The sweep has passed the walk rate when the attack force changes, and has the dart speed
    // still to do.
    set.OnCharacterChanged += [&](Characters&, Models::CharacterType type, std::string_view,
                                  std::string_view, float, float) {
        // Reacting to the attack force alone keeps the change of the walk rate from adding yet
        // another effect.
        if (type == AttackForce) {
            set.AddEffect(WalkRate, 1, Absolute);
        }
    };
    set.AddEffect(AttackForce, 5, Absolute);
    set.AddEffect(DartSpeed, 1, Absolute);

    // The first frame ends with the walk rate dirty again. If the sweep marked the whole set as
    // done at its end, the second frame would skip it and the added 1 would never show.
    Step();
    EXPECT_EQ(set.GetWalkRate(), walkRate);
    Step();
    EXPECT_EQ(set.GetWalkRate(), walkRate + 1);
}

} // namespace
} // namespace Wallkeep::AppCore
