/*
 * Checks how hint texts are formatted, looked up, laid out, animated and drawn. Most tests add
 * texts to the manager, which draws glyphs in instanced batches, and read the result from the draw
 * calls of the last frame. The last test switches to the other way, in which a text is a pooled
 * scene object with a timer of its own. The number and language tests need no scene and use no
 * fixture.
 */
#include "common/timers/timer_factory.h"
#include "platform/engine/world.h"
#include "presentation/texts/draw_sprite_text_render_manager.h"
#include "presentation/texts/hint_text_3d.h"
#include "presentation/texts/language.h"
#include "presentation/texts/misc_function.h"
#include "tests/presentation/view_fixture.h"

namespace Wallkeep::Presentation {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view Font = HintText3D::RES_PFB_DAMAGE_NAME;

// The unit depends on the value before rounding, so 999999 stays in thousands as 1000K and 9999
// keeps its decimal as 10.0K. From ten of a unit on the decimal is dropped, as in 10K for 10000.
TEST(HP2StrTest, ChoosesTheUnitBeforeItRounds) {
    const std::pair<float, std::string_view> cases[] = {
        {0.0f, "0"},   {12.5f, "13"},        {999.0f, "999"}, {1000.0f, "1.0K"}, {9999.0f, "10.0K"},
        {1e4f, "10K"}, {999999.0f, "1000K"}, {1e6f, "1.0M"},  {1e7f, "10M"},     {2.5e9f, "2.5B"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(MiscFunction::HP2Str(value), text);
    }
}

TEST(LanguageTest, ListsEveryKeyThatTheViewsLookUp) {
    struct Recorder final : GameMain::II18N {
        std::string GetText(std::string_view key) const override {
            Keys->emplace_back(key);
            return {};
        }
        // A pointer, because GetText is const and still has to record. The list it points to must
        // outlive the recorder's use.
        std::vector<std::string>* Keys = nullptr;
    };
    std::vector<std::string> asked;
    auto recorder = std::make_shared<Recorder>();
    recorder->Keys = &asked;
    GameMain::I18N::Instance().SetI18N(recorder);
    Language::HUDText_IMMUNE();
    Language::HUDText_BLOCK();
    Language::HUDText_MISS();
    Language::HUDText_EXECUTE();
    // The recorder points to a local list, so it has to leave the singleton before the test ends.
    GameMain::I18N::Instance().SetI18N(std::make_shared<GameMain::DefaultI18N>());

    std::vector<std::string> listed;
    for (const Language::Word& word : Language::Words) {
        listed.emplace_back(word.Key);
    }
    // Compares the order too: a word added to Language::Words needs its call above in the same
    // place.
    EXPECT_EQ(asked, listed);
}

class TextsTest : public ViewFixture {
protected:
    // Reads the last frame without drawing a new one, whereas ReadTexts first runs a frame.
    static std::span<const Engine::InstancedDrawCall> GetCalls() {
        return Engine::Graphics::Instance().GetDrawCalls();
    }

    /// The first glyph's size after each of `count` frames; -1 once there is none.
    static std::vector<float> WatchSize(int count, float seconds) {
        std::vector<float> sizes;
        for (int i = 0; i < count; ++i) {
            // Passing the time as the frame length as well gives exactly one frame, which may be
            // longer than a phase.
            Wait(seconds, seconds);
            sizes.push_back(GetCalls().empty() ? -1.0f : GetCalls()[0].Matrices[0].GetScale().X);
        }
        return sizes;
    }

    static auto AreNear(const std::vector<float>& sizes) {
        return testing::Pointwise(testing::FloatNear(1e-3f), sizes);
    }

    // Bound after the base constructor has placed the scene that holds the manager. It dangles
    // once a test destroys that scene.
    DrawSpriteTextRenderManager& Manager = *DrawSpriteTextRenderManager::GetInstacne();
};

TEST_F(TextsTest, GlyphsAreCentredAndAMissingOneKeepsItsUtf16Units) {
    // The emoji takes two UTF-16 units and the accented letter one, so the text has five places
    // and its digits stand in the first and the last. With a spacing of 2 * 0.5 = 1 they lie 2 to
    // either side of x = 10.
    Manager.AddText(Font, "1\U0001F600é2", 2.0f, {10, 1, 5}, 0.5f);
    // A text without known glyphs and a text in an unknown font add nothing and raise no error.
    Manager.AddText(Font, "???", {});
    Manager.AddText("Unknown", "3", {});
    ASSERT_THAT(ReadTexts(), ElementsAre("Damage:12"));
    const auto& matrices = GetCalls()[0].Matrices;
    EXPECT_EQ(matrices[0].GetPosition(), Vector3(8, 1, 5));
    EXPECT_EQ(matrices[1].GetPosition(), Vector3(12, 1, 5));
    EXPECT_THAT(matrices[0].GetColumn(2), IsNear(Vector3(2, 0, 0))) << "turned like the manager";
}

TEST_F(TextsTest, AGlyphWobblesHoldsJumpsToFullSizeAndShrinksAway) {
    Manager.AddText(Font, "1", 1.0f, {}, 0.6f);
    // Each phase drops the time that overshoots it.
    EXPECT_THAT(WatchSize(9, 0.12f),
                AreNear({0.6906f, 0.6994f, 0.7f, 0.7f, 0.7f, 0.936f, 0.488f, 0.0f, -1.0f}));
}

TEST_F(TextsTest, PhasesWithoutLengthTakeAFrameEach) {
    Manager.AddText(
        {}, Engine::SpriteFont("1"), "1", 2.0f, {},
        {.InDuration = 0, .InScale = 0.5f, .Interval = 0, .OutDuration = 0, .OutScale = 0.25f},
        1.0f);
    // The size of 2 times 0.5 gives 1 for the first two phases, and times 0.25 gives 0.5 for the
    // last. Each phase shows its end value for one frame, with no division by its zero length.
    EXPECT_THAT(WatchSize(4, 0.01f), AreNear({1.0f, 1.0f, 0.5f, -1.0f}));
}

TEST_F(TextsTest, AMaterialKeepsItsFirstFontAndIsDrawnInBatches) {
    Manager.AddText(Font, std::string(1499, '1'), {});
    // This font knows only the 7, but the material already has the font of the text above. The 7
    // is read back correctly only if its tile comes from that first font.
    Manager.AddText({.Name = "Damage"}, Engine::SpriteFont("7"), "7", 1.0f, {}, {}, 1.0f);
    // 1500 glyphs make a full batch of 1024 and a rest of 476.
    EXPECT_THAT(ReadTexts(), ElementsAre("Damage:" + std::string(1024, '1'),
                                         "Damage:" + std::string(475, '1') + "7"));
    for (const auto& call : GetCalls()) {
        EXPECT_EQ(call.Mesh, "Quad");
        // The array keeps its full length in the second batch too, where only 476 values belong to
        // glyphs.
        EXPECT_EQ(call.Properties.GetFloatArray("_Tile").size(), 1024u);
        EXPECT_EQ(call.Settings.Layer, 9);
        EXPECT_EQ(call.Settings.Camera->GetSceneObject().GetName(), "DamageEye");
        EXPECT_FALSE(call.Settings.CastsShadows || call.Settings.ReceivesShadows);
    }
}

TEST_F(TextsTest, ATextIsDroppedWhenItIsRefusedOrThereIsNoManager) {
    struct Refusal final : AppCore::IPlayEffectManager {
        void Init() override {}
        void UnInit() override {}
        bool CanPlay(std::string_view, PlayEffectType kind) override {
            return kind != PlayEffectType::TreatText;
        }
        void AddRef(SceneObject&, PlayEffectType) override {}
    };
    // Treatment texts are refused for numbers as well as for strings; the damage text shows that
    // the other kinds still pass.
    AppCore::PlayEffectManagerHelper::SetPlayEffectManager(std::make_shared<Refusal>());
    HintText3D::ShowHintText3D({}, 1.0f, Font, PlayEffectType::TreatText);
    HintText3D::ShowHintText3D({}, "2", Font, PlayEffectType::TreatText);
    HintText3D::ShowHintText3D({}, 3.0f, Font, PlayEffectType::DamageText);
    EXPECT_THAT(ReadTexts(), ElementsAre("Damage:3"));

    Engine::Destroy(*Scene);
    HintText3D::ShowHintText3D({}, 4.0f, Font, PlayEffectType::DamageText);
    EXPECT_THAT(ReadTexts(), IsEmpty());
}

TEST_F(TextsTest, WithoutInstancingATextIsAPooledObjectForOneSecond) {
    Resources.Add(std::string(Font), R"({
        "Components": [{"Type": "Fighting.HintText3D", "m_Text3D": "Text", "m_RandomRange": {"x": 1}}],
        "Children": [{"Name": "Text", "Components": [{"Type": "Engine.TextMesh"}]}]})");
    HintText3D::SetUseHighPerformanceRendering(false);
    Resources.HoldLoads();
    HintText3D::ShowHintText3D({5, 0, 2}, 1200.0f, Font, PlayEffectType::DamageText);
    // 40 steps are 1.32 s, more than the text's whole life. It must still appear afterwards,
    // because its second starts when the object is there and not when it is asked for.
    Step(40);
    Resources.CompleteLoads();

    const auto& text = *Engine::World::Instance().FindComponent<Engine::TextMesh>();
    const Transform& transform = text.GetTransform();
    EXPECT_EQ(text.Content, "1.2K");
    // The random range has only an x of 1, so x may differ from 5 by up to 1 and z has to be
    // exact.
    EXPECT_NEAR(transform.GetPosition().X, 5.0f, 1.0f);
    EXPECT_EQ(transform.GetPosition().Z, 2.0f);
    EXPECT_EQ(transform.GetLocalScale(), Vector3::Zero);
    Step(10);
    EXPECT_EQ(transform.GetLocalScale(), Vector3::One * 0.7f);
    EXPECT_THAT(ReadTexts(), IsEmpty());

    // A tick from a timer that is not the text's own must stop that timer and leave the text
    // alone, as the count after the next steps shows.
    const OwnedTimer timer = CreateTimer(TimerType::Engine);
    timer->Restart(1000);
    Engine::World::Instance().FindComponent<HintText3D>()->OnTick(*timer);
    EXPECT_FALSE(timer.IsActive());
    // With the ten steps above this makes 29, or 957 ms: already shrunk to nothing but still in
    // use. Three more pass the full second.
    Step(19);
    EXPECT_EQ(transform.GetLocalScale(), Vector3::Zero);
    EXPECT_EQ(CountInUse(Font), 1);
    Step(3);
    EXPECT_EQ(CountInUse(Font), 0);
}

} // namespace
} // namespace Wallkeep::Presentation
