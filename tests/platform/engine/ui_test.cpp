/*
 * Covers controls, the screen, messages by name and sounds, on components added to one panel
 * object. Controls report through events that the tests collect in a list, while messages that go
 * wrong show up as lines in the engine's log. Switching the panel off is how the tests check what
 * happens to a component on an inactive object.
 */
#include "platform/engine/ui.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/exception.h"
#include "platform/engine/audio_source.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/messages.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct InterfaceTest : ProcessTest {
    SceneObject& Panel = SceneObject::Create("Panel");
};

TEST_F(InterfaceTest, OnlyAVisibleAndInteractableControlTakesAClick) {
    std::vector<std::string> heard;
    auto& button = Panel.AddComponent<Button>();
    auto& toggle = Panel.AddComponent<Toggle>();
    button.OnClick += [&] { heard.push_back("click"); };
    toggle.OnValueChanged += [&](bool on) { heard.push_back(on ? "on" : "off"); };

    button.Click();
    toggle.Click();
    // The toggle is on already, so setting the same value raises no event.
    toggle.SetOn(true);
    toggle.IsInteractable = false;
    toggle.Click();
    Panel.SetActive(false);
    button.Click();
    // Code may still change a toggle that the user cannot click, even on an inactive panel, and
    // listeners hear of it.
    toggle.SetOn(false);
    EXPECT_THAT(heard, ElementsAre("click", "on", "off"));
}

TEST_F(InterfaceTest, ASliderStaysInItsRange) {
    auto& slider = Panel.AddComponent<Slider>();
    for (const auto& [given, shown] :
         {std::pair(0.5f, 0.5f), {7.0f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}}) {
        // A NaN fails every comparison, so a plain clamp would let it through; the slider has to
        // show 0 instead.
        slider.SetValue(given);
        EXPECT_EQ(slider.GetValue(), shown);
    }
}

TEST_F(InterfaceTest, TurningTheScreenSwapsItsSides) {
    Screen& screen = Screen::Instance();
    screen.SetSize(1080, 2400);
    screen.SetOrientation(ScreenOrientation::LandscapeLeft);
    // From one landscape to the other the sides must not be swapped again, or the width would fall
    // back to 1080.
    screen.SetOrientation(ScreenOrientation::LandscapeRight);
    EXPECT_EQ(screen.GetWidth(), 2400);
    screen.SetOrientation(ScreenOrientation::Portrait);
    EXPECT_EQ(screen.GetWidth(), 1080);
    EXPECT_THROW(screen.SetSize(0, 1), ArgumentOutOfRangeException);
}

TEST_F(InterfaceTest, AMessageReachesTheNamedObjectAlone) {
    struct Receiver final : Component, IMessageReceiver {
        bool ReceiveMessage(std::string_view method, const std::string& argument) override {
            if (method == "Fail") {
                throw Exception("failed");
            }
            Heard += argument;
            // The result says whether the method is known. False makes "Other" end up in the log
            // as undelivered.
            return method == "Hear";
        }

        std::string Heard;
    };
    EngineLogRecorder log;
    auto& named = Panel.AddComponent<Receiver>();
    auto& child = SceneObject::Create("Child", &Panel.GetTransform()).AddComponent<Receiver>();
    SendMessage("Panel", "Hear", "hello");
    EXPECT_EQ(named.Heard, "hello");
    // The child sits below the addressed object and has a receiver too, but a message does not
    // travel down.
    EXPECT_EQ(child.Heard, "");

    SendMessage("Panel", "Fail", "");
    SendMessage("Panel", "Other", "");
    SendMessage("Nobody", "Hear", "");
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("failed"), HasSubstr("Other to 'Panel'"),
                                        HasSubstr("Hear to 'Nobody'")));
}

TEST_F(InterfaceTest, ASoundRunsOnRealTimeToItsEndOrLoops) {
    AudioClip clip("Hit", 1.0f);
    auto& once = Panel.AddComponent<AudioSource>();
    auto& looping = Panel.AddComponent<AudioSource>();
    looping.IsLooping = true;
    for (AudioSource* source : {&once, &looping}) {
        source->Clip = &clip;
        source->Play();
    }
    FrameLoop::Instance().SetTimeScale(0.0f);
    FrameLoop::Instance().Step(1.25f);
    EXPECT_FALSE(once.IsPlaying());
    // With game time stopped, 1.25 real seconds pass: the clip of 1 second is over once and the
    // loop is 0.25 into its second round.
    EXPECT_EQ(looping.GetTime(), 0.25f);
    Panel.SetActive(false);
    EXPECT_FALSE(looping.IsPlaying());
}

} // namespace
} // namespace Wallkeep::Engine
