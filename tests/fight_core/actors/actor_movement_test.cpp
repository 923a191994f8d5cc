/*
 * Drives actors frame by frame through walking, easing, drifting with the plot actor, knock-ups,
 * knock-backs and pulls, and checks where they are after a known number of frames. A frame lasts
 * 0.033, so expected positions are a speed times 0.033 times the frames moved. Knock-ups,
 * knock-backs and pulls make their first move inside the call that starts them, which puts them
 * one frame ahead of the Step count.
 */
#include <cmath>

#include "fight_core/buffs/marker_buffs.h"
#include "tests/fight_core/actors/actor_test.h"

namespace Wallkeep::AppCore {
namespace {

using ActorMovement = ActorTest;

TEST_F(ActorMovement, WalksALineWithAccelerationAndEndsOnTheDestination) {
    Actor& wolf = Spawn("Wolf");
    WatchStates(wolf);
    Watch(wolf.OnWalk, "walk");
    Watch(wolf.OnStand, "stand");
    wolf.GetCharacters().SetWalkAccRate(100);

    ASSERT_TRUE(wolf.WalkTo(Spawn("Wolf", 0, {-1.5f, 0, 0})));
    EXPECT_EQ(wolf.GetNode().GetDirection(), Vector3::Left);
    Step(2);
    // The speed grows before each move: 10 + 3.3, then 10 + 6.6. The third frame would reach about
    // 1.64, past the 1.5 asked for, so the walk ends exactly on the destination.
    EXPECT_THAT(PositionOf(wolf), IsNear(-(13.3 + 16.6) * 0.033, 0, 0));
    Step(3);
    EXPECT_EQ(PositionOf(wolf).X, -1.5f);
    EXPECT_EQ(TakeJournal(), ">Walk walk >Stand stand");
}

// The walker reads the actor's copies of the rates, which must follow every change of the plain
// values and no other.
TEST_F(ActorMovement, WalksAtTheRateThatTheAttributesHaveNow) {
    using Models::CharacterType;
    Actor& wolf = Spawn("Wolf");
    ASSERT_TRUE(wolf.WalkTo(Spawn("Wolf", 0, {-100, 0, 0})));
    Characters& characters = wolf.GetCharacters();
    const auto stepOnce = [&] {
        const float x = PositionOf(wolf).X;
        Step(1);
        // The wolf walks towards negative x, so old minus new is the distance covered, and
        // dividing by the frame time gives the speed.
        return (x - PositionOf(wolf).X) / 0.033f;
    };
    EXPECT_NEAR(stepOnce(), 10, 1e-3);

    const Handle slow =
        characters.AddEffect(CharacterType::WalkRate, -4, Models::CharacterEffectStyle::Absolute);
    EXPECT_NEAR(stepOnce(), 6, 1e-3);
    // Values set for a section or a name are not the plain ones that the walker follows, so the
    // speed stays at 10 - 4 = 6.
    characters.SetValueBySection("Skill", CharacterType::WalkRate, 100);
    characters.SetValueByName("Haste", CharacterType::WalkAccRate, 100);
    EXPECT_NEAR(stepOnce(), 6, 1e-3);
    characters.RemoveEffect(slow);
    EXPECT_NEAR(stepOnce(), 10, 1e-3);
    characters.SetWalkAccRate(30);
    // Only one frame of acceleration counts, although the wolf has already walked four frames: the
    // gain builds up frame by frame and is not worked out from the time since the start.
    EXPECT_NEAR(stepOnce(), 10 + 30 * 0.033, 1e-3);
}

TEST_F(ActorMovement, TheSineMotionWeavesAndOvershoots) {
    AddActors(
        R"({"Snake": {"MotionMode": "Sin", "Amplitude": 2, "WaveLength": 0.5, "BaseCharacters": {"WalkRate": 10}},
                  "Flat": {"MotionMode": "Sin", "Amplitude": 2, "BaseCharacters": {"WalkRate": 10}},
                  "Odd": {"MotionMode": 7, "BaseCharacters": {"WalkRate": 10}}})");
    Actor& snake = Spawn("Snake", 0, {5, 0, 0});
    Actor& flat = Spawn("Flat", 0, {5, 0, 0});
    Actor& odd = Spawn("Odd", 0, {5, 0, 0});
    for (Actor* actor : {&snake, &flat, &odd}) {
        actor->WalkTo({5, 0, 1});
    }
    Step();
    // The sideways swing is the amplitude times the sine of the distance over the wave length:
    // 0.33 / 0.5 = 0.66.
    EXPECT_THAT(PositionOf(snake), IsNear(5 + 2 * std::sin(0.66), 0, 0.33));
    Step(9);
    // The fourth frame goes to 1.32 without being cut back to the destination at 1, while the
    // swing stops at the phase of the destination, 1 / 0.5 = 2. Flat has no wave length and walks
    // straight, and the unknown mode of Odd does not move at all.
    EXPECT_THAT(PositionOf(snake), IsNear(5 + 2 * std::sin(2.0), 0, 1.32));
    EXPECT_THAT(PositionOf(flat), IsNear(5, 0, 1.32));
    EXPECT_THAT(PositionOf(odd), IsNear(5, 0, 0));
}

TEST_F(ActorMovement, RefusesToWalkWhileHeldBack) {
    AddDefines<BuffDefine, StopWalkBuff>(R"({"Root": {}})");
    for (const auto holdBack : std::initializer_list<void (*)(Actor&)>{
             [](Actor& actor) { actor.SetSkillFrontingCount(1); },
             [](Actor& actor) { actor.GetCharacters().SetWalkRate(0); },
             [](Actor& actor) { actor.AddBuff("Root"); }, [](Actor& actor) { actor.Jackup(1, 1); },
             [](Actor& actor) { actor.Fallback(1, Vector3::Back, 1); },
             [](Actor& actor) { actor.Pull(1, Vector3::Back, 1); }}) {
        Actor& wolf = Spawn("Wolf");
        // Shows that the wolf was free to move before, so the refusal below is due to the hold
        // alone.
        ASSERT_TRUE(wolf.CanMove());
        holdBack(wolf);
        EXPECT_FALSE(wolf.WalkTo({0, 0, 9}));
    }
    EXPECT_FALSE(AddActor("Wolf").CanMove());
}

TEST_F(ActorMovement, OnlyATowerStaysAtEaseAndItWalksOnTheSpot) {
    AddActors(
        R"({"Guard": {"EasyTime": 0.066}, "Tower": {"Type": "Tower", "EasyTime": 0.066, "BaseCharacters": {"WalkRate": 1}}})");
    WatchStates(Spawn("Guard"));
    Actor& tower = Spawn("Tower");
    Step(4);
    // Only the guard is watched. Four frames make 0.132, two ease times of 0.066, and each time it
    // falls back to Stand at once, while the tower remains at ease.
    EXPECT_EQ(TakeJournal(), ">Easy >Stand >Easy >Stand");
    EXPECT_EQ(tower.GetState(), ActorState::Easy);

    tower.WalkTo({0, 0, 0.01f});
    // At a rate of 1 a single frame would cover 0.033, more than the 0.01 asked for, yet the tower
    // neither moves nor arrives.
    Step(4);
    EXPECT_EQ(tower.GetState(), ActorState::Walk);
    EXPECT_EQ(PositionOf(tower), Vector3::Zero);
}

TEST_F(ActorMovement, DriftsWithThePlotAndReportsTheWallOnEveryTenthFrameOnce) {
    AddActors(
        R"({"Crate": {"IsFollowPlot": true, "Radius": 1, "ArrivedCityWallOffset": 0.5, "BaseCharacters": {"WalkRate": 2}}})");
    Actor& plot = Spawn("Wolf");
    GetFight().SetPlotActor(&plot);
    // The wall is reached at z = -64 + 2 * (0.5 + 1).
    Actor& crate = Spawn("Crate", 1, {0, 0, -60});
    Watch(crate.OnArrivedCityWall, "wall");
    // The crate drifts at the plot's 10, or 0.33 a frame, and is past the wall at -61 by the
    // fourth frame. Nothing is reported yet because the check waits for the tenth.
    Step(9);
    EXPECT_THAT(PositionOf(crate), IsNear(0, 0, -62.97));
    EXPECT_EQ(crate.GetCharacters().GetWalkRate(), 12);
    EXPECT_EQ(TakeJournal(), "");

    plot.GetCharacters().SetWalkRate(0);
    // These frames bring the count to 30 and contain three checks, of which only the first
    // reports. The rate is back at its own 2 since the plot stands still.
    Step(21);
    EXPECT_EQ(TakeJournal(), "wall");
    EXPECT_EQ(crate.GetCharacters().GetWalkRate(), 2);

    // A check that finds the crate short of the wall lets it report again. The next position, -61,
    // is exactly on the line and counts as arrived.
    crate.Transfer({0, 0, -60.9f});
    Step(10);
    crate.Transfer({0, 0, -61});
    // The crate dies inside its own report, so the frame has to cope with an actor destroyed
    // halfway through its update.
    crate.OnArrivedCityWall += [](Actor& self) { self.Died(); };
    Step(10);
    EXPECT_EQ(TakeJournal(), "wall");
    EXPECT_TRUE(crate.IsDestroyed());
}

TEST_F(ActorMovement, AKnockUpRisesForHalfItsTimeAndAlwaysEndsOnTheGround) {
    Actor& wolf = Spawn("Wolf", 0, {1, 0, 2});
    Actor& bird = Spawn("Wolf", 0, {1, 30, 2});
    // A time of 0 acts like 0.5 here: both rise 10 in 0.25, which is 40 a second or 1.32 a frame.
    wolf.Jackup(10, 0);
    bird.Jackup(10, 0.5f);
    EXPECT_THAT(PositionOf(wolf), IsNear(1, 1.32, 2));
    Step(7);
    EXPECT_THAT(PositionOf(wolf), IsNear(1, 10, 2));
    Step(7);
    EXPECT_THAT(PositionOf(bird), IsNear(1, 40 - 7 * 1.32, 2));
    // The last frame puts an actor on height 0 wherever it began, so the bird drops there from
    // about 30.
    Step();
    for (const Actor* actor : {&wolf, &bird}) {
        EXPECT_THAT(PositionOf(*actor), IsNear(1, 0, 2));
        EXPECT_FALSE(actor->IsJackupStarted());
    }
}

TEST_F(ActorMovement, AKnockBackCoversItsDistanceInsideTheBorder) {
    Actor& wolf = Spawn("Wolf");
    Actor& cornered = Spawn("Wolf", 0, {60, 0, 0});
    wolf.GetFallbackController().OnStopFallback += [&](FallbackController&) {
        // The stop is announced after fifteen moves of 0.66, at 9.9, before the remaining 0.1 is
        // added. Handlers therefore do not see the final position yet.
        EXPECT_THAT(PositionOf(wolf), IsNear(15 * 0.66, 0, 0));
        Note("stop");
    };
    wolf.Fallback(10, Vector3::Right, 0.5f);
    cornered.Fallback(10, Vector3::Right, 0.5f);
    Step(15);
    EXPECT_EQ(TakeJournal(), "stop");
    EXPECT_THAT(PositionOf(wolf), IsNear(10, 0, 0));
    // The border holds the wolf at 63.5, where the full distance would have taken it to 70.
    EXPECT_THAT(PositionOf(cornered), IsNear(63.5, 0, 0));
}

TEST_F(ActorMovement, PullsAndKnockBacksEndEachOtherAndOnlyAKnockBackRestarts) {
    Actor& wolf = Spawn("Wolf");
    Watch(wolf.GetFallbackController().OnStartFallback, "+back");
    Watch(wolf.GetFallbackController().OnStopFallback, "-back");
    Watch(wolf.GetPullController().OnStartPull, "+pull");
    Watch(wolf.GetPullController().OnStopPull, "-pull");
    wolf.Fallback(0, Vector3::Back, 1);
    wolf.Fallback(5, Vector3::Back, 1);
    wolf.Fallback(5, Vector3::Back, 1);
    wolf.Pull(5, Vector3::Left, 1);
    wolf.Pull(5, Vector3::Right, 1);
    wolf.Fallback(5, Vector3::Back, 1);
    // The distance of 0 starts nothing, and the second pull is ignored while the first one runs. A
    // second knock-back instead stops the running one and starts anew.
    EXPECT_EQ(TakeJournal(), "+back -back +back -back +pull -pull +back");
    // Every accepted call moved 5 * 0.033 = 0.165 at once: one pull to the left and three
    // knock-backs to the back.
    EXPECT_THAT(PositionOf(wolf), IsNear(-0.165, 0, -0.495));
}

} // namespace
} // namespace Wallkeep::AppCore
