/*
 * Steps a `ClipPlayer` through looping, ending and cross-fading clips by way of the frame loop.
 * Steps are eighths of a second, which floats hold exactly, so times and weights are compared for
 * equality.
 */
#include "platform/engine/clip_player.h"

#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_object.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::Engine {
namespace {

struct ClipPlayerTest : ProcessTest {
    ClipPlayerTest() { Player.Clips = {{"Idle", 0.25f, true}, {"Hit", 0.5f}}; }

    static void Step(int eighths) {
        for (int i = 0; i < eighths; ++i) {
            FrameLoop::Instance().Step(0.125f);
        }
    }

    ClipPlayer& Player = SceneObject::Create("Model").AddComponent<ClipPlayer>();
};

TEST_F(ClipPlayerTest, ALoopWrapsAndAnyOtherClipEnds) {
    Player.DefaultClip = "Idle";
    Player.Play();
    Player.Play("Unknown");
    // The unknown name has not disturbed "Idle": 0.375 s in a loop of 0.25 s leaves 0.125.
    Step(3);
    EXPECT_EQ(Player.FindClip("Idle")->GetTime(), 0.125f);

    Player.FindClip("Hit")->Speed = 2;
    Player.Play("Hit");
    EXPECT_FALSE(Player.IsPlaying("Idle"));
    Step(1);
    // Playing a running clip again does not rewind it: it stays at 0.125 * 2 = 0.25, and the next
    // step brings it to its end at 0.5.
    Player.Play("Hit");
    EXPECT_EQ(Player.FindClip("Hit")->GetTime(), 0.25f);
    Step(1);
    EXPECT_FALSE(Player.IsPlaying("Hit"));
}

TEST_F(ClipPlayerTest, ACrossFadeMovesTheWeightOver) {
    Player.Play("Idle");
    Player.CrossFade("Hit", 0.25f);
    Step(1);
    EXPECT_EQ(Player.FindClip("Idle")->GetWeight(), 0.5f);
    EXPECT_EQ(Player.FindClip("Hit")->GetWeight(), 0.5f);
    Step(1);
    EXPECT_FALSE(Player.IsPlaying("Idle"));
    // "Hit" is only halfway through here, so it is the deactivation that stops it.
    Player.GetSceneObject().SetActive(false);
    EXPECT_FALSE(Player.IsPlaying("Hit"));
}

} // namespace
} // namespace Wallkeep::Engine
