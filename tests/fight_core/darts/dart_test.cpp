/*
 * Launches darts at actors placed by hand, steps the fight one frame at a time and checks when a
 * dart ends, whom it hits and what that does to its owner, its targets and its child skill. The
 * expected numbers come from a step of 0.033 s: at speed 10 a dart covers 0.33 a frame, so it
 * reaches a target 1 away in frame 4. Hits are recorded by subscribing to OnHit for the length of
 * one call. Several tests assert that a new object has the address of a destroyed one, because
 * exclusions and cool-downs must not pass from one life to the next.
 */
#include "tests/fight_core/darts/dart_test.h"

#include <limits>
#include <vector>

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;
using testing::ElementsAre;
using testing::IsEmpty;

// Flying and Lying both end in a comma, so a test must append at least one more field to them.
const std::string Flying = R"("MotionMode": "Line", "Speed": 10, )";
/// Lies at its start and tests for hits there.
const std::string Lying = R"("EnabledCheckHit": true, "Radius": 1, )";

float BloodOf(const Actor& actor) {
    return actor.GetCharacters().GetCurrentBlood();
}

// A frame count is a time or a distance divided by one step and rounded up: 2 / 0.033 gives 61,
// and MaxDuration 1 cuts that to 31. The area ends at Z 2, which the dart passes in frame 7, at
// 2.31; with EnabledOutOfArea it goes on to its target 3 away, in frame 10. With a hit budget and
// no Duration it outlasts the limit of 200.
TEST_F(DartTest, FinishesByArrivalTimeOrLeavingTheArea) {
    GetFight().MaxFightAreaBorder = Rect::FromMinMax(-5, -5, 5, 2);
    // A stay of 0.1 s takes 4 frames and shares its first with the flight, so 61 + 4 - 1 = 64. In
    // the same way 0.1 s of flight and 1 s of stay give 4 + 31 - 1 = 34.
    const struct {
        std::string Fields;
        float TargetZ;
        int Frames;
    } cases[] = {
        {R"("Duration": 0)", 1, 4},
        {R"("Duration": 2)", 1, 61},
        {R"("Duration": 2, "MaxDuration": 1)", 1, 31},
        // The stay counts the frame in which it begins.
        {R"("Duration": 2, "DurationStay": 0.1)", 1, 64},
        // It does not move during its stay, and so stays inside.
        {R"("Duration": 0.1, "DurationStay": 1)", 3, 34},
        {R"("HitTimes": 1)", 1, 200},
        {R"("Duration": 2)", 3, 7},
        {R"("EnabledOutOfArea": true)", 3, 10},
    };
    for (const auto& [fields, targetZ, frames] : cases) {
        Dart& dart = Launch(Flying + fields, {}, {0, 0, targetZ});
        EXPECT_EQ(StepToEnd(dart), frames) << fields;
        dart.Destroy();
    }
}

TEST_F(DartTest, AHitBudgetPastTheIntRangeIsTheLargestOne) {
    // Without a budget the dart would end where it arrives, in 4 frames.
    SetAttribute(CharacterType::DartHitTimes, 1e10f);
    const Dart& dart = Launch(Flying + R"("Duration": 0)", {}, {0, 0, 1});
    EXPECT_EQ(dart.GetMaxHitTimes(), std::numeric_limits<int>::max());
    EXPECT_EQ(StepToEnd(dart), 200);
}

TEST_F(DartTest, AnnouncesItsFinishOnlyWhenItEndsByItself) {
    Dart& dart = Launch(Flying + R"("Duration": 9)", {}, {0, 0, 9});
    Watch(dart.OnFinish, "finish");
    Watch(dart.OnDestroy, "destroy");
    // The dart is not yet destroyed when Finish returns; the next step does that, and OnFinish
    // comes before OnDestroy.
    dart.Finish(true);
    EXPECT_EQ(StepToEnd(dart), 1);
    EXPECT_EQ(TakeJournal(), "finish destroy");

    // The launch gets the same object back, and the watches set on it above still report.
    // Destroying the owner takes its dart along without an OnFinish.
    ASSERT_EQ(&Launch(Flying + R"("Duration": 9)", {}, {0, 0, 9}), &dart);
    Actor& archer = Archer();
    archer.Destroy();
    EXPECT_EQ(TakeJournal(), "destroy");
    // AddDart is called directly because Launch would go through Archer(), which spawns a new
    // archer in place of the destroyed one.
    EXPECT_FALSE(
        GetFight().AddDart("Arrow", archer, nullptr, {}, FixedTargetTracker::Create({}), 1));
}

// MotionMode None puts the dart on its target in the first frame. The two frames left carry it
// 0.33 each toward lower Z: 5 - 0.66 = 4.34.
TEST_F(DartTest, DriftsWithTheGroundOnceItHasArrived) {
    GetFight().SetPlotActor(&Spawn("Wolf"));
    const Dart& dart = Launch(R"("MotionMode": "None", "Duration": 9)", {}, {1, 0, 5});
    Step(3);
    EXPECT_THAT(PositionOf(dart), IsNear(1, 0, 4.34));
}

// SetAttribute files its values under Bow, the CharacterEffectName of the Shot skill. The hit
// budget loses its fraction, 3.7 becoming 3. DartSpeed 1 doubles the growth to 0.66 a frame, so
// the radius goes from 1.5 to the cap of 3 in three changes: 2.16, 2.82 and 3.
TEST_F(DartTest, FollowsTheOwnersAttributesUnderTheSkillsName) {
    SetAttribute(CharacterType::AttackRange, 0.5f);
    SetAttribute(CharacterType::DartHitTimes, 2.7f);
    SetAttribute(CharacterType::DartSpeed, 1);
    const std::string fields =
        R"("Radius": 1, "RadiusSpeed": 10, "MaxRadius": 3, "HitTimes": 1, "Duration": 2)";
    Dart& dart = Launch(fields, {}, Vector3::Zero);
    // This launch defines Arrow anew, yet the first dart keeps the define that it was launched
    // with. Without effects the radius grows by 0.33 a frame: 1 + 5 * 0.33 = 2.65.
    const Dart& plain = Launch(fields + R"(, "DisableEffects": true)", {}, Vector3::Zero);
    EXPECT_EQ(dart.GetRadius(), 1.5f);
    EXPECT_EQ(dart.GetMaxHitTimes(), 3);
    Watch(dart.OnRadiusChanged, "grow");

    // Both are set after the launch and still count. Duration acts as a factor, 2 * 1.5 = 3, while
    // DurationStay is an amount that counts even where the define names no stay.
    SetAttribute(CharacterType::Duration, 0.5f);
    SetAttribute(CharacterType::DurationStay, 0.25f);
    Step(5);
    EXPECT_EQ(dart.GetRadius(), 3);
    EXPECT_EQ(TakeJournal(), "grow grow grow");
    EXPECT_NEAR(plain.GetRadius(), 2.65f, 1e-4);
    EXPECT_EQ(dart.GetDuration(), 3);
    EXPECT_EQ(dart.GetDurationStay(), 0.25f);
}

// Records hits through a subscription held in a local. It is declared after the locals that its
// handler captures by reference, so it is destroyed before them.
class DartHitTest : public DartTest {
protected:
    /// The frames, counted from now, in which the dart hits.
    std::vector<int> HitFrames(Dart& dart, int frames) {
        std::vector<int> hits;
        // Starts at 1, so that a hit in the first step is recorded as frame 1.
        int frame = 1;
        const Subscription watch =
            dart.OnHit.Subscribe([&](Dart&, Actor&) { hits.push_back(frame); });
        for (; frame <= frames; ++frame) {
            Step();
        }
        return hits;
    }

    /// Whom the dart hits in the next frame.
    std::vector<Actor*> NextTargets(Dart& dart) {
        std::vector<Actor*> targets;
        const Subscription watch =
            dart.OnHit.Subscribe([&](Dart&, Actor& target) { targets.push_back(&target); });
        Step();
        return targets;
    }
};

// Without a cool-down the dart hits in each frame that the other conditions allow. A cool-down of
// 0.5 s lasts 16 frames, hence 1, 17 and 33. A delay of 0.1 s is over in frame 4, at 0.132 s, and
// a valid time of 0.1 s ends the window after frame 6, at 0.198 s. The frame of arrival, 4, counts
// as arrived and no longer as moving.
TEST_F(DartHitTest, HitsWhenItsModeWindowCoolDownAndBudgetAllow) {
    Spawn("Wolf", 0);
    WolfAt(0, 1);
    // The dart arrives in frame 4, and touches the wolf all the way.
    const struct {
        std::string Fields;
        std::vector<int> Frames;
    } cases[] = {
        {R"("HitCdTime": 0.5)", {1, 17, 33}},
        {R"("HitTimes": 3)", {1, 2, 3}},
        {R"("HitDelay": 0.1, "HitValidTime": 0.1)", {4, 5, 6}},
        {R"("CheckHitMode": "OnlyMoving")", {1, 2, 3}},
        {R"("CheckHitMode": "OnlyArrived", "HitTimes": 2)", {4, 5}},
        {R"("CheckHitMode": 4)", {}},
    };
    for (const auto& [fields, frames] : cases) {
        Dart& dart = Launch(Flying + Lying + R"("Duration": 9, )" + fields, {}, {0, 0, 1});
        EXPECT_EQ(HitFrames(dart, 40), frames) << fields;
        // The Duration of 9 s outlasts the 40 frames, so the dart has to be ended before the next
        // case.
        dart.Destroy();
    }
    // Its last step is not tested.
    EXPECT_THAT(HitFrames(Launch(Flying + Lying + R"("Duration": 0)", {}, {0, 0, 1}), 9),
                ElementsAre(1, 2, 3));
    // A dart without EnabledCheckHit hits nothing, and neither does the next one, which is
    // launched under an empty skill name.
    EXPECT_THAT(HitFrames(Launch(R"("Radius": 1)", {}, Vector3::Zero), 2), IsEmpty());
    EXPECT_THAT(
        HitFrames(Launch(Lying + R"("Duration": 9)", {}, FixedTargetTracker::Create({}), ""), 2),
        IsEmpty());
}

// The samples lie at Z 2, 4, 6, 8 and 10. The start is not among them, so the wolf at (1.6, 0) is
// missed although it stands within the radius of the start. The middle wolf is in reach at 4 and
// at 6 but is hit at 4 only. The last one, 2.4 beyond the end, is hit because its own size adds to
// the radius of 2.
TEST_F(DartHitTest, SamplesItsWayARadiusApartAndHitsEachTargetOnce) {
    Actor& last = WolfAt(0, 12.4f);
    Actor& middle = WolfAt(1, 5);
    WolfAt(1.6f, 0);
    Dart& dart =
        Launch(R"("MotionMode": "Ray", "EnabledCheckHit": true, "Radius": 2)", {}, {0, 0, 10});
    std::vector<float> samples;
    dart.OnHit += [&](Dart&, Actor&) { samples.push_back(dart.GetHitPosition().Z); };
    EXPECT_THAT(NextTargets(dart), ElementsAre(&middle, &last));
    EXPECT_THAT(samples, ElementsAre(4, 10));
}

// The wolf at (-1, 3) lies at about -18 degrees and the one at (3, 9.9) at about +17, so the sweep
// meets them in that order. The one at (4, 3) lies at 53 degrees, too far outside the fan for a
// radius of 1.
TEST_F(DartHitTest, ABeamFansAcrossTheWayOfItsTarget) {
    Actor& late = WolfAt(3, 9.9f);
    Actor& early = WolfAt(-1, 3);
    WolfAt(4, 3);
    // One frame turns it from -30 degrees to +30.
    Dart& beam = Launch<ScanRayDart>(
        Lying + R"("CheckHitMode": "All", "Angle": 60, "Speed": 1818.18)", {}, {0, 0, 10});
    EXPECT_THAT(NextTargets(beam), ElementsAre(&early, &late));
}

// The way runs along X 1, right over the wolf at Z 5, which is still missed. Steps that are zero,
// negative or tiny would not get from 0 to 10 in any usable number of samples, so the end alone is
// tested.
TEST_F(DartHitTest, TestsOnlyTheEndWhereSamplesCannotAdvance) {
    WolfAt(1, 5);
    Actor& atEnd = WolfAt(1, 10);
    for (const std::string radius : {"0", "-0.1", "1e-12"}) {
        SCOPED_TRACE(radius);
        const std::string fields =
            R"("EnabledCheckHit": true, "MotionMode": "Ray", "Radius": )" + radius;
        Dart& dart = Launch(fields, {1, 0, 0}, {1, 0, 10});
        EXPECT_THAT(NextTargets(dart), ElementsAre(&atEnd));
        dart.Destroy();
        // The beam starts at -3.3 degrees and turns by 100 * 0.033 = 3.3 in the frame, so it then
        // points straight at Z 10.
        Dart& beam =
            Launch<ScanRayDart>(fields + R"(, "CheckHitMode": "All", "Angle": 6.6, "Speed": 100)",
                                {1, 0, 0}, {1, 0, 10});
        EXPECT_THAT(NextTargets(beam), ElementsAre(&atEnd));
        beam.Destroy();
    }

    std::vector<Actor*> found;
    // An infinite way cannot be cut into samples either, so again only its finite end is tested.
    Launch(Lying + R"("Duration": 9)", {}, Vector3::Zero)
        .CheckHit({1, 0, -INFINITY}, {1, 0, 10},
                  [&](Actor& target, Vector3) { found.push_back(&target); });
    EXPECT_THAT(found, ElementsAre(&atEnd));
}

// Shot also takes targets of type Home, so with a city wall set its dart ignores the wolf that
// stands exactly at its end. The wall is hit where the edge of the dart meets the border, at Z -4
// + 1 = -3, wherever the wall actor itself stands.
TEST_F(DartHitTest, ADartThatMayHitTheWallTestsOnlyItsLine) {
    AddActors(R"({"Wall": {"Type": "Home", "BaseCharacters": {"Blood": 100}}})");
    Actor& wall = Spawn("Wall", 1, {-30, 0, -9});
    GetFight().SetCityWallActor(&wall);
    // The border is a flat rectangle whose Y is the Z of the world.
    GetFight().HitBorder.SetYMin(-4);
    WolfAt(0, -2);
    Dart& dart = Launch(Lying + R"("MotionMode": "Ray")", {}, {0, 0, -2});
    EXPECT_THAT(NextTargets(dart), IsEmpty());
    dart.GetTracker().SetPosition({0, 0, -8});
    EXPECT_THAT(NextTargets(dart), ElementsAre(&wall));
    EXPECT_THAT(dart.GetHitPosition(), IsNear(0, 0, -3));
}

// RemoveHitTarget clears the cool-down of 9 s, so the wolf is hit again at once. The exclusion is
// watched for 300 frames, or 9.9 s, so that the cool-down has run out and cannot be what keeps the
// hits away.
TEST_F(DartHitTest, ExclusionsAndCoolDownsEndWithTheTargetsLife) {
    Actor& wolf = WolfAt(0, 0);
    Dart& dart = Launch(Lying + R"("HitCdTime": 9)", {}, Vector3::Zero);
    EXPECT_THAT(NextTargets(dart), ElementsAre(&wolf));
    dart.RemoveHitTarget(wolf);
    EXPECT_THAT(NextTargets(dart), ElementsAre(&wolf));
    dart.AddExcludedHitTargets(std::vector{&wolf});
    EXPECT_THAT(HitFrames(dart, 300), IsEmpty());

    wolf.Destroy();
    // The new wolf has the address of the excluded one, so a dart that went by the pointer alone
    // would pass it over.
    ASSERT_EQ(&WolfAt(0, 0), &wolf);
    EXPECT_THAT(NextTargets(dart), ElementsAre(&wolf));
}

// The define does not set EnabledCheckHit: this is the hit that the Seeker skill gives to a
// tracked target, in the frame of arrival. If the target is excluded the dart still ends there,
// long before its 9 s are over.
TEST_F(DartHitTest, ATrackingDartHitsItsTargetAtItsEndUnlessThatIsExcluded) {
    Actor& wolf = WolfAt(0, 1);
    const auto seek = [&]() -> Dart& {
        return Launch(Flying + R"("Duration": 9)", {},
                      MovableTargetTracker::Create(&wolf, TargetTrackerPositionMode::Node),
                      "Seeker");
    };
    EXPECT_THAT(HitFrames(seek(), 9), ElementsAre(4));
    Dart& second = seek();
    second.AddExcludedHitTarget(wolf);
    EXPECT_THAT(HitFrames(second, 9), IsEmpty());
    EXPECT_TRUE(second.IsDestroyed());
}

// Both darts reach the wolf in the same frame, and the first one's handler destroys it before the
// second one's hit is delivered. That hit is counted but starts no cool-down, so the next wolf, in
// the same object, is hit at once despite HitCdTime 9.
TEST_F(DartHitTest, ATargetDestroyedEarlierInTheBatchUsesUpAHitAndNothingElse) {
    Actor& wolf = WolfAt(0, 0);
    Launch(Lying + R"("HitTimes": 1)", {}, Vector3::Zero).OnHit +=
        [](Dart&, Actor& target) { target.Destroy(); };
    Dart& late = Launch(Lying + R"("AttachOnHit": true, "HitCdTime": 9)", {}, Vector3::Zero);
    Step();
    EXPECT_EQ(late.GetHitTimes(), 1);
    EXPECT_FALSE(wolf.HasAttachedDart());

    ASSERT_EQ(&WolfAt(0, 0), &wolf);
    EXPECT_THAT(NextTargets(late), ElementsAre(&wolf));
}

// Both wolves are in reach, but destroying the archer inside OnHit destroys its dart too. The rest
// of the frame must then be dropped: the second wolf gets no hit and the child skill does not
// fire.
TEST_F(DartHitTest, AHitThatDestroysTheDartIsItsLast) {
    for (Actor* wolf : {&WolfAt(0, 0), &WolfAt(0, 1)}) {
        Watch(wolf->OnHitByDart, "hit");
    }
    Dart& dart = Launch(Lying + R"("Skill": "Burst", "FireOnHit": true)", {}, Vector3::Zero);
    Watch(Archer().OnSkillFire, "fire");
    dart.OnHit += [&](Dart&, Actor&) { Archer().Destroy(); };
    Step(2);
    EXPECT_EQ(TakeJournal(), "hit");
}

// An attached target takes the dart's own position, height included. On release the wolf is back
// at height 0, at Z 10 * 0.33 = 3.3. The bystander is spawned after the doomed wolf's end, so that
// a dart still dragging a reused object would show.
TEST_F(DartHitTest, DragsItsTargetsAlongUntilEitherEnds) {
    Actor& wolf = WolfAt(0, 1);
    Actor& doomed = WolfAt(1, 0);
    Dart& dart = Launch(Flying + Lying + R"("AttachOnHit": true)", {0, 0.5, 0}, {0, 0.5, 9});
    Step(2);
    EXPECT_THAT(PositionOf(doomed), IsNear(0, 0.5, 0.66));
    doomed.Destroy();
    const Actor& bystander = WolfAt(20, 20);
    Step(8);
    EXPECT_THAT(PositionOf(bystander), IsNear(20, 0, 20));
    dart.Destroy();
    EXPECT_FALSE(wolf.HasAttachedDart());
    EXPECT_THAT(PositionOf(wolf), IsNear(0, 0, 3.3));
}

// Each loss of 10 blood is one Burst, which reaches 3 around the dart. The first dart is stepped
// three times but fires once, and the wolf that it hit is excluded, so only the one beside it
// drops to 90.
TEST_F(DartHitTest, FiresItsChildSkillAtTheFirstHitAtItsFinishAndAtEachBounce) {
    Actor& hit = WolfAt(0, 10);
    const Actor& beside = WolfAt(2, 10);
    Dart& once =
        Launch(Lying + R"("Skill": "Burst", "FireOnHit": true, "ExcludeHitTargetOnFire": true)",
               {0, 0, 10}, Vector3::Zero);
    Step(3);
    once.Destroy();
    EXPECT_EQ(BloodOf(hit), 100);
    EXPECT_EQ(BloodOf(beside), 90);

    // This dart finishes on the wolf that it tracks, which is left out of the burst; the other
    // drops from 90 to 80.
    StepToEnd(Launch(R"("MotionMode": "None", "Skill": "Burst", "FireOnFinish": true,
                        "ExcludeTrackTargetOnFire": true)",
                     {}, MovableTargetTracker::Create(&hit, TargetTrackerPositionMode::Node)));
    EXPECT_EQ(BloodOf(hit), 100);
    EXPECT_EQ(BloodOf(beside), 80);

    // The strip is 1 wide, so the ball bounces twice in 5 frames. Nothing is excluded now, and two
    // bursts take the first wolf from 100 to 80.
    GetFight().HitBorder = Rect::FromMinMax(-0.5f, 0, 0.5f, 20);
    const Dart& ball =
        Launch(Flying + R"("Skill": "Burst", "EnabledBounce": true, "FireOnBounce": true)",
               {0, 0, 10}, {50, 0, 10});
    Step(5);
    EXPECT_EQ(ball.GetBounceTimes(), 2);
    EXPECT_EQ(BloodOf(hit), 80);

    // The next bounce destroys the dart in the middle of its step.
    hit.OnDamagedBy += [](Actor&, Actor& attacker, const DamageResult&) { attacker.Destroy(); };
    EXPECT_EQ(StepToEnd(ball), 1);
}

} // namespace
} // namespace Wallkeep::AppCore
