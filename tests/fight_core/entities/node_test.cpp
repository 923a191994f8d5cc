/*
 * Checks how a node announces and applies changes of position and direction, and how two kinds of
 * lerp move a point towards a target over time.
 */
#include "fight_core/entities/node.h"

#include "base/format.h"
#include "fight_core/entities/moving_lerp.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;

struct MovesOwner {
    void Moved(Node&, Vector3, Vector3 to, float) { Changes.push_back(Format("owner {0}", to)); }

    std::vector<std::string>& Changes;
};

TEST(NodeTest, AnnouncesOnlyRealChangesAndTellsTheOwnerFirst) {
    Node node;
    std::vector<std::string> changes;
    const auto note = [&](Node&, Vector3 from, Vector3 to, float speed) {
        changes.push_back(Format("{0} {1} {2}", from, to, speed));
    };
    node.OnPositionChanged += note;
    node.OnDirectionChanged += note;
    MovesOwner owner{changes};
    node.SetOwnerPositionHandler(Bind<&MovesOwner::Moved>(&owner));

    // Too small a step to count as a move: the position stays exactly zero and nobody is told.
    node.SetPosition({0, 0, 0.9e-5f});
    EXPECT_EQ(node.GetPosition().Z, 0.0f);
    node.SetDirection(Vector3::Zero);
    // The node stands on this point, so there is no direction to take. The next call asks for the
    // direction it already has.
    node.LookAt(Vector3::Zero);
    node.LookAt({0, 0, 5}, 3);
    node.LookAt({3, 0, 0}, 3);
    // The owner hears first although its handler was set last. Without a given speed, listeners
    // receive -1.
    node.SetPosition({2, 0, 0});
    // Resets position and direction without announcing either.
    node.Init();

    EXPECT_THAT(changes,
                ElementsAre("(0.00, 0.00, 1.00) (1.00, 0.00, 0.00) 3", "owner (2.00, 0.00, 0.00)",
                            "(0.00, 0.00, 0.00) (2.00, 0.00, 0.00) -1"));
    EXPECT_EQ(node.GetDirection(), Vector3::Forward);
}

TEST(NodeTest, TurnsAndCarriesLocalPointsAlong) {
    Node node;
    node.SetPosition({2, 0, 0});

    node.Rotate({0, 5, 0}, 90);
    EXPECT_EQ(node.GetDirection(), Vector3::Right);
    // Facing right, 3 ahead becomes x and 1 to the right becomes -z: (3, 2, -1) plus the position
    // (2, 0, 0).
    EXPECT_EQ(node.LocalToWorld({1, 2, 3}), Vector3(5, 2, -1));

    node.Rotate({1, 1, 1}, 120);
    EXPECT_EQ(node.GetDirection(), Vector3::Up);
    // Axes are derived from the direction alone, without roll. Facing up, x stays x, 2 up becomes
    // -z and 3 ahead becomes y: (1, 3, -2) plus the position. Carrying the full turn along would
    // give (1, 3, 2).
    EXPECT_EQ(node.LocalToWorld({1, 2, 3}), Vector3(3, 3, -2));
}

using MovingLerpTest = ProcessTest;

TEST_F(MovingLerpTest, TheStandardOneMovesAtItsSpeedAndSnapsWhenItLags) {
    const auto lerp = MovingLerpFactory::Create();
    lerp->Init({});

    // The start passed here has no effect: the point leaves from the origin given to Init.
    lerp->Move({9, 9, 9}, {0, 0, 10}, 5);
    EXPECT_EQ(lerp->Update(1), Vector3(0, 0, 5));
    lerp->Move({0, 0, 10}, {0, 0, 20}, 5);
    // Only at 5 when the new move begins, it snaps to the old target 10 and goes 5 further.
    EXPECT_EQ(lerp->Update(1), Vector3(0, 0, 15));
    EXPECT_EQ(lerp->Update(7), Vector3(0, 0, 20));
    lerp->Move({}, {1, 0, 0}, JumpSpeed);
    EXPECT_EQ(lerp->Update(1), Vector3(1, 0, 0));
}

TEST_F(MovingLerpTest, TheFastOneClosesInUnlessTheLoopIsPaused) {
    FastMovingLerp lerp;
    lerp.Init({});
    lerp.Move({}, {8, 0, 0}, 2);

    // Speed times time is 0.5, and half of the gap of 8 is closed.
    EXPECT_EQ(lerp.Update(0.25f), Vector3(4, 0, 0));
    LogicFrameManager::Instance().Pause = true;
    EXPECT_EQ(lerp.Update(0.25f), Vector3(4, 0, 0));
    LogicFrameManager::Instance().Pause = false;
    // Here the product is 6, yet the point ends on the target and not beyond it.
    EXPECT_EQ(lerp.Update(3), Vector3(8, 0, 0));
}

} // namespace
} // namespace Wallkeep::AppCore
