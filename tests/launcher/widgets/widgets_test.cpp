/*
 * Builds small scenes from inline JSON, moves the frame loop by hand and reads the effect off the
 * engine's own components. Time advances only by the steps, so exact times and colours can be
 * expected. What is checked before the first step is work done while the scene is instantiated;
 * what needs a component's start comes after it. The sound tests add clips of one second, a volume
 * and a scene with two sources.
 */
#include <gmock/gmock.h>

#include "app_client/client_app.h"
#include "async_ui/ui_view_context_manager.h"
#include "base/json.h"
#include "base/type_registry.h"
#include "launcher/common/i18n.h"
#include "launcher/live/custom_config.h"
#include "launcher/live/live_controller.h"
#include "launcher/register_types.h"
#include "launcher/widgets/active_scene_object_helper.h"
#include "launcher/widgets/flicker_color.h"
#include "launcher/widgets/fx_sound.h"
#include "launcher/widgets/rect_transform_extensions.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/ui.h"
#include "tests/support/app_client/inline_resource_loader.h"
#include "tests/support/common/common_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::GameMain {
namespace {

using Engine::SceneObject;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct WidgetTest : CommonTest {
    WidgetTest() {
        // The scenes name their components by text, so this has to come before the first Place().
        GameMain::RegisterTypes(TypeRegistry::Instance());
        AppClient::ClientApp::SetApplication(&App);
    }

    static SceneObject& Place(std::string_view json) {
        return Engine::SceneTemplate::Instantiate(Engine::SceneTemplate::Load(Json::Parse(json)));
    }

    static SceneObject& Child(SceneObject& root, std::string_view path) {
        return Require(root.GetTransform().Find(path), path).GetSceneObject();
    }

    /// The names of the children whose own switch is on.
    static std::string ListActive(SceneObject& root) {
        std::string names;
        for (const Engine::Transform* child : root.GetTransform().GetChildren()) {
            names += child->GetSceneObject().IsActive() ? child->GetSceneObject().GetName() : "";
        }
        return names;
    }

    static void Step(float seconds = 0.0f) { Engine::FrameLoop::Instance().Step(seconds); }

    InlineResourceLoader& Loader = InlineResourceLoader::Install();
    AppClient::IApp App;
    EngineLogRecorder EngineLog;
};

TEST_F(WidgetTest, AWrappedTimerFollowsItsComponentAndEndsWithTheApplication) {
    SceneObject& object = Place(R"({"Active": false, "Components": [
        {"Type": "GameMain.TimerWrapper", "m_TimerInterval": 500, "m_bAutoRun": false,
         "m_OnlyActiveWhenEnable": true}]})");
    int ticks = 0;
    object.GetComponent<TimerWrapper>()->OnTick += [&](ITimer&) { ++ticks; };
    // The cases share one counter and run in order: half a second is one interval, and the one
    // spent inactive adds no tick.
    for (const auto& [active, expected] : {std::pair(true, 1), {false, 1}, {true, 2}}) {
        object.SetActive(active);
        Step(0.5f);
        EXPECT_EQ(ticks, expected);
    }
    // The object is still active, so the missing tick comes from the application's exit alone.
    App.OnBeforeExit(App);
    Step(0.5f);
    EXPECT_EQ(ticks, 2);
    Destroy(object);
    EXPECT_THAT(EngineLog.Take(), IsEmpty());
}

TEST_F(WidgetTest, AFlickerAlternatesIsNotRestartedAndEndsRestored) {
    SceneObject& object = Place(R"({"Components": [
        {"Type": "GameMain.TimerWrapper", "m_TimerInterval": 500, "m_bAutoRun": false},
        {"Type": "GameMain.FlickerColor", "m_timerWrapper": "", "m_FlickerCount": 3,
         "m_FlickerColor": {"r": 1, "g": 0, "b": 0, "a": 1}}],
        "Children": [{"Components": [{"Type": "Engine.MeshRenderer",
                                      "Material": {"Colors": {"_Color": {"b": 1, "a": 1}}}}]}]})");
    // Switches the component off and on before its first frame, when it has not yet started and
    // must not complain.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_THAT(EngineLog.Take(), IsEmpty()) << "disabled before its start";

    auto& flicker = *object.GetComponent<FlickerColor>();
    const auto& renderer = *object.GetComponentInChildren<Engine::Renderer>();
    std::vector<std::optional<Color>> colors;
    for (int tick = 0; tick < 5; ++tick) {
        if (tick < 2) {
            // The second call comes while the flicker runs and does not begin it again. A count of
            // 3 gives red, blue, red, and the fourth tick ends on the material's blue.
            flicker.StartFlick();
        }
        Step(0.5f);
        colors.push_back(renderer.PropertyBlock.FindColor("_Color"));
    }
    EXPECT_THAT(colors, ElementsAre(Color::Red, Color::Blue, Color::Red, Color::Blue, Color::Blue));

    // Sets the colour with no flicker under way; switching the object off has to bring back the
    // material's blue even then.
    flicker.SetFlickerColor();
    object.SetActive(false);
    EXPECT_EQ(renderer.PropertyBlock.FindColor("_Color"), Color::Blue);
}

TEST_F(WidgetTest, EachToggleDecoratorShowsItsOwnParts) {
    // The letters are the parts that are shown while the toggle is off and while it is on: T is
    // the target graphic, C the check graphic, E the effect. ToggleEx, for one, swaps T for C and
    // E.
    const std::tuple<const char*, const char*, const char*> cases[] = {{"ToggleEx", "T", "CE"},
                                                                       {"ToggleEx2", "C", "TCE"},
                                                                       {"ToggleEx3", "T", "TCE"},
                                                                       {"ToggleEx4", "TC", "TCE"}};
    for (const auto& [type, off, on] : cases) {
        SCOPED_TRACE(type);
        SceneObject& root = Place(R"({"Children": [
            {"Name": "T", "Components": [{"Type": "Engine.Image"}]},
            {"Name": "C", "Components": [{"Type": "Engine.Image"}]}, {"Name": "E"}], "Components": [
            {"Type": "Engine.Toggle", "TargetGraphic": "T", "CheckGraphic": "C"},
            {"m_Effect": "E", "m_imgCheck": "C", "Type": "GameMain.)" +
                                  std::string(type) + "\"}]}");
        auto& toggle = *root.GetComponent<Engine::Toggle>();
        // Only this type greys the graphic of the state that is not in force: the check while off,
        // the target while on. The view makes this a comparison of text and not of pointers.
        const Color dimmed = type == std::string_view("ToggleEx4") ? Color::Gray : Color::White;
        Step();
        EXPECT_EQ(ListActive(root), off);
        EXPECT_EQ(toggle.CheckGraphic->Color, dimmed);
        toggle.Click();
        EXPECT_EQ(ListActive(root), on);
        EXPECT_EQ(toggle.TargetGraphic->Color, dimmed);
    }
}

TEST_F(WidgetTest, AToggleTextFollowsStateLanguageAndInteractability) {
    struct Table final : II18N {
        std::string GetText(std::string_view key) const override { return Format("<{0}>", key); }
    };
    SceneObject& root = Place(R"({"Components": [
        {"Type": "Engine.Toggle"}, {"Type": "Engine.Text", "Content": "unset"},
        {"Type": "Engine.Outline"}, {"Type": "Engine.Shadow"},
        {"Type": "GameMain.ToggleText", "m_Toggle": "", "m_Text": "", "ChangeText": true,
         "OutlineColor": true, "DisableColor": true, "m_checkText": "on", "m_UncheckText": "off",
         "m_CheckColor": {"r": 1, "a": 1}, "m_CheckOutlineColor": {"g": 1, "a": 1},
         "m_DisabledColor": {"b": 1, "a": 1}}]})");
    auto& toggle = *root.GetComponent<Engine::Toggle>();
    const auto& text = *root.GetComponent<Engine::Text>();
    // The scene's own text is cleared at once, and the right one is expected only after a language
    // is set and a frame has passed.
    EXPECT_EQ(text.Content, "");
    I18N::Instance().SetI18N(std::make_shared<Table>());
    Step();
    EXPECT_EQ(text.Content, "<off>");

    toggle.Click();
    EXPECT_EQ(text.Content, "<on>");
    EXPECT_EQ(text.Color, Color::Red);
    EXPECT_EQ(root.GetComponent<Engine::Outline>()->EffectColor, Color::Green);
    EXPECT_EQ(root.GetComponent<Engine::Shadow>()->EffectColor, Color::Black);
    // The change is looked for after the next frame, where the disabled colour takes the place of
    // the checked red.
    toggle.IsInteractable = false;
    Step();
    EXPECT_EQ(text.Color, Color::Blue);
}

TEST_F(WidgetTest, ASystemSwitchShowsItsTargetsOnTheListedSystemsOnly) {
    // Comes first, because the switches decide while the scene is built; no step follows. A is
    // turned on, B is turned off, and C, whose switch lists no system, is turned off too.
    LiveController::Instance().SetOperatingSystem(ClientOperatingSystem::Android);
    SceneObject& root = Place(R"({"Components": [
        {"Type": "GameMain.UIOSSwitch", "m_Targets": ["A"], "m_Systems": ["iOS", "Android"]},
        {"Type": "GameMain.UIOSSwitch", "m_Targets": ["B"], "m_Systems": ["iOS"]},
        {"Type": "GameMain.UIOSSwitch", "m_Targets": ["C"]}],
        "Children": [{"Name": "A", "Active": false}, {"Name": "B"}, {"Name": "C"}]})");
    EXPECT_EQ(ListActive(root), "A");
}

TEST_F(WidgetTest, ASpriteSheetRunsLeftToRightTopToBottomAndRepeats) {
    const SceneObject& line = Place(R"({"Components": [{"Type": "Engine.LineRenderer"},
        {"Type": "GameMain.LineRendererUVAnim", "fps": 2, "column": 2, "row": 2}]})");
    const auto& material = line.GetComponent<Engine::Renderer>()->Material;
    // At two frames a second over four cells of 0.5 by 0.5, the first half second leads to cell 1,
    // top right; the lower row follows from left to right, and the fourth step wraps to cell 0,
    // top left. The offset's y counts from the bottom, so the top row is at 0.5.
    for (const Vector2 offset : {Vector2(0.5f, 0.5f), {0.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, 0.5f}}) {
        Step(0.5f);
        EXPECT_EQ(material.MainTextureOffset, offset);
    }
    EXPECT_EQ(material.MainTextureScale, Vector2(0.5f, 0.5f));

    // A cell's width is one divided by the columns, so zero columns cannot be animated and are
    // answered with a log entry.
    Place(R"({"Components": [{"Type": "Engine.LineRenderer"},
        {"Type": "GameMain.LineRendererUVAnim", "column": 0}]})");
    Step();
    EXPECT_THAT(EngineLog.Take(), testing::Contains(HasSubstr("at least one column")));
}

TEST_F(WidgetTest, ActivatingWakesChildrenOnlyWhereNoneIsActive) {
    SceneObject& root = Place(R"({"Active": false, "Children": [
        {"Name": "A", "Active": false, "Children": [{"Name": "C", "Active": false}]},
        {"Name": "B", "Active": false, "Children": [{"Name": "D"}, {"Name": "E", "Active": false}]}
    ]})");
    ActiveSceneObjectHelper::SetActiveSelf(&root, true);
    EXPECT_EQ(ListActive(root), "");
    // Nothing directly under the root is active, so A and B are woken, and in turn C, the only
    // child of A. Below B, D is on already, so E stays off.
    ActiveSceneObjectHelper::SetActive(&root, true);
    EXPECT_EQ(ListActive(Child(root, "A")) + ListActive(Child(root, "B")), "CD");
}

TEST_F(WidgetTest, RectanglesTakeASizeWhateverTheirAnchorsAndTouchingIsNoOverlap) {
    using namespace RectTransformExtensions;
    SceneObject& root = Place(R"({"Components": [{"Type": "Engine.RectTransform"}], "Children": [
        {"Name": "Child", "Position": {"x": 70}, "Scale": {"x": 2, "y": 1, "z": 1}, "Components": [
            {"Type": "Engine.RectTransform", "AnchorMin": {"x": 0}, "AnchorMax": {"x": 1}}]}]})");
    const auto& parent = *root.GetComponent<Engine::RectTransform>();
    auto& child = *Child(root, "Child").GetComponent<Engine::RectTransform>();
    // The child is stretched across the parent's width of 100, so its delta is 20 - 100 = -80; in
    // height both anchors meet and the delta is the size itself.
    SetRectSize(child, 20.0f, 10.0f);
    EXPECT_EQ(child.SizeDelta, Vector2(-80.0f, 10.0f));
    // Centred at 70, with a width of 20 scaled by 2, the child runs from 50 to 90, and the parent
    // ends at 50: they touch. At a width of 100 it runs from -30 to 170.
    EXPECT_FALSE(IsRectTransformOverlap(parent, child));
    SetMaxSizeWithCurrentAnchors(child, parent);
    EXPECT_EQ(child.GetSize(), Vector2(100.0f, 100.0f));
    EXPECT_TRUE(IsRectTransformOverlap(parent, child));

    LookAt2D(root.GetTransform(), Vector3::Forward);
    EXPECT_EQ(root.GetTransform().GetRotation() * Vector3::Up, Vector3::Forward);
}

struct SoundTest : WidgetTest {
    struct Settings final : ICustomConfig {
        int GetSoundVolume() const override { return 3; }
        bool GetShowHintText3D() const override { return true; }
        bool GetShowFightEffect() const override { return true; }
    };

    /// Without a view layer, no loader context advances.
    struct IdleLayer final : AsyncUIManager::IUIViewManager {
        std::string GetViewResPath(const std::string& name) override { return name; }
        void OpenView(const std::shared_ptr<AsyncUIManager::IUIViewContext>&) override {}
        void CloseView(const std::shared_ptr<AsyncUIManager::IUIViewContext>&) override {}
        void ShowLoadingViewMask() override {}
        void HideLoadingViewMask() override {}
    };

    SoundTest() {
        CustomConfig::Instance().SetConfig(std::make_shared<Settings>());
        AsyncUIManager::UIViewContextManager::Instance().SetUIViewManager(Layer);
        for (const char* name : {"Hit", "Win"}) {
            Loader.AddAsset(name, std::make_shared<Engine::AudioClip>(name, 1.0f));
        }
        Step();
    }

    std::vector<std::string> ListPlaying() const {
        std::vector<std::string> playing;
        for (const auto* source : Root.GetComponentsInChildren<Engine::AudioSource>()) {
            // An idle source gives an empty entry, so the position tells which source plays.
            playing.push_back(source->IsPlaying()
                                  ? Format("{0} at {1}", source->Clip->GetName(), source->Volume)
                                  : "");
        }
        return playing;
    }

    IdleLayer Layer;
    // Instantiated as a member, after the base has registered the types. A is set to loop, yet the
    // first test expects it to fall silent after one pass.
    SceneObject& Root = Place(R"({
        "Components": [{"Type": "GameMain.FXSound", "m_audioSources": ["A", "B"]}], "Children": [
        {"Name": "A", "Components": [{"Type": "Engine.AudioSource", "IsLooping": true}]},
        {"Name": "B", "Components": [{"Type": "Engine.AudioSource"}]}]})");
};

TEST_F(SoundTest, AClipIsNotRepeatedInItsFirstHalfAndBusySourcesDropASound) {
    FXSound& sound = *FXSound::GetInstance();
    sound.Play("Hit");
    Step(0.25f);
    // Dropped, since only 0.25 s of the clip have played. At 0.5 s the same sound is accepted and
    // takes B, as A is still busy.
    sound.Play("Hit");
    EXPECT_THAT(ListPlaying(), ElementsAre("Hit at 3", ""));
    Step(0.25f);
    sound.Play("Hit");
    // Both sources are taken, so this sound is dropped before it is loaded; the second Hit needed
    // no new load either.
    sound.Play("Win");
    EXPECT_THAT(Loader.Calls, ElementsAre("load Hit 0"));
    Step(0.5f);
    EXPECT_THAT(ListPlaying(), ElementsAre("", "Hit at 3"));
}

TEST_F(SoundTest, ALoadingSoundKeepsItsSourceAndEndsQuietlyWithThePlayer) {
    Loader.HoldLoads();
    FXSound::GetInstance()->Play("Hit");
    // A is not playing while Hit still loads, so both sounds are given to it; Win is what it plays
    // in the end, and B stays free.
    FXSound::GetInstance()->Play("Win");
    Loader.CompleteLoads();
    Step();
    EXPECT_THAT(ListPlaying(), ElementsAre("Win at 3", ""));

    Loader.Add("Slow");
    FXSound::GetInstance()->Play("Slow");
    // The load completes after its player is gone and must then do nothing, not even log.
    Destroy(Root);
    Loader.CompleteLoads();
    Step();
    EXPECT_EQ(FXSound::GetInstance(), nullptr);
    EXPECT_THAT(EngineLog.Take(), IsEmpty());
    EXPECT_THAT(GetErrors(), IsEmpty());
}

} // namespace
} // namespace Wallkeep::GameMain
