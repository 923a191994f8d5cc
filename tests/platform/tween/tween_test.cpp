/*
 * Checks the easing curves and the life of a tween: its steps, loops, completion, killing,
 * sequences and shakes. The tests start tweens on a scene object and drive the frame loop by hand,
 * so time passes only in the steps they ask for. A tween reports through the fixture's value and
 * completion counter, or moves the target's transform. Many durations and steps are binary
 * fractions, which lets results be compared exactly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "base/exception.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "platform/tween/tweens.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct TweenTest : ProcessTest {
    static void Step(float seconds) { FrameLoop::Instance().Step(seconds); }

    // Runs Value linearly from 0 to 8, so a quarter of the duration reads 2. Value starts at -1,
    // outside that range, which tells a tween that never wrote from one that wrote its start.
    Tween Count(float seconds) {
        return Tweens::Float(Target, 0.0f, 8.0f, seconds, [this](float value) { Value = value; })
            .SetEase(Ease::Linear)
            .OnComplete([this] { ++Completions; });
    }

    std::vector<Vector3> RecordShake(std::uint32_t seed, const Shake& shake) {
        Tweens::Seed(seed);
        std::vector<Vector3> positions;
        // The position is read after the step, so the last entry is the one left by the step that
        // ended the shake. Steps of 1/64 add up to exactly 1, which gives 64 entries.
        for (const Tween tween = Tweens::ShakePosition(Target, 1.0f, shake); tween.IsActive();) {
            Step(1.0f / 64);
            positions.push_back(Target.GetLocalPosition());
        }
        return positions;
    }

    Transform& Target = SceneObject::Create("Target").GetTransform();
    float Value = -1.0f;
    int Completions = 0;
};

TEST(Ease, FollowsThePublishedCurves) {
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::Linear, 0.25f},       {Ease::InQuad, 0.0625f},       {Ease::OutQuad, 0.4375f},
        {Ease::InCubic, 0.015625f},  {Ease::OutCubic, 0.578125f},   {Ease::InExpo, 0.005524f},
        {Ease::OutExpo, 0.823223f},  {Ease::InElastic, -0.005524f}, {Ease::OutElastic, 0.911612f},
        {Ease::InBack, -0.0641366f}, {Ease::OutBack, 0.81741f}};
    for (const auto& [ease, expected] : atAQuarter) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(Evaluate(ease, 0.25f), expected, 1e-5f);
        EXPECT_EQ(Evaluate(ease, 0.0f), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1.0f), 1.0f);
    }
}

TEST_F(TweenTest, AYoyoGoesThereAndBackOnGameTime) {
    FrameLoop::Instance().SetTimeScale(0.5f);
    const Tween tween = Count(1.0f).SetLoops(2, LoopType::Yoyo);
    std::vector<float> values;
    while (tween.IsActive()) {
        // At half speed a step of 1.5 s is 0.75 s of game time. The totals 0.75, 1.5 and 2.25 give
        // 6 on the way there, 4 halfway back, and 0 once both loops are over.
        Step(1.5f);
        values.push_back(Value);
    }
    EXPECT_THAT(values, ElementsAre(6.0f, 4.0f, 0.0f));
    EXPECT_EQ(Completions, 1);
}

TEST_F(TweenTest, CompleteJumpsToTheEndOnceAndKillStaysPut) {
    const Tween completed = Count(1.0f);
    completed.Complete();
    completed.Complete();
    EXPECT_EQ(Value, 8.0f);

    const Tween killed = Count(1.0f);
    Step(0.25f);
    killed.Kill();
    // A killed tween ignores Complete: Value stays at the 2 reached after 0.25 s, and the one
    // completion counted is that of the first tween.
    killed.Complete();
    Step(1.0f);
    EXPECT_EQ(Value, 2.0f);
    EXPECT_EQ(Completions, 1);
}

TEST_F(TweenTest, ADurationThatIsNotPositiveEndsAtTheFirstStep) {
    for (const float seconds : {0.0f, -1.0f, std::nanf("")}) {
        Count(seconds);
    }
    // Even a step of no length ends them, so a NaN duration cannot leave a tween running forever.
    Step(0.0f);
    EXPECT_EQ(Value, 8.0f);
    EXPECT_EQ(Completions, 3);
}

TEST_F(TweenTest, ACompletionMayCompleteStartAndThrow) {
    EngineLogRecorder log;
    Tween later;
    Tweens::Scale(Target, Vector3::Zero, 0.5f).OnComplete([&] {
        later.Complete();
        // Starting many tweens from inside a completion must not upset the update that is calling
        // it. They take no time, yet all 20 are still active afterwards, as they first advance in
        // the next step.
        for (int i = 0; i < 20; ++i) {
            Tweens::Move(Target, Vector3::Up, 0.0f);
        }
        throw Exception("no");
    });
    later = Count(10.0f);
    Step(1.0f);
    EXPECT_EQ(Value, 8.0f);
    EXPECT_EQ(Completions, 1);
    EXPECT_EQ(Tweens::GetActiveCount(), 20u);
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("no")));
}

TEST_F(TweenTest, DiesWithItsTargetAndTakesItsSequenceAlong) {
    Transform& other = SceneObject::Create("Other").GetTransform();
    const Tween alone = Count(1.0f);
    Tweens::Sequence({{Tweens::Move(other, Vector3::Up, 1.0f)}, {Count(1.0f)}});
    // A sequence counts as one tween, whatever number it holds.
    EXPECT_EQ(Tweens::GetActiveCount(), 2u);
    Destroy(Target.GetSceneObject());
    EXPECT_EQ(Tweens::GetActiveCount(), 0u);
    Step(5.0f);
    alone.Complete();
    EXPECT_EQ(Value, -1.0f);
    EXPECT_EQ(Completions, 0);
}

TEST_F(TweenTest, AStageStartsFromWhatTheStageBeforeLeft) {
    const auto fall = [&] {
        Target.ResetLocal();
        return Tweens::Sequence(
            {{Tweens::Scale(Target, Vector3::One * 3.0f, 0.5f).SetEase(Ease::Linear), Count(1.0f)},
             {Tweens::ShakeScale(Target, 0.3f, {})}});
    };
    const Tween played = fall();
    Step(0.25f);
    EXPECT_EQ(Target.GetLocalScale(), Vector3::One * 2.0f);
    EXPECT_EQ(Value, 2.0f);
    // The first stage lasts as long as its longer tween, 1 s. At 1.05 s the shake is therefore
    // 0.05 s old and has moved the scale off 3, the value it comes back to after 1.3 s.
    Step(0.8f);
    EXPECT_EQ(Completions, 1);
    EXPECT_NE(Target.GetLocalScale(), Vector3::One * 3.0f);
    Step(0.3f);
    EXPECT_FALSE(played.IsActive());
    EXPECT_EQ(Target.GetLocalScale(), Vector3::One * 3.0f);

    fall().Complete();
    EXPECT_EQ(Target.GetLocalScale(), Vector3::One * 3.0f);
    EXPECT_EQ(Completions, 2);
}

TEST_F(TweenTest, AShakeRepeatsWithItsSeedFadesAndComesToRest) {
    const Vector3 rest(0.25f, 5.0f, 0.0f);
    Target.SetLocalPosition(rest);
    const Shake shake{.Strength = {2.0f, 2.0f, 0.0f}, .Oscillations = 20};
    const auto positions = RecordShake(7, shake);
    EXPECT_EQ(positions.back(), rest);
    EXPECT_EQ(RecordShake(7, shake), positions);
    EXPECT_NE(RecordShake(8, shake), positions);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(positions[i].Z, 0.0f);
        // Entry 48 belongs to 49/64 s, so the tighter limit holds for the last quarter, when the
        // shake has faded.
        EXPECT_LE(Vector3::Distance(positions[i], rest), i < 48 ? 2.0f : 0.7f);
    }

    const auto snapped = RecordShake(7, {.Strength = Vector3::One * 0.2f, .Snaps = true});
    // Offsets of at most 0.2 keep X between 0.05 and 0.45 and Y between 4.8 and 5.2, so whole
    // numbers give 0 and 5. The end is the unrounded rest position.
    EXPECT_EQ(snapped[10], Vector3(0.0f, 5.0f, 0.0f));
    EXPECT_EQ(snapped.back(), rest);
}

} // namespace
} // namespace Wallkeep::Engine
