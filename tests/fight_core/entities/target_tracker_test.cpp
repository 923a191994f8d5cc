/*
 * Checks trackers that give a position to aim at, either a fixed point or one tied to an actor,
 * including clones and the time after the actor is gone.
 */
#include "fight_core/entities/target_tracker.h"

#include "fight_core/actors/actor.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {
namespace {

using Mode = TargetTrackerPositionMode;

struct TargetTrackerTest : FightTest {
    TargetTrackerTest() { AddActors(R"({"Wolf": {"Radius": 0.5, "HitPoint": {"y": 2}}})"); }
};

TEST_F(TargetTrackerTest, AFixedOneAnnouncesMovesAndItsEndOnce) {
    TargetTracker* tracker = FixedTargetTracker::Create({1, 0, 0});
    // Taken before the moves, so it must keep the first point while the original goes on.
    TargetTracker* clone = tracker->Clone();
    std::string events;
    tracker->OnPositionChanged += [&](TargetTracker&, Vector3 from, Vector3 to, float speed) {
        events += Format("{0}>{1}@{2} ", from.X, to.X, speed);
    };
    tracker->OnDestroy += [&](TargetTracker&) { events += "end"; };

    // A change this small is not announced.
    tracker->SetPosition({1, 0, 1e-6f});
    tracker->SetPosition({2, 0, 0}, 5);
    tracker->Destroy();
    tracker->Destroy();

    EXPECT_EQ(events, "1>2@5 end");
    EXPECT_EQ(clone->GetPosition(), Vector3(1, 0, 0));
    clone->Destroy();
}

TEST_F(TargetTrackerTest, AMovableOneFollowsItsActorAndKeepsTheLastPoint) {
    Actor& wolf = Spawn("Wolf");
    MovableTargetTracker* feet = MovableTargetTracker::Create(&wolf, Mode::Node);
    MovableTargetTracker* body = MovableTargetTracker::Create(&wolf, Mode::HitPoint);
    MovableTargetTracker* follower = body->Clone();
    // The clone has to follow the actor by itself once its source is destroyed.
    body->Destroy();

    wolf.GetNode().SetPosition({3, 0, 0});
    // The hit point lies 2 above the node.
    EXPECT_EQ(follower->GetPosition(), Vector3(3, 2, 0));
    wolf.GetNode().SetPosition({5, 0, 0});
    wolf.Destroy();
    // Created on an actor that is already destroyed, it still gets the last point, but no target.
    MovableTargetTracker* late = MovableTargetTracker::Create(&wolf, Mode::Node);
    follower->Destroy();
    MovableTargetTracker* frozen = feet->Clone();
    // The pool lends the same object for the new wolf, so the old pointer is valid again but means
    // another life. Trackers of the first wolf must stay at (5, 0, 0) and not jump to (9, 0, 9).
    ASSERT_EQ(&Spawn("Wolf", 0, {9, 0, 9}), &wolf);

    for (MovableTargetTracker* tracker : {feet, late, frozen}) {
        EXPECT_EQ(tracker->GetTarget(), nullptr);
        EXPECT_EQ(tracker->GetPosition(), Vector3(5, 0, 0));
        tracker->Destroy();
    }
}

} // namespace
} // namespace Wallkeep::AppCore
