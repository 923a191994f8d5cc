/*
 * Sets up what the view tests share: registered types, a scene with cameras and the text manager,
 * and a fight that uses the fixture as its scene. Definitions are built as JSON from defaults and
 * the fields a test gives, so a test names only what matters to it. ReadTexts turns the drawn
 * glyph tiles back into strings, and Wait runs engine frames. The teardown destroys the scene,
 * ends the fight and then fails the test if tweens, animation graphs or unexpected log entries
 * remain.
 */
#include "tests/presentation/view_fixture.h"

#include "base/type_registry.h"
#include "fight_core/skills/skill_kinds.h"
#include "launcher/common/i18n.h"
#include "launcher/register_types.h"
#include "platform/engine/animation_graph.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_template.h"
#include "platform/tween/tweens.h"
#include "presentation/register_types.h"
#include "presentation/scene/camera_controller.h"
#include "presentation/texts/draw_sprite_text_render_manager.h"

namespace Wallkeep::Presentation {

namespace {

// A glyph's tile is its index in this string. The fonts in the scene and the decoding in ReadTexts
// both use it, so they agree whatever the order is. A character that is missing here cannot be
// drawn and would be absent from the text that is read back.
constexpr std::string_view Alphabet = "0123456789.BCEIKLMNOSTUX";

/// "HUDText_MISS" is "MISS".
class KeySuffixes final : public GameMain::II18N {
    std::string GetText(std::string_view key) const override {
        // Without an underscore find returns npos, and npos + 1 wraps to 0, so the whole key comes
        // back.
        return std::string(key.substr(key.find('_') + 1));
    }
};

std::string DescribeScene() {
    std::string fonts;
    for (const char* const font : {"Damage", "BreakOut", "Treate", "WhiteText", "RedText"}) {
        // Doubled braces come out of Format as single ones. The comma is left out before the first
        // font only, while the list is still empty.
        fonts +=
            Format(R"({0}{{"name": "PFB/Fight/PFB{1}", "fontSize": 1, "material": {{"Name": "{1}"}},
                                "fontAsset": {{"Characters": "{2}"}}}})",
                   fonts.empty() ? "" : ",", font, Alphabet);
    }
    // The whole scene is turned by 90 degrees about y, which makes a glyph that ignores the
    // manager's rotation visible to the tests.
    return R"({"Rotation": {"y": 90}, "Children": [
        {"Name": "Eye", "Position": {"y": 10}, "Components": [{"Type": "Engine.Camera"}]},
        {"Name": "DamageEye", "Components": [{"Type": "Engine.Camera"}]}], "Components": [
        {"Type": "Fighting.CameraController", "m_MainCamera": "Eye", "m_damageCamera": "DamageEye",
         "m_snapping": false},
        {"Type": "SpriteTextRender.DrawSpriteTextRenderManager", "m_Mesh": "Quad",
         "m_camera": "DamageEye", "m_CharactersInfo": [)" +
           fonts + "]}]}";
}

std::string DescribeDefine(std::string_view name, std::string_view defaults,
                           const std::string& fields) {
    Json define = Json::Parse(defaults);
    // The fields come without outer braces, so an empty string is valid and leaves the defaults as
    // they are. Only top-level keys are merged: a BaseCharacters among the fields replaces the
    // default one as a whole, blood and walk rate included.
    const Json overrides = Json::Parse("{" + fields + "}");
    for (const auto& [key, value] : overrides.GetMembers()) {
        define.Set(key, value);
    }
    Json file = Json::Object();
    file.Set(name, define);
    return file.ToString();
}

} // namespace

ViewFixture::ViewFixture() {
    // Both registrations must come before the scene is placed, since its JSON names components by
    // their type. The settings below are singletons that outlive a test, so each one is set anew
    // here.
    GameMain::RegisterTypes(TypeRegistry::Instance());
    RegisterTypes(TypeRegistry::Instance());
    GameMain::I18N::Instance().SetI18N(std::make_shared<KeySuffixes>());
    Engine::Layers::SetName(9, "DamageResult");
    AppCore::FightCoreHelper::Instance().IsSimulator = false;
    Scene = &Place(DescribeScene());
    FightScene::Instance().SetFightScene(this);
    Layer.Init(GetFight());
}

void ViewFixture::TearDown() {
    // A test may already have destroyed the scene itself.
    if (Scene) {
        Engine::Destroy(*Scene);
    }
    FightTest::TearDown();
    // Counted after scene and fight are gone, so whatever is left was not released by its owner. A
    // log entry of a level other than Info also fails the test.
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u);
    EXPECT_EQ(Engine::AnimationGraph::GetLiveCount(), 0);
    EXPECT_THAT(EngineLog.Take(), testing::Each(testing::StartsWith("Info")));
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

CameraController* ViewFixture::GetCameraController() {
    return Scene->GetComponent<CameraController>();
}

Task<SceneObject*> ViewFixture::AllocateSceneObjectAsync(std::string assetName) {
    if (HoldsPieces) {
        // Returns a task that stays open until a test answers the new entry. The asset name is not
        // kept, so the test decides what it delivers.
        return HeldPieces.emplace_back().GetTask();
    }
    return TaskFromResult(AppClient::SceneObjectPool::Allocate(assetName, nullptr, false, true));
}

SceneObject& ViewFixture::Place(std::string_view json) {
    return Engine::SceneTemplate::Instantiate(Engine::SceneTemplate::Load(Json::Parse(json)));
}

void ViewFixture::DefineActor(std::string_view name, const std::string& fields) {
    AddActors(DescribeDefine(name, R"({"Type": "Monster", "Radius": 0.5, "EntityTemplate": "View",
        "WalkRateFactor": 1, "PlayEffectPossibility": 100,
        "BaseCharacters": {"Blood": 100, "WalkRate": 2}})",
                             fields));
}

void ViewFixture::DefineSkill(std::string_view name, const std::string& fields) {
    AddDefines<SkillDefine, AppCore::ShortSkill>(DescribeDefine(
        name, R"({"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 30})", fields));
}

void ViewFixture::Boost(Actor& actor, Models::CharacterType type, float value) {
    actor.GetCharacters().AddEffect(type, value, Models::CharacterEffectStyle::Absolute);
    // Evaluates at once, so that the new value applies without waiting for a step.
    actor.GetCharacters().Evaluate();
}

std::vector<std::string> ViewFixture::ReadTexts() {
    // A frame of zero seconds draws the texts without making them older, so reading does not
    // disturb the timing of a test.
    Engine::FrameLoop::Instance().Step(0.0f);
    std::vector<std::string> texts;
    for (const auto& call : Engine::Graphics::Instance().GetDrawCalls()) {
        std::string& text = texts.emplace_back(call.MaterialName + ":");
        // The tile array can be longer than the batch, so only as many tiles are read as there are
        // matrices. A tile outside the alphabet makes at throw instead of giving a wrong letter.
        for (const float tile :
             call.Properties.GetFloatArray("_Tile").first(call.Matrices.size())) {
            text += Alphabet.at(static_cast<std::size_t>(tile));
        }
    }
    return texts;
}

void ViewFixture::Wait(float seconds, float frameSeconds) {
    // Rounds to whole frames, because the division may fall just below a whole number. A time
    // under half a frame runs none. Unlike Step, this runs the engine's frame loop directly.
    for (int frames = RoundToInt(seconds / frameSeconds); frames > 0; --frames) {
        Engine::FrameLoop::Instance().Step(frameSeconds);
    }
}

} // namespace Wallkeep::Presentation
