/*
 * Fires long-range skills from a hero and checks where the shots go, in which frame they come,
 * what they hit and when the skill finishes. Prepare ends the skill before, resets the records and
 * makes a new skill, and Cast also fires it. Handlers subscribed in the constructor then fill the
 * records as events arrive, so a test must read them before it prepares the next skill. The
 * default dart neither moves nor hits by itself, so tests drive the rest of a cast with Hit,
 * Destroy and Step.
 */
#include "fight_core/skills/long_fires/long_fire.h"

#include "base/format.h"
#include "common/pools/object_pool.h"
#include "fight_core/controllers/random_points.h"
#include "fight_core/links/link.h"
#include "tests/fight_core/skills/skill_fixture.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The sine and cosine of 45 degrees.
constexpr float Diagonal = 0.70710678f;

// Both points are read at the moment the dart is added, so later movement is not recorded.
struct Shot {
    Vector3 From;
    Vector3 To;

    // Compares by distance, since the expected points are written with rounded sines. Two shots
    // are equal when both ends differ by less than 0.0001.
    bool operator==(const Shot& other) const {
        constexpr float Tolerance = 1e-4f;
        return Vector3::Distance(From, other.From) < Tolerance &&
               Vector3::Distance(To, other.To) < Tolerance;
    }

    // GoogleTest finds this through the argument's type, so a failed comparison prints both points
    // instead of raw bytes.
    friend void PrintTo(const Shot& shot, std::ostream* out) {
        *out << shot.From.ToString() << " to " << shot.To.ToString();
    }
};

using ShotList = std::vector<Shot>;

/// From the origin to points of the ground.
ShotList Towards(std::initializer_list<Vector2> points) {
    ShotList shots;
    for (const Vector2 point : points) {
        // The second number is depth and not height: {3, 4} becomes the end point (3, 0, 4).
        shots.push_back({Vector3::Zero, {point.X, 0, point.Y}});
    }
    return shots;
}

class LongFireTest : public SkillFixture {
protected:
    // The base constructor has already spawned Hero, so its events can be subscribed here. The
    // handlers stay for the whole test and serve each of its casts.
    LongFireTest() {
        On(Hero->OnDartAdded, [this](Actor&, Dart& dart) {
            Darts.push_back(&dart);
            Shots.push_back({dart.GetStartPos(), dart.GetTracker().GetPosition()});
            // A shot made inside the Fire call counts as frame 0, and one made two steps later as
            // frame 2.
            ShotFrames.push_back(static_cast<int>(Frames.GetFrameId() - _castFrame));
        });
        On(Hero->OnSkillFireFinish, [this](Actor&, Skill&) { ++Finishes; });
    }

    /// Ends the cast before, and makes the normal skill for the next.
    Skill& Prepare(const std::string& type, const std::string& fields) {
        // The handle is empty before the first cast, and also when a handler of the test has
        // already destroyed the skill.
        if (_skill) {
            _skill->Destroy();
        }
        // Cleared only after the old skill is destroyed, so that events raised by its end cannot
        // leak into the records of the next cast.
        Darts.clear();
        Shots.clear();
        ShotFrames.clear();
        Finishes = 0;
        _castFrame = Frames.GetFrameId();
        // The type goes in as raw JSON: Cast adds the quotes round a name, while a test may pass a
        // bare number to reach a value without a name. The minimum of 0 targets lets a cast go
        // ahead with nobody in range. The comma is left out for empty fields, as JSON allows none
        // at the end.
        _skill = &MakeSkill<LongSkill>(R"("MinTargetCount": 0, "DisableLookAtTarget": true,
            "TargetTypeOrders": ["Monster"], "LongFireType": )" +
                                           type + (fields.empty() ? "" : ", ") + fields,
                                       SkillUsage::Normal);
        // Taken after the skill is made and before it fires, so the skill belongs to the baseline
        // and only what the cast borrows shows as a difference.
        _usedBeforeCast = ObjectPool::Instance().GetUsedObjectCount();
        return *_skill;
    }

    /// The cast takes the wolves from the nearest to the furthest.
    Skill& Cast(const std::string& kind, const std::string& fields = "") {
        Skill& skill = Prepare('"' + kind + '"', fields);
        EXPECT_EQ(skill.Fire(), FightCode::Success);
        return skill;
    }

    // The hit point (1, 1, 1) differs from a wolf's own, which is 2 above its feet, so a test can
    // tell which of the two an attack reports.
    void Hit(std::size_t dart, Actor& target) { Darts.at(dart)->Hit({&target, Vector3::One}); }

    /// Whether the emitter, its targets, its timers and its darts are all back in the pool.
    bool IsAllReturned() const {
        return ObjectPool::Instance().GetUsedObjectCount() == _usedBeforeCast;
    }

    // These pointers do not own the darts, so an entry is of use only until its dart is returned
    // to the pool and taken again.
    std::vector<Dart*> Darts;
    ShotList Shots;
    /// Counted from the cast.
    std::vector<int> ShotFrames;
    int Finishes = 0;

private:
    Handle<Skill> _skill;
    std::uint32_t _castFrame = 0;
    int _usedBeforeCast = 0;
};

// The hero faces +x, so straight ahead is {1, 0} in the rows below. The wolves stand 5, 6 and 9
// units away.
TEST_F(LongFireTest, EachKindLaysOutItsPattern) {
    Hero->GetNode().SetDirection(Vector3::Right);
    SpawnWolf(3, 4);
    SpawnWolf(-6, 0);
    SpawnWolf(0, 9);
    const float s = Diagonal;

    // Forward shots fan out from the middle: with 45 degrees they turn by 0, 45 to one side, 45 to
    // the other, then 90 to each side. DartShotCount 2 restarts the fan after two shots, and a
    // negative angle leaves both shots straight. With a spacing of 2 the starts move sideways to z
    // = 0, 2, -2 and 4 while the shots turn inwards, so the one from z = 2 ends at 2 - s.
    const struct {
        std::string Kind;
        std::string Fields;
        // In firing order. Rotating and surrounding darts divide the circle by their count, so
        // four are 90 degrees apart, unless DartRotateAxisAngle sets the step. Symmetric darts go
        // in opposite pairs: two axes are 90 degrees apart, and the fifth shot is back on the
        // first axis. In the ordered row that searches again, one target and two extra make three
        // to go round, so the fourth volley returns to {3, 4}.
        ShotList Expected;
    } cases[] = {
        {"ConcurrentDart", "", Towards({{3, 4}, {-6, 0}, {0, 9}})},
        {"ConcurrentDart", R"("IsSortTargetX": true)", Towards({{-6, 0}, {0, 9}, {3, 4}})},
        {"SequenceDart", "", Towards({{3, 4}})},
        {"ForwardDart", R"("DartCount": 5, "DartShotAngle": 45)",
         Towards({{1, 0}, {s, -s}, {s, s}, {0, -1}, {0, 1}})},
        {"ForwardDart", R"("DartCount": 5, "DartShotAngle": 90, "DartShotCount": 2)",
         Towards({{1, 0}, {0, -1}, {1, 0}, {0, -1}, {1, 0}})},
        {"ForwardDart", R"("DartCount": 2, "DartShotAngle": 90, "DartRepeatCount": 1)",
         Towards({{1, 0}, {0, -1}, {1, 0}, {0, -1}})},
        {"ForwardDart", R"("DartCount": 2, "DartShotAngle": -90)", Towards({{1, 0}, {1, 0}})},
        {"ForwardDart",
         R"("DartCount": 4, "DartShotAngle": 45, "DartShotSpacing": 2)",
         {{{0, 0, 0}, {1, 0, 0}},
          {{0, 0, 2}, {s, 0, 2 - s}},
          {{0, 0, -2}, {s, 0, s - 2}},
          {{0, 0, 4}, {0, 0, 3}}}},
        {"FixedDirectionDart",
         R"("DartCount": 2, "DartShotAngle": 90, "DartFixedDirection": {"z": -3})",
         Towards({{0, -3}, {-1, 0}})},
        {"NearestTargetDart", R"("DartCount": 2, "DartShotAngle": 90, "IsSortTargetX": true)",
         Towards({{3, 4}, {4, -3}})},
        {"NearestTargetDart", R"("DartCount": 1, "FireRange": 0)", Towards({{1, 0}})},
        {"RandomTargetDart", R"("DartCount": 1, "FireRange": 0)", Towards({{1, 0}})},
        {"OrderedTargetDart", R"("DartCount": 1, "FireRange": 0)", Towards({{1, 0}})},
        {"OrderedTargetDart", R"("DartCount": 1, "DartRepeatCount": 1)", Towards({{3, 4}, {3, 4}})},
        {"OrderedTargetDart",
         R"("DartCount": 1, "DartRepeatCount": 3, "AgainLookForOnDartRepeat": true,
            "MaxTargetCount": 1, "AgainLookForExtraTargetCount": 2)",
         Towards({{3, 4}, {-6, 0}, {0, 9}, {3, 4}})},
        {"RotateDirectionDart", R"("DartCount": 4)", Towards({{0, 1}, {-1, 0}, {0, -1}, {1, 0}})},
        {"RotateDirectionDart",
         R"("DartCount": 2, "DartRepeatCount": 1, "DartRotateAxisAngle": 45,
            "DartRotateAxisDirection": true)",
         Towards({{0, 1}, {s, s}, {0, 1}, {s, s}})},
        {"SymmetryDirectionDart", R"("DartCount": 5, "DartSymAxisCount": 2)",
         Towards({{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {0, 1}})},
        {"SymmetryDirectionDart",
         R"("DartCount": 3, "DartSymAxisCount": 1, "DartSymAxisOffsetAngle": 45)",
         Towards({{s, s}, {-s, -s}, {s, s}})},
        {"SymmetryDirectionDart", R"("DartCount": 3, "IsDartSymForward": true)",
         Towards({{1, 0}, {-1, 0}, {1, 0}})},
        {"SurroundDart",
         R"("DartCount": 4, "DartSurroundRadius": 2)",
         {{{0, 0, 2}, {0, 0, 3}},
          {{2, 0, 0}, {3, 0, 0}},
          {{0, 0, -2}, {0, 0, -3}},
          {{-2, 0, 0}, {-3, 0, 0}}}},
    };
    for (const auto& [kind, fields, expected] : cases) {
        Cast(kind, fields);
        EXPECT_EQ(Shots, expected) << kind << " with " << fields;
    }

    Cast("SurroundDart", R"("DartCount": 7)");
    // 360 / 7 is 51.4286, so the step must not be rounded to whole degrees.
    EXPECT_NEAR(Vector3::Angle(Shots.at(0).To, Shots.at(1).To), 51.4286f, 0.01f);
}

// A second generator with the same seed predicts the shots. It must draw in the same order as the
// casts do, since one draw too many or too few on either side shifts all that follow.
TEST_F(LongFireTest, TheRandomKindsAimWhereTheGeneratorSays) {
    const std::vector<Vector3> wolves = {{3, 0, 4}, {-6, 0, 0}, {0, 0, 9}};
    for (const Vector3 position : wolves) {
        Spawn("Wolf", 1, position);
    }
    constexpr int Seed = 5;
    Random random(Seed);
    const auto anyWolf = [&] { return RandomExtensions::Range(random, wolves); };
    const auto around = [&](float radius) {
        return RandomExtensions::Next(random, Vector3::Zero, radius, radius);
    };
    // Two shots per cast tell the kinds apart: some draw one point and use it for both, others
    // draw anew for each shot.
    const auto expect = [&](const char* kind, const char* fields, Vector3 first, Vector3 second) {
        Cast(kind, std::string(R"("DartCount": 2)") + fields);
        EXPECT_EQ(Shots, Towards({first.XZ(), second.XZ()})) << kind;
    };
    // Seeded after the wolves are spawned, so that spawning cannot use up numbers of this
    // sequence.
    LogicRandom::Init(Seed);

    // The first point is drawn in a statement of its own, because C++ does not fix the order in
    // which two draws among the arguments of one call would run.
    Vector3 point = anyWolf();
    expect("RandomTargetDart", "", point, point);
    point = around(1.0f);
    expect("RandomDirectionDart", "", point, point);
    point = RandomExtensions::Next(random, GetFight().HitBorder, 0.0f);
    expect("RandomPosDart", "", point, point);
    point = anyWolf();
    expect("RandomTargetPosDart", "", point, anyWolf());
    point = around(1.0f);
    // Only the start direction is drawn. The second of two darts is half a circle further on,
    // which is the opposite point.
    expect("RotateDirectionDart", R"(, "IsDartRotateAxisRandomStartDirection": true)", point,
           -point);
    point = around(0.1f);
    expect("FollowDart", "", point, around(0.1f));

    // Both generators must stand at the same place in the sequence, which shows that the casts
    // drew nothing beyond what was predicted.
    EXPECT_EQ(LogicRandom::Instance().Next(), random.Next());
}

// From the hero at (1, 0, 0) to the wolf at (4, 0, 4) it is 3 along x and 4 along z, so 5 in all.
// A path of 10 doubles that and ends at (7, 0, 8).
TEST_F(LongFireTest, TheDefineShiftsWhereADartStartsAndEnds) {
    Hero->GetNode().SetPosition({1, 0, 0});
    GetFight().SetCityWallActor(&Spawn("Hero", 0, {0, 0, -7}));
    Actor& wolf = SpawnWolf(4, 4);
    const Vector3 hero(1, 0, 0);
    const Vector3 feet(4, 0, 4);

    // DartStartOffset moves only the start, as the end is still measured from the hero. Aligning
    // in x starts the dart at the wolf's x of 4. A tracking dart ends at the wolf's hit point, 2
    // above its feet, unless the tracker is set to the node. DartHeight raises the start, here
    // from 2 to 3, while a fixed height puts both ends at 3.
    const struct {
        std::string Fields;
        Shot Expected;
    } cases[] = {
        {R"("DartStartPositionMode": "FirePoint")", {{1, 1, 0}, feet}},
        {R"("DartStartPositionMode": "FirePosition", "DartHeight": 1)", {{2, 3, 2}, feet}},
        {R"("DartStartPositionMode": "Wall")", {{0, 0, -7}, feet}},
        {R"("DartHeight": 3, "IsFixedDartHeight": true)", {{1, 3, 0}, {4, 3, 4}}},
        {R"("DartPathLength": 10, "DartStartOffset": {"z": 1})", {{1, 0, 1}, {7, 0, 8}}},
        {R"("DartPathLength": 10, "IsDartStartPositionAlignX": true)", {{4, 0, 0}, {4, 0, 10}}},
        {R"("IsDartTrackTarget": true, "IsDartStartPositionAlignX": true)", {{4, 0, 0}, {4, 2, 4}}},
        {R"("IsDartTrackTarget": true, "DartTrackerPositionMode": "Node")", {hero, feet}},
    };
    for (const auto& [fields, expected] : cases) {
        // The fire position is away from both actors, so a row that uses it by mistake starts in
        // the wrong place.
        Prepare(R"("ConcurrentDart")", fields).Fire(wolf, {2, 2, 2});
        EXPECT_THAT(Shots, ElementsAre(expected)) << fields;
    }

    // The number is drawn even though the shot stays the same, so the path length does not change
    // how far the random sequence moves on.
    EXPECT_EQ(CountDraws([&] { Cast("ConcurrentDart", R"("AimingDithering": 30)"); }), 1);
    EXPECT_THAT(Shots, ElementsAre(Shot{hero, feet})) << "no path length to stray along";
    Cast("ConcurrentDart", R"("AimingDithering": 30, "DartPathLength": 5)");
    // The angle is taken at the hero, where the shot starts. The lower bound tells a real turn
    // from rounding, and the upper one is the dithering in degrees.
    const float strayed = Vector3::Angle(Shots.at(0).To - hero, feet - hero);
    EXPECT_TRUE(strayed > 0.1f && strayed <= 30.0f) << strayed;

    Cast("ConcurrentDart", R"("DartAttachMode": "Target")");
    EXPECT_TRUE(wolf.HasAttachedDart() && !Hero->HasAttachedDart());
    // Preparing this cast ends the skill before along with its dart, which is why the wolf must be
    // free again.
    Cast("ConcurrentDart", R"("DartAttachMode": "Self")");
    EXPECT_TRUE(Hero->HasAttachedDart() && !wolf.HasAttachedDart());
}

TEST_F(LongFireTest, VolleysFollowTheirTimersAndFinishWithTheLastShot) {
    SpawnWolf(0, 5);
    SpawnWolf(0, 6);
    SpawnWolf(0, 7);
    // A frame is about 0.033 seconds, so the shot pause below lasts 2 frames and the volley pause
    // 10.
    const std::string twoVolleys = R"("DartCount": 2, "DartRepeatCount": 1, )";
    const std::string shotPause = R"("DartShotInterval": 0.066)";
    const std::string volleyPause = R"("DartRepeatInterval": 0.33)";

    // With a shot pause alone, the second volley opens in the frame of the first one's last shot:
    // 0, 2, then 2, 4. A volley pause counts from that last shot, so 2 + 10 = 12.
    // UseTargetCountForDart caps the total at the three wolves: two volleys of two stop at 3
    // shots, while one volley of two stays at 2. Pauses of 0.0005 act as none, and FollowDart
    // fires one volley despite its repeat count.
    const struct {
        std::string Kind;
        std::string Fields;
        std::vector<int> Frames;
    } cases[] = {
        {"ForwardDart", twoVolleys + shotPause, {0, 2, 2, 4}},
        {"RotateDirectionDart", twoVolleys + volleyPause, {0, 0, 10, 10}},
        {"SymmetryDirectionDart", twoVolleys + shotPause + "," + volleyPause, {0, 2, 12, 14}},
        {"RandomTargetPosDart", twoVolleys + R"("UseTargetCountForDart": true)", {0, 0, 0}},
        {"ForwardDart", twoVolleys + shotPause + R"(, "UseTargetCountForDart": true)", {0, 2, 2}},
        {"ForwardDart", R"("DartCount": 2, "UseTargetCountForDart": true)", {0, 0}},
        {"ForwardDart",
         twoVolleys + R"("DartShotInterval": 0.0005, "DartRepeatInterval": 0.0005)",
         {0, 0, 0, 0}},
        {"FollowDart", twoVolleys + shotPause, {0, 2}},
        {"FollowDart", R"("DartCount": 2, "DartShotInterval": 0.0005)", {0, 0}},
    };
    for (const auto& [kind, fields, frames] : cases) {
        SCOPED_TRACE(kind + " with " + fields);
        const Skill& skill = Cast(kind, fields);
        // Twenty frames outlast the longest row, which ends in frame 14, so a late shot or a
        // second finish would show.
        for (int frame = 0; frame < 20; ++frame) {
            // Asked before the step, so a skill whose shots all come at once must be ready again
            // in frame 0.
            EXPECT_EQ(skill.CanFire(), frame >= frames.back()) << "in frame " << frame;
            Step();
        }
        EXPECT_EQ(ShotFrames, frames);
        // Orders start at 1 and run on across volleys, so the last one equals the number of shots.
        EXPECT_EQ(Darts.back()->GetOrder(), std::ssize(frames));
        EXPECT_EQ(Finishes, 1);
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

// Fractions are cut off: 2.7 adds two shots and 1.9 adds one repeat. That makes two volleys of
// two, the second 2 frames after the first.
TEST_F(LongFireTest, TheOwnersAttributesAddShotsVolleysAngleAndPause) {
    Boost(CharacterType::DartCount, 2.7f);
    Boost(CharacterType::RepeatCount, 1.9f);
    Boost(CharacterType::DartShotAngle, 90.0f);
    Boost(CharacterType::RepeatInterval, 0.066f);

    Cast("ForwardDart");
    Step(5);
    EXPECT_EQ(Shots, Towards({{0, 1}, {1, 0}, {0, 1}, {1, 0}}));
    EXPECT_THAT(ShotFrames, ElementsAre(0, 0, 2, 2));

    // 3 from the define and 2 from the attribute make 5, which MaxDartCount holds at 4. The
    // boosted repeat waits for its pause and is not counted, as no step follows.
    Cast("SurroundDart", R"("DartCount": 3, "MaxDartCount": 4)");
    EXPECT_THAT(Shots, SizeIs(4));
}

TEST_F(LongFireTest, CountsPastTheIntRangeStopAtTheMostOfAFire) {
    SpawnWolf(0, 5);
    // The most shots in each of the most volleys, paced by the shot timer.
    Cast("ForwardDart",
         Format(R"("DartCount": {0}, "DartRepeatCount": {1}, "DartShotInterval": 0.033)",
                MostDartsPerVolley, MostDartRepeats));
    Step(3);
    EXPECT_THAT(ShotFrames, ElementsAre(0, 1, 2, 3));

    const std::string pacedVolleys = R"("DartRepeatInterval": 0.066, )";
    // 1e10 does not fit in a 32-bit int, and C++ leaves the conversion of such a float undefined,
    // so the count has to be limited while it is still a float.
    Boost(CharacterType::RepeatCount, 1e10f);
    Cast("ForwardDart", pacedVolleys + R"("DartCount": 1)");
    Step(4);
    EXPECT_THAT(ShotFrames, ElementsAre(0, 2, 4));
    EXPECT_EQ(Finishes, 0);

    // Without a pause every volley comes in the one call.
    Cast("ForwardDart", R"("DartCount": 1)");
    // One more than the repeats, because the first volley is not a repeat.
    EXPECT_THAT(Shots, SizeIs(MostDartRepeats + 1));
    EXPECT_EQ(Finishes, 1);

    Boost(CharacterType::DartCount, 1e10f);
    // The repeat boost is still active, so the volley pause is needed to see the first volley
    // alone.
    Cast("ForwardDart", pacedVolleys + R"("MaxDartCount": 3)");
    EXPECT_THAT(Shots, SizeIs(3));
}

TEST_F(LongFireTest, AVolleyMakesNoMoreThanTheMostDartsWhateverTheEffectsAdd) {
    SpawnWolf(0, 5);
    // Each count is within its bound at load; together they ask for three times the most.
    Boost(CharacterType::DartCount, MostDartsPerVolley);
    // A second effect of the same type adds to the first instead of replacing it.
    Boost(CharacterType::DartCount, MostDartsPerVolley);
    const std::string mostDarts = Format(R"("DartCount": {0})", MostDartsPerVolley);
    for (const char* kind : {"ForwardDart", "SurroundDart", "FollowDart"}) {
        Cast(kind, mostDarts);
        EXPECT_THAT(Shots, SizeIs(MostDartsPerVolley)) << kind;
    }
    Boost(CharacterType::DartCount, 1e10f);
    Cast("SymmetryDirectionDart", mostDarts);
    EXPECT_THAT(Shots, SizeIs(MostDartsPerVolley));
}

// All three wolves are 5 away. Sorting by x puts 0 before 3 and 5, so the wolf spawned last leads
// the list and wins the tie.
TEST_F(LongFireTest, OfTargetsAtTheSameDistanceTheFirstInTheListIsTheNearest) {
    SpawnWolf(3, 4);
    SpawnWolf(5, 0);
    SpawnWolf(0, -5);
    Cast("NearestTargetDart", R"("DartCount": 1, "IsSortTargetX": true)");
    EXPECT_EQ(Shots, Towards({{0, -5}}));
}

// The nearest kind settles its aim when the volley starts, so the second shot still goes to (0, 5)
// after the wolf has moved. The forward kind reads the hero's facing at each shot and turns left
// with it.
TEST_F(LongFireTest, OnlyTheForwardKindFollowsAChangeDuringAVolley) {
    const std::string paced = R"("DartCount": 2, "DartShotInterval": 0.066)";
    Actor& wolf = SpawnWolf(0, 5);
    Cast("NearestTargetDart", paced);
    wolf.GetNode().SetPosition({5, 0, 0});
    Step(2);
    EXPECT_EQ(Shots, Towards({{0, 5}, {0, 5}}));

    Cast("ForwardDart", paced);
    Hero->GetNode().SetDirection(Vector3::Left);
    Step(2);
    EXPECT_EQ(Shots, Towards({{0, 1}, {-1, 0}}));
}

TEST_F(LongFireTest, WithoutTargetsItShootsBesideTheLastOneOfTheSameCast) {
    Actor& ogre = Spawn("Ogre", 1, {0, 0, 10});
    Cast("RandomTargetPosDart", R"("DartCount": 1, "DartRepeatCount": 1,
        "DartRepeatInterval": 0.066, "AgainLookForOnDartRepeat": true)");
    // The first volley went off within the cast, so the ogre's place is already known. The search
    // two frames later finds nobody.
    ogre.Destroy();
    EXPECT_EQ(CountDraws([&] { Step(2); }), 3);
    // The second shot lands 4 units from where the ogre stood. Its direction is random, so only
    // the distance can be checked.
    EXPECT_NEAR(Vector3::Distance(Shots.at(1).To, {0, 0, 10}), 4.0f, 1e-4f);

    // Away from the origin, a shot to the origin can be told from one to the hero's own place. A
    // new cast remembers no target of the old one and falls back to the zero position.
    Hero->GetNode().SetPosition({5, 0, 5});
    EXPECT_EQ(CountDraws([&] { Cast("RandomTargetPosDart", R"("DartCount": 1)"); }), 1);
    EXPECT_THAT(Shots, ElementsAre(Shot{{5, 0, 5}, Vector3::Zero}));
}

TEST_F(LongFireTest, EveryKindButTheAttractingOneAttacksWhatItsDartsHit) {
    Vector3 hitPoint;
    On(Hero->OnSkillAttack, [&](Actor&, Skill&, Actor&, Vector3 point) { hitPoint = point; });
    // Walking the enum itself means that a kind added to it is checked here too.
    for (const EnumInfo::Member& member : DescribeEnum(SkillLongFireType{}).GetMembers()) {
        const std::string kind(member.Name);
        SCOPED_TRACE(kind);
        Actor& wolf = SpawnWolf(0, 5);
        // Reset for each kind, so that a point left by the kind before cannot pass for this one's.
        hitPoint = Vector3::Zero;
        Cast(kind, R"("DartCount": 1, "DartFixedDirection": {"z": 1})");
        Step();

        // Kinds whose names do not end in Dart add no dart and attack without the help of Hit. The
        // assertion ends the test before a wrong count could mislead the code below.
        ASSERT_EQ(Darts.size(), kind.ends_with("Dart") ? 1U : 0U);
        if (!Darts.empty()) {
            Hit(0, wolf);
            Darts[0]->Destroy();
        }
        Step();

        const bool attacks = kind != "AttractToSelfDart";
        // A normal skill without other fields deals the hero's AttackForce of 7.
        EXPECT_EQ(BloodOf(wolf), attacks ? FullBlood - 7.0f : FullBlood);
        if (attacks) {
            EXPECT_EQ(hitPoint, Darts.empty() ? wolf.GetHitPoint() : Vector3::One);
        }
        EXPECT_EQ(Finishes, kind == "SequenceDart" ? 2 : 1);
        // Checked while the wolf still lives, as it did when the baseline was counted.
        EXPECT_TRUE(IsAllReturned());
        wolf.Destroy();
    }
}

TEST_F(LongFireTest, EveryKindFinishesOnceWhetherItsDartsMissOrCannotBeMade) {
    SpawnWolf(0, 5);
    SpawnWolf(0, 6);
    // In turn: darts that can be made, an unknown dart fired at once and with a pause, a cast with
    // neither shots nor range, and one without shots that has repeats.
    const std::string variants[] = {
        R"("DartCount": 2)",
        R"("DartCount": 2, "Dart": "Unknown")",
        R"("DartCount": 2, "Dart": "Unknown", "DartShotInterval": 0.066)",
        R"("DartCount": 0, "FireRange": 0)",
        R"("DartCount": 0, "DartRepeatCount": 2, "UseTargetCountForDart": true)",
    };
    const int firstInvalidType = 18;
    // The end is included, so a type number past the named kinds must finish as well. 19 types, 5
    // variants and 2 ways of waiting make 190 casts.
    for (int type = 0; type <= firstInvalidType; ++type) {
        for (const std::string& variant : variants) {
            for (const std::string waits : {"false", "true"}) {
                const std::string fields = variant + R"(, "DisabledDamage": true,
                    "IsWaitForAllDartsFinish": )" +
                                           waits;
                SCOPED_TRACE(std::to_string(type) + " with " + fields);
                // Cast would put quotes round the number and demand success, so the skill is
                // prepared and fired separately.
                Skill& skill = Prepare(std::to_string(type), fields);
                skill.Fire();
                // Two steps cover the pause of 0.066, so the second shot has been made or has
                // failed by now.
                Step(2);
                for (Dart* dart : Darts) {
                    // Asked before this dart is destroyed, so at least one dart is still out each
                    // time.
                    EXPECT_TRUE(waits == "false" || !skill.CanFire());
                    dart->Destroy();
                }
                Step();

                EXPECT_EQ(Finishes, 1);
                EXPECT_TRUE(skill.CanFire());
                EXPECT_TRUE(IsAllReturned());
            }
        }
    }
}

TEST_F(LongFireTest, ConcurrentDartsHoldTheSkillUntilTheLastOneEnds) {
    SpawnWolf(0, 5);
    SpawnWolf(0, 6);
    const Skill& skill = Cast("ConcurrentDart");

    // The cast does not set IsWaitForAllDartsFinish, yet this kind waits for its darts. Ending the
    // second one first shows that the one remaining is what counts, whatever the order.
    Darts.at(1)->Destroy();
    EXPECT_FALSE(skill.CanFire());
    Darts.at(0)->Destroy();
    EXPECT_TRUE(skill.CanFire());
}

TEST_F(LongFireTest, AChainRunsFromHitPointToTarget) {
    // This dart flies and hits by itself, unlike Bolt. The chain needs that, because each further
    // shot starts from a hit.
    AddDefines<DartDefine>(R"({"Spark": {"EntityType": "AppCore.Darts.ForwardDart",
                                         "MotionMode": "Line", "Speed": 30}})");
    Actor* const pack[] = {&SpawnWolf(0, 5), &SpawnWolf(4, 5), &SpawnWolf(4, 9)};

    Cast("SequenceDart",
         R"("Dart": "Spark", "IsDartTrackTarget": true, "IsWaitForAllDartsFinish": true)");
    // The legs are about 5.4, 4 and 4 units. At 30 units a second a dart covers about 1 unit per
    // frame, so 30 steps are twice what the chain takes.
    Step(30);

    EXPECT_EQ(Shots,
              (ShotList{{{0, 0, 0}, {0, 2, 5}}, {{0, 2, 5}, {4, 2, 5}}, {{4, 2, 5}, {4, 2, 9}}}));
    for (const Actor* wolf : pack) {
        EXPECT_EQ(BloodOf(*wolf), FullBlood - 7.0f);
    }
    EXPECT_EQ(Finishes, 1);
    EXPECT_TRUE(IsAllReturned());
}

TEST_F(LongFireTest, LinksGoToEachTargetOrThroughThemAll) {
    AddDefines<LinkDefine, Link>(R"({"Arc": {}})");
    SpawnWolf(0, 5);
    SpawnWolf(0, 6);
    std::vector<std::vector<float>> links;
    On(Hero->OnLinkAdded, [&](Actor&, Link& link) {
        EXPECT_TRUE(link.IsIncludedSelf());
        links.emplace_back();
        // The hero counts as included but is not among the trackers. The lists therefore hold
        // target depths alone: two links of one target, then one link through both.
        for (TargetTracker* tracker : link.GetTrackers()) {
            links.back().push_back(tracker->GetPosition().Z);
        }
    });

    Cast("ConcurrentLink", R"("Link": "Arc")");
    Cast("SequenceLink", R"("Link": "Arc")");

    EXPECT_THAT(links, ElementsAre(ElementsAre(5), ElementsAre(6), ElementsAre(5, 6)));
}

TEST_F(LongFireTest, AttractionTakesFiftyTargetsAFrameAndSkipsThoseGoneOrCarried) {
    std::vector<Actor*> pack;
    for (int i = 0; i < 120; ++i) {
        pack.push_back(&SpawnWolf(0, 2.0f + 0.1f * static_cast<float>(i)));
    }
    Skill& skill = Cast("AttractToSelfDart");
    pack[60]->Destroy();
    // This call adds a dart too, so Shots must be cleared after it and before the counting starts.
    skill.AddDartWithFixedTarget("Bolt", Vector3::Zero, Vector3::One, 1)->AttachActor(*pack[61]);
    Shots.clear();

    // Skipped wolves still use up places in their batch of 50: 50 darts, then 50 - 2 = 48, then
    // the last 20, which gives running totals of 50, 98 and 118.
    for (const std::size_t dartCount : {50U, 98U, 118U}) {
        EXPECT_EQ(Finishes, 0);
        Step();
        EXPECT_EQ(Shots.size(), dartCount);
    }
    // The finish comes one frame after the last batch and not together with it.
    Step();
    EXPECT_EQ(Finishes, 1);
    EXPECT_EQ(Shots[0], (Shot{{0, 0, 2}, Hero->GetHitPoint()}));
    EXPECT_TRUE(pack.back()->HasAttachedDart());
}

TEST_F(LongFireTest, AnExcludedActorIsNeitherHitNorFoundByARenewedSearch) {
    Actor& spared = SpawnWolf(0, 5);
    SpawnWolf(0, 9);
    // Without a pause both volleys come within Fire. The second one searches again, and both must
    // pass over the nearer wolf at 5 for the one at 9.
    Prepare(R"("NearestTargetDart")",
            R"("DartCount": 1, "DartRepeatCount": 1, "AgainLookForOnDartRepeat": true)")
        .Fire(Vector3::Zero, &spared);

    // A dart may still touch the excluded actor on its way, and must do no damage then.
    Hit(0, spared);

    EXPECT_EQ(Shots, Towards({{0, 9}, {0, 9}}));
    EXPECT_EQ(BloodOf(spared), FullBlood);
}

TEST_F(LongFireTest, DartsEndWithTheSkillOrFlyOnHarmless) {
    Actor& wolf = SpawnWolf(0, 5);
    Skill& holding = Cast("ForwardDart", R"("DartCount": 1)");
    // Firing twice shows that Destroy also ends the darts of an earlier fire.
    holding.Fire();
    holding.Destroy();
    EXPECT_THAT(Darts, SizeIs(2));
    EXPECT_TRUE(Hero->GetDarts().IsEmpty());

    // This dart outlives its skill: it goes on counting hits, but no damage follows from them.
    Cast("ForwardDart", R"("DartCount": 1, "DisableHoldDart": true)").Destroy();
    Hit(0, wolf);
    EXPECT_EQ(Darts[0]->GetHitTimes(), 1);
    EXPECT_EQ(BloodOf(wolf), FullBlood);
}

TEST_F(LongFireTest, APostedDestroyMissesTheEmittersNextLife) {
    // The empty cast is over at once, and the next one may take its emitter from the pool. The
    // three shots are due in frames 0, 2 and 4, so an end left over from the first cast would
    // leave fewer darts.
    Cast("ForwardDart", R"("DartCount": 0)");
    Cast("ForwardDart", R"("DartCount": 3, "DartShotInterval": 0.066)");

    Step(4);

    EXPECT_EQ(Hero->GetDarts().GetCount(), 3);
}

TEST_F(LongFireTest, EveryKindStopsWhenItsFirstShotOrHitDestroysTheSkill) {
    SpawnWolf(0, 5);
    SpawnWolf(0, 6);
    Skill* skill = nullptr;
    int calls = 0;
    // Accepts whatever arguments an event passes, so one handler covers kinds that add darts and
    // kinds that attack directly.
    const auto destroySkill = [&](auto&&...) {
        ++calls;
        skill->Destroy();
    };
    On(Hero->OnDartAdded, destroySkill);
    On(Hero->OnSkillAttack, destroySkill);

    for (const EnumInfo::Member& kind : DescribeEnum(SkillLongFireType{}).GetMembers()) {
        for (const std::string pause : {"0", "0.066"}) {
            calls = 0;
            // Assigned before Fire, because the handler needs the pointer during that call.
            skill =
                &Prepare(std::to_string(kind.Value),
                         R"("DartCount": 2, "DartRepeatCount": 1, "DartShotInterval": )" + pause);
            skill->Fire();
            // Three steps outlast the pause of 2 frames, so a timer left running would show as a
            // second call. A skill destroyed in mid-cast must not report a finish either.
            Step(3);
            EXPECT_EQ(calls, 1) << kind.Name;
            EXPECT_EQ(Finishes, 0) << kind.Name;
        }
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

} // namespace
} // namespace Wallkeep::AppCore
