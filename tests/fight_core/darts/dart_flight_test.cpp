/*
 * Flies darts frame by frame and compares their positions with worked values. Fly launches each
 * row of a table twice, and Follow steps the dart through its path; tests that move owners,
 * targets or wolves on the way step by hand instead. A frame lasts 0.033 seconds, so arrivals
 * often fall just after the exact moment.
 */
#include <vector>

#include "tests/fight_core/darts/dart_test.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;

// Frame counts the steps since the launch; 0 is the position before the first step.
struct Waypoint {
    int Frame = 0;
    Vector3 Position;
};

// One row of a table. Fields is JSON text that is joined to the common fields of the call with a
// comma, so it may not be empty.
struct Flight {
    std::string Fields;
    Vector3 Start;
    Vector3 Target;
    std::vector<Waypoint> Path;
    /// Whether the dart arrives in the path's last frame. It never does before.
    bool Arrives = false;
};

constexpr bool Arrives = true;
constexpr bool FliesOn = false;

class DartFlightTest : public DartTest {
protected:
    /// Each flight reuses the objects of the one before, and is flown twice for that reason.
    template <class Kind = ForwardDart>
    void Fly(const std::string& common, const std::vector<Flight>& flights) {
        for (const Flight& flight : flights) {
            for (int life = 0; life < 2; ++life) {
                SCOPED_TRACE(flight.Fields + " to " + flight.Target.ToString());
                Dart& dart =
                    Launch<Kind>(common + ", " + flight.Fields, flight.Start, flight.Target);
                Follow(dart, flight);
                // Ends the first life before the second begins, so state left behind in reused
                // objects would show as a wrong path.
                dart.Destroy();
            }
        }
    }

private:
    void Follow(const Dart& dart, const Flight& flight) {
        int frame = 0;
        // Steps up to each waypoint in turn, so a path must list its frames in rising order.
        for (const auto& [when, where] : flight.Path) {
            for (; frame < when; ++frame) {
                // A failed ASSERT leaves only this method; Fly still destroys the dart and goes
                // on.
                ASSERT_FALSE(dart.IsArrived()) << "after frame " << frame;
                Step();
            }
            EXPECT_THAT(PositionOf(dart), IsNear(where.X, where.Y, where.Z))
                << "in frame " << frame;
        }
        EXPECT_EQ(dart.IsArrived(), flight.Arrives);
    }
};

// A speed of 10 covers 0.33 in a frame.

TEST_F(DartFlightTest, PlacingMotions) {
    const Vector3 start(1, 2, 3);
    const Vector3 target(4, 0, 8);
    // None is at its target after one frame, and StayAtStart arrives where it began. Follow stands
    // at the owner but keeps the height 2 of its start. Undefined and an unknown number leave the
    // dart in place, not arrived.
    Fly(R"("Duration": 9)",
        {{R"("MotionMode": "None")", start, target, {{0, start}, {1, target}}, Arrives},
         {R"("MotionMode": "StayAtStart")", start, target, {{1, start}}, Arrives},
         {R"("MotionMode": "Ray")", start, target, {{1, target}, {5, target}}, FliesOn},
         {R"("MotionMode": "Follow")", start, target, {{1, {0, 2, 0}}, {5, {0, 2, 0}}}, FliesOn},
         {R"("MotionMode": "Undefined")", start, target, {{5, start}}, FliesOn},
         {R"("MotionMode": 12)", start, target, {{5, start}}, FliesOn}});
}

TEST_F(DartFlightTest, Line) {
    // The last step is cut short: after 0.99 comes 1, not 1.32. AheadDistance shortens the way, so
    // 0.5 of a length of 1 ends at (0.3, 0, 0.4), and 2 ends it at the start. Acceleration counts
    // before the move: 10 + 100 * 0.033 = 13.3 gives 0.4389. A braking dart arrives where its
    // speed runs out; MinSpeed 5 lifts only the 2.08, so it gets (6.04 + 5) * 0.033 = 0.3643 far.
    Fly(R"("MotionMode": "Line", "Speed": 10, "Duration": 9)",
        {{R"("AccSpeed": 0)",
          {},
          {0, 0, 1},
          {{1, {0, 0, 0.33}}, {3, {0, 0, 0.99}}, {4, {0, 0, 1}}},
          Arrives},
         {R"("AheadDistance": 0.5)",
          {},
          {0.6, 0, 0.8},
          {{1, {0.198, 0, 0.264}}, {2, {0.3, 0, 0.4}}},
          Arrives},
         {R"("AheadDistance": 2)", {}, {0, 0, 1}, {{1, {}}}, Arrives},
         // At 13.3, 16.6 and 19.9.
         {R"("AccSpeed": 100)", {}, {0, 0, 9}, {{1, {0, 0, 0.4389}}, {3, {0, 0, 1.6434}}}, FliesOn},
         // At 6.04 and 2.08, and then below 0.
         {R"("AccSpeed": -120)", {}, {0, 0, 9}, {{2, {0, 0, 0.268}}, {3, {0, 0, 0.268}}}, Arrives},
         {R"("AccSpeed": -120, "MinSpeed": 5)", {}, {0, 0, 9}, {{3, {0, 0, 0.3643}}}, Arrives},
         // Start and destination rise with the radius, but chasing the tracker lowers the latter.
         {R"("Radius": 3, "IsAlignRadius": true)",
          {},
          {0, 0, 4},
          {{0, {0, 3, 0}}, {1, {0, 2.802, 0.264}}},
          FliesOn}});
}

TEST_F(DartFlightTest, LineBouncesOffTheInsideOfTheHitBorder) {
    GetFight().HitBorder = Rect::FromMinMax(-5, -5, 5, 5);
    const std::string bounce = R"("EnabledBounce": true)";
    // A diagonal step is 0.2333 on each axis.
    Fly(R"("MotionMode": "Line", "Speed": 10, "Duration": 9)",
        {{bounce,
          {4.8, 0, 0},
          {14.8, 0, 10},
          {{1, {4.5667, 0, 0.2333}}, {2, {4.3333, 0, 0.4667}}},
          FliesOn},
         {bounce,
          {4.8, 0, 4.8},
          {9, 0, 9},
          {{1, {4.5667, 0, 4.5667}}, {2, {4.3333, 0, 4.3333}}},
          FliesOn},
         {bounce, {0, 0, 5.2}, {0, 0, -9}, {{1, {0, 0, 4.87}}, {2, {0, 0, 4.54}}}, FliesOn},
         {R"("EnabledBounce": false)", {4.8, 0, 0}, {9, 0, 0}, {{1, {5.13, 0, 0}}}, FliesOn}});
}

TEST_F(DartFlightTest, Parabola1) {
    // A step of 0.33 pitched by 30 degrees rises 0.165 and advances 0.2858. With a target only 0.2
    // away the step shrinks to 0.2, and the dart arrives above it, not on it. The angle of 80 acts
    // as 42, since 0.33 * sin 42 = 0.2208. With DisableLookAt the dart keeps to the z axis though
    // its target lies on x, pitched by 30 and then 60 degrees.
    Fly(R"("MotionMode": "Parabola1", "Speed": 10, "Duration": 9)",
        // The second step aims 0.973 degrees down before it pitches.
        {{R"("Angle": 30)",
          {},
          {0, 0, 10},
          {{1, {0, 0.165, 0.2858}}, {2, {0, 0.3251, 0.5743}}},
          FliesOn},
         {R"("Angle": 30)", {}, {0, 0, -10}, {{1, {0, -0.165, -0.2858}}}, FliesOn},
         {R"("Angle": 30)", {}, {0, 0, 0.2}, {{1, {0, 0.1, 0.1732}}}, Arrives},
         {R"("Angle": 80)", {}, {0, 0, 10}, {{1, {0, 0.2208, 0.2452}}}, FliesOn},
         // Without aiming, the pitches add up.
         {R"("Angle": 30, "DisableLookAt": true)",
          {},
          {9, 0, 0},
          {{2, {0, 0.4508, 0.4508}}},
          FliesOn},
         {R"("AccSpeed": -10, "MinSpeed": 1)", {}, {0, 0, 10}, {{1, {0, 0, 0.033}}}, FliesOn},
         {R"("AccSpeed": -10, "DisableEffects": true)",
          {},
          {0, 0, 10},
          {{1, {0, 0, 0.3191}}},
          FliesOn}});
}

TEST_F(DartFlightTest, Parabola2) {
    // The first curve peaks at the Height of 5 half way, and frame 31 would pass 10, so it ends on
    // the target. With no level distance to cover, the dart goes straight up by Height and falls
    // back. In the last row it climbs from 2 to 3 and, at 0.33 a frame, is back at 2 in frame 8,
    // where it arrives.
    Fly(R"("MotionMode": "Parabola2", "Duration": 2)",
        // y = 2z - 0.2z², and then y = 1.8x - 0.16x².
        {{R"("Height": 5)",
          {},
          {0, 0, 10},
          {{1, {0, 0.6382, 0.33}},
           {15, {0, 4.9995, 4.95}},
           {30, {0, 0.198, 9.9}},
           {31, {0, 0, 10}}},
          Arrives},
         {R"("Height": 5)", {}, {10, 2, 0}, {{10, {3.3, 4.1976, 0}}, {31, {10, 2, 0}}}, Arrives},
         {R"("Height": 5)",
          {},
          {},
          {{10, {0, 1.65, 0}}, {31, {0, 5, 0}}, {32, {0, 4.835, 0}}},
          FliesOn},
         {R"("Height": 1, "MinSpeed": 10)",
          {0, 2, 0},
          {},
          {{4, {0, 3, 0}}, {7, {0, 2.01, 0}}, {8, {0, 2, 0}}},
          Arrives}});
}

TEST_F(DartFlightTest, BezierN2) {
    // Over a distance of 10 each frame adds 0.033 to t. The curve is not cut off at its end: frame
    // 31 has t = 1.023 and lies past the target. An AheadDistance longer than the way puts the
    // dart on the target in its first frame.
    Fly(R"("MotionMode": "BezierN2", "Speed": 10, "Duration": 9)",
        // y = 6t(1 - t), up to t = 1.023.
        {{R"("ControlAxis": "Y", "ControlPoints": [3])",
          {},
          {0, 0, 10},
          {{15, {0, 1.4999, 4.95}}, {31, {0, -0.1412, 10.23}}},
          Arrives},
         // At t = 0.33, with the control points (-2, 0, 1.5) and (2, 0, 5).
         {R"("ControlAxis": "X", "ControlPoints": [-2])",
          {},
          {4, 0, 3},
          {{5, {-0.4488, 0, 0.99}}},
          FliesOn},
         {R"("ControlAxis": "Z", "ControlPoints": [2])",
          {},
          {4, 0, 3},
          {{5, {1.32, 0, 2.5377}}},
          FliesOn},
         {R"("ControlAxis": "Y")", {}, {0, 0, 10}, {{10, {0, 0, 3.3}}}, FliesOn},
         {R"("AheadDistance": 5)", {}, {0, 0, 4}, {{1, {0, 0, 4}}}, Arrives}});
}

TEST_F(DartFlightTest, BezierN3) {
    // A missing second control point counts as 0, which leaves 9t(1 - t)², or 1.3332 at t = 0.33.
    Fly(R"("MotionMode": "BezierN3", "Speed": 10, "Duration": 9, "ControlAxis": "X")",
        // x = 9t(1 - t)(1 - 2t), and then x = 9t(1 - t)².
        {{R"("ControlPoints": [3, -3])",
          {},
          {0, 0, 10},
          {{10, {0.6766, 0, 3.3}}, {20, {-0.6463, 0, 6.6}}, {31, {0.2215, 0, 10.23}}},
          Arrives},
         {R"("ControlPoints": [3])", {}, {0, 0, 10}, {{10, {1.3332, 0, 3.3}}}, FliesOn}});
}

TEST_F(DartFlightTest, Circles) {
    // Both modes agree while the owner stands still. Ten frames turn 29.7 degrees: 2 * sin 29.7 =
    // 0.9909 and 2 * cos 29.7 = 1.7373. A radius speed of 1 widens the circle to 2.33 by then.
    for (const std::string mode : {"Surround", "SurroundStay"}) {
        // 2.97 degrees in a frame.
        Fly(R"("Speed": 90, "MotionMode": ")" + mode + '"',
            {{R"("SurroundRadiusSpeed": 0)",
              {0, 1, 2},
              {},
              {{10, {0.9909, 1, 1.7373}}, {30, {1.9998, 1, 0.0314}}},
              FliesOn},
             {R"("SurroundRadiusSpeed": 1)", {0, 1, 2}, {}, {{10, {1.1544, 1, 2.0239}}}, FliesOn}});
    }
}

TEST_F(DartFlightTest, OnlySurroundStayIsLeftBehindByTheOwner) {
    const Dart& follower = Launch(R"("MotionMode": "Follow")", {0, 1, 2}, Vector3::Zero);
    const Dart& orbiter = Launch(R"("MotionMode": "Surround")", {0, 1, 2}, Vector3::Zero);
    const Dart& stayer = Launch(R"("MotionMode": "SurroundStay")", {0, 1, 2}, Vector3::Zero);
    // Moves the owner after the launch. The orbiter keeps its offset of (0, 1, 2) from the owner,
    // and the follower keeps only its height.
    Archer().GetNode().SetPosition({5, 0, 5});
    Step();
    EXPECT_THAT(PositionOf(follower), IsNear(5, 1, 5));
    EXPECT_THAT(PositionOf(orbiter), IsNear(5, 1, 7));
    EXPECT_THAT(PositionOf(stayer), IsNear(0, 1, 2));
}

TEST_F(DartFlightTest, TheOwnersDartSpeedScalesEveryMotionUnlessEffectsAreDisabled) {
    SetAttribute(CharacterType::DartSpeed, 1);
    // An attribute of 1 adds the whole speed once more, so steps double from 0.33 to 0.66, and the
    // circle gets in 5 frames as far as it otherwise does in 10.
    Fly(R"("Duration": 2)",
        {{R"("MotionMode": "Line", "Speed": 10)", {}, {0, 0, 9}, {{1, {0, 0, 0.66}}}},
         {R"("MotionMode": "Line", "Speed": 10, "DisableEffects": true)",
          {},
          {0, 0, 9},
          {{1, {0, 0, 0.33}}}},
         {R"("MotionMode": "BezierN2", "Speed": 10)", {}, {0, 0, 9}, {{1, {0, 0, 0.66}}}},
         {R"("MotionMode": "Parabola2")", {}, {0, 0, 10}, {{1, {0, 0, 0.66}}}},
         {R"("MotionMode": "Surround", "Speed": 90)", {0, 0, 2}, {}, {{5, {0.9909, 0, 1.7373}}}}});
}

TEST_F(DartFlightTest, KindsWithTwoLegs) {
    const std::string line = R"("MotionMode": "Line", "Speed": 10, "Duration": 9)";
    const Vector3 target(0, 0, 1);
    // The second leg carries on past the target and starts again from the base speed: 13.3 * 0.033
    // = 0.4389 beyond 1.
    Fly<HitReturnDart>(
        line, {{R"("AccSpeed": 100)", {}, target, {{4, target}, {5, {0, 0, 1.4389}}}, FliesOn}});
    // The way back begins after a pause and runs on through the start: five steps from 1 reach
    // -0.65. StayTime 0.1 delays the first step back from frame 6 to frame 9. When braking, the
    // return covers (10 - 6.6) * 0.033 = 0.1122 from 0.268 and ends there.
    Fly<ReturnDart>(line,
                    {{R"("StayTime": 0)",
                      {},
                      target,
                      {{4, target}, {5, target}, {6, {0, 0, 0.67}}, {10, {0, 0, -0.65}}},
                      FliesOn},
                     {R"("StayTime": 0.1)", {}, target, {{8, target}, {9, {0, 0, 0.67}}}, FliesOn},
                     // Both legs brake to a stop, the first at 0.268.
                     {R"("DecSpeed": -120, "AccSpeed": -200)",
                      {},
                      target,
                      {{4, {0, 0, 0.268}}, {6, {0, 0, 0.1558}}},
                      Arrives}});
    // The dart first backs off by 0.5, in steps of 0.33 and 0.17, and then flies to the target.
    // With start and target in one place it has no direction to back off in and stays put.
    Fly<SpringBackDart>(line,
                        {{R"("SpringBackDistance": 0.5)",
                          {},
                          target,
                          {{1, {0, 0, -0.33}}, {3, {0, 0, -0.5}}, {4, {0, 0, -0.17}}, {8, target}},
                          Arrives},
                         {R"("SpringBackDistance": 0.5)", target, target, {{3, target}}, Arrives}});
}

TEST_F(DartFlightTest, OnlyTheLegsThatChaseFollowAMovingTarget) {
    const std::string line = R"("MotionMode": "Line", "Speed": 10)";
    const Dart& forward = Launch(line, {}, {0, 0, 9});
    const Dart& returning = Launch<ReturnDart>(line, {}, {0, 0, 9});
    Dart& piercing = Launch<HitReturnDart>(line, {}, {0, 0, 9});
    // Turns the aim of all three by a right angle, so a dart that chases its tracker leaves the z
    // axis in the next step and the others do not.
    for (const Dart* dart : GetFight().GetDarts().GetValues()) {
        dart->GetTracker().SetPosition({9, 0, 0});
    }
    // Reports a hit by hand, on a wolf far from the path, to put the dart into its second leg.
    piercing.Hit({&WolfAt(20, 20), {}});
    Step();
    EXPECT_THAT(PositionOf(forward), IsNear(0.33, 0, 0));
    EXPECT_THAT(forward.GetNode().GetDirection(), IsNear(1, 0, 0));
    EXPECT_THAT(PositionOf(returning), IsNear(0, 0, 0.33));

    // After a hit it made one more chasing step, and now keeps to that line.
    piercing.GetTracker().SetPosition({-9, 0, 0});
    Step();
    EXPECT_THAT(PositionOf(piercing), IsNear(0.66, 0, 0));
}

// The ray is 10 long, the distance from start to target, but the direction of the target plays no
// part. It turns back only after passing 30: frame 16 stands at -30 + 16 * 3.96 = 33.36.
// AngleDirection mirrors the sweep.
TEST_F(DartFlightTest, ScanRaySweepsAboutTheForwardAxis) {
    // From 30 degrees off, by 3.96 in a frame: -26.04, 33.36, and back to 29.4.
    Fly<ScanRayDart>(
        R"("MotionMode": "Ray", "Angle": 60, "Speed": 120)",
        {{R"("AngleDirection": false)",
          {},
          {10, 0, 0},
          {{1, {-4.39, 0, 8.9849}}, {16, {5.499, 0, 8.3523}}, {17, {4.909, 0, 8.7121}}},
          FliesOn},
         {R"("AngleDirection": true)",
          {},
          {0, 0, -10},
          {{1, {4.39, 0, 8.9849}}, {17, {-4.909, 0, 8.7121}}},
          FliesOn}});
}

TEST_F(DartFlightTest, RandomKindsPickADestinationAtEachInterval) {
    const std::string roam = R"("MotionMode": "None", "RandomInterval": 0.5, "LookForRange": 6)";
    GetFight().HitBorder = Rect::FromMinMax(-20, -20, 20, 3);
    Dart& roamer = Launch<RandomForwardDart>(roam, {0, 0, -10}, {0, 0, -6});
    // The interval of 0.5 is not over after 15 frames, or 0.495 seconds, but is after 16. The 16th
    // draws three numbers for a new point, and the dart moves there one frame later.
    EXPECT_EQ(CountDraws([&] { Step(15); }), 0);
    EXPECT_EQ(CountDraws([&] { Step(); }), 3);
    EXPECT_THAT(PositionOf(roamer), IsNear(0, 0, -6));
    Step();
    // The new point lies as far off as the first flight was long, from -10 to -6.
    EXPECT_NEAR(Vector3::Distance(PositionOf(roamer), {0, 0, -6}), 4, 1e-4);
    EXPECT_FALSE(roamer.IsArrived());
    // Must go before the hunter flies, or its draws would be counted too.
    roamer.Destroy();

    Actor& wolf = WolfAt(2, 7);
    const Dart& hunter = Launch<RandomTargetForwardDart>(roam, {}, {0, 0, 9});
    EXPECT_EQ(CountDraws([&] { Step(16); }), 1);
    // The target at z = 9 is held back to the border at 3. From there the wolf is 4.47 away and
    // within LookForRange; from the start it would be 7.28.
    EXPECT_THAT(PositionOf(hunter), IsNear(0, 0, 3));
    Step();
    // The place of a wolf is taken as it is, even beyond the border.
    EXPECT_THAT(PositionOf(hunter), IsNear(2, 0, 7));
    wolf.Destroy();
    // With no target left, the hunter falls back on a random point, which takes three draws
    // instead of one and stays within the border.
    EXPECT_EQ(CountDraws([&] { Step(16); }), 3);
    EXPECT_LE(PositionOf(hunter).Z, 3);
}

} // namespace
} // namespace Wallkeep::AppCore
