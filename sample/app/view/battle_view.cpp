#include "sample/app/view/battle_view.h"

#include <algorithm>

#include "app_client/auto_free_resource.h"
#include "app_client/auto_free_resource_manager.h"
#include "app_client/resource_loader.h"
#include "app_client/resource_pool.h"
#include "app_client/scene_object_pool.h"
#include "base/process_state.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/containers/logic_set.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "fight_core/actors/actor.h"
#include "launcher/common/i18n.h"
#include "platform/engine/layers.h"
#include "platform/engine/scene_template.h"
#include "presentation/ground/plot_actor_body.h"
#include "presentation/register_types.h"
#include "presentation/texts/draw_sprite_text_render_manager.h"
#include "presentation/texts/hint_text_3d.h"
#include "presentation/texts/language.h"

namespace Wallkeep::Sample {
namespace {

using namespace Presentation;
using AppClient::AutoFreeResource;

constexpr std::string_view SceneName = "Templates/FightScene";
constexpr std::string_view TextsFile = "Texts.json";
constexpr int DamageLayer = 8;

/// The words of "Texts.json". A word that the views look up and the file lacks is said once, as
/// the file is read, and shows as nothing.
class TextTable final : public GameMain::II18N {
public:
    TextTable() { WarnOfMissingWords(); }

    std::string GetText(std::string_view key) const override {
        return _texts->GetValueOrDefault(key);
    }

private:
    using Texts = LogicDictionary<std::string, std::string>;

    void WarnOfMissingWords() const {
        std::vector<std::string_view> keys;
        for (const auto& [key, text] : *_texts) {
            keys.push_back(key);
        }
        for (const Language::Word& word : Language::Words) {
            if (_texts->ContainsKey(word.Key)) {
                continue;
            }
            const std::vector<std::string_view> near = NearestNames(word.Key, keys);
            Logger::Instance().LogWarning(
                "{0} has no text '{1}', which the fight shows for {2}{3}", TextsFile, word.Key,
                word.ShownFor,
                near.empty() ? ", so it shows nothing there." : OfferChoices(near, keys));
        }
    }

    const std::shared_ptr<const Texts> _texts =
        ConfigManager::Instance().GetRequired<Texts>(TextsFile, false);
};

/// The template of the fight's scene, which must hold the camera rig. Its name is checked against
/// the templates first, as the names that content gives are, so that a missing scene is said once.
const SceneObject& LoadFightScene() {
    const AppClient::IResourceLoader* const loader = AppClient::ResourceLoader::Find();
    const auto templates = loader ? loader->GetTemplatePaths() : std::nullopt;
    const bool isListed =
        !templates || std::ranges::find(*templates, SceneName) != templates->end();
    const SceneObject* const scene =
        isListed ? AppClient::ResourcePool::LoadResource<SceneObject>(SceneName, 0) : nullptr;
    if (!isListed) {
        // A folder in the scene's place is said as such by the content's loader.
        ConfigManager::Instance().Exists(Format("{0}.json", SceneName));
    }
    if (!scene) {
        throw InvalidDataException(
            Format("{0}.json is missing{1}", SceneName,
                   templates ? OfferNearestPath(SceneName, *templates) : std::string(".")));
    }
    if (!scene->GetComponentInChildren<CameraController>(true)) {
        throw InvalidDataException(
            Format("{0}.json: no object of the scene has a {1}, and the fight is shown through it.",
                   SceneName,
                   Require(TypeRegistry::Instance().Find(typeid(CameraController)),
                           "The camera rig's class")
                       .GetFullName()));
    }
    return *scene;
}

/// A font of the scene's text renderer that no text of the fight is drawn in is most likely the
/// name of one that is, misspelt: said once, as the scene is first read.
void WarnOfUnusedFonts(const SceneObject& scene) {
    const auto* const texts = scene.GetComponentInChildren<DrawSpriteTextRenderManager>(true);
    if (!texts) {
        return;
    }
    const std::vector<std::string_view> fonts = texts->GetFontNames();
    std::vector<std::string_view> missing;
    for (const std::string_view font : HintText3D::FontNames) {
        if (std::ranges::find(fonts, font) == fonts.end()) {
            missing.push_back(font);
        }
    }
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (std::ranges::find(HintText3D::FontNames, fonts[i]) == HintText3D::FontNames.end()) {
            Logger::Instance().LogWarning(
                "{0}.json: {1}.m_CharactersInfo[{2}].name: no text of the fight is drawn in the "
                "font '{3}'{4}",
                SceneName,
                Require(TypeRegistry::Instance().Find(typeid(DrawSpriteTextRenderManager)),
                        "The text renderer's class")
                    .GetFullName(),
                i, ShownName{fonts[i]}, OfferNearestPath(fonts[i], missing));
        }
    }
}

/// What the views read of the content as they start, read once while the process's state lives,
/// so that its mistakes are said once however many views start.
class ViewContent {
public:
    ViewContent() { WarnOfUnusedFonts(LoadFightScene()); }

    const std::shared_ptr<TextTable> Texts = std::make_shared<TextTable>();
};

} // namespace

void BattleView::CheckContent() {
    if (TypeRegistry& types = TypeRegistry::Instance(); !types.Find(typeid(CameraController))) {
        Presentation::RegisterTypes(types);
    }
    ProcessWide<ViewContent>::Get();
}

/// Effects count their lives in logic time, which stands still once the fight has stopped.
class BattleView::Effects final : public AppClient::IAutoFreeResourceManager {
public:
    void Start() override { _effects.Clear(); }
    void Stop() override { _effects.Clear(); }
    void Add(AutoFreeResource& effect) override { _effects.Add(&effect); }
    void Remove(AutoFreeResource& effect) override { _effects.Remove(&effect); }

    void FreeRemaining() const {
        for (const Engine::Ref<AutoFreeResource>& effect : _effects.ToVector()) {
            if (effect && effect->FreeOnFightStop) {
                effect->Free(true);
            }
        }
    }

private:
    LogicSet<Engine::Ref<AutoFreeResource>> _effects;
};

BattleView::BattleView() : _effects(std::make_shared<Effects>()) {
    // Read now, unless the content's checks have, so that bad content is said before any run.
    CheckContent();
    Engine::Layers::SetName(DamageLayer, std::string(DrawSpriteTextRenderManager::LayerName));
    GameMain::I18N::Instance().SetI18N(ProcessWide<ViewContent>::Get().Texts);
    AppClient::AutoFreeResourceManager::Instance().Start(_effects);
}

void BattleView::Open(ISingleFightController& fight) {
    _scene = &Engine::SceneTemplate::Instantiate(
        Require(AppClient::ResourcePool::LoadResource<SceneObject>(SceneName, 0), SceneName));
    _camera = _scene->GetComponentInChildren<CameraController>(true);
    _camera->Test();
    _camera->ResizeSightViewArea();

    AppCore::FightCoreHelper::Instance().IsSimulator = false;
    FightScene::Instance().SetFightScene(this);
    _actors.Init(fight);
    _darts.Init(fight);
}

DuruderuzOdov::IPlotActorBody* BattleView::ShowGround(Actor& plotActor) {
    // The run needs the ground from its first frame on, so its template may not come late.
    if (const auto load = AppClient::ResourcePool::LoadResourceAsync<SceneObject>(
            plotActor.GetDefine().EntityTemplate, 0)) {
        load->WaitForAsyncComplete();
    }
    // A piece reaches forward from its mount, and is recycled when its far edge is out of sight.
    const float nearEdge = _camera->GetSightViewBorderPosition().BottomLeft.Z;
    PlotActorBody::InitAsync(plotActor).Forget();
    const auto body =
        PlotActorBody::RunAsync(plotActor, nearEdge - plotActor.GetDefine().PlotZLength);
    return body.IsCompleted() ? body.GetResult() : nullptr;
}

void BattleView::Close() {
    _actors.Clear();
    _darts.Clear();
    _effects->FreeRemaining();
    FightScene::Instance().SetFightScene(nullptr);
    AppCore::FightCoreHelper::Instance().IsSimulator = true;
    if (_scene) {
        Engine::Destroy(*_scene);
    }
}

Task<SceneObject*> BattleView::AllocateSceneObjectAsync(std::string assetName) {
    return TaskFromResult(AppClient::SceneObjectPool::AllocateAsync(assetName, nullptr, true));
}

} // namespace Wallkeep::Sample
