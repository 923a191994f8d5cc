#include "launcher/startup/game_core_startup.h"

#include <algorithm>

#include "base/finally.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "launcher/common/logger.h"
#include "launcher/resources/resource_loader.h"
#include "platform/engine/assets.h"
#include "platform/engine/scene_template.h"
#include "platform/modules/module_loader.h"

namespace Wallkeep::GameMain {

namespace {

/// The name of the module, and of its start-up type.
constexpr std::string_view ModuleName = "GameCoreLoader";
constexpr std::string_view CodeAddress = "GameCoreLoader.bytes";
constexpr std::string_view TemplateAddress = "AppLoader/PFBGameCoreLoader";

bool IsModulePresent() {
    const TypeModule* module = TypeRegistry::Instance().FindModule(ModuleName);
    return module && std::ranges::any_of(module->GetTypes(), [](const auto& type) {
               return EqualsIgnoreCase(type->GetName(), ModuleName);
           });
}

/// Releases the handle once `use` has had its asset.
template <class Asset, class Use>
void UseAsset(Engine::IAssetHandle& handle, std::string_view address, Use use) {
    TryFinally([&] { use(Require(dynamic_cast<Asset*>(handle.GetAssetObject()), address)); },
               [&] { handle.Release(); });
}

Task<> LoadGameCoreAsync(const TypeModule* module) {
    if (module->GetTypes().empty()) {
        Common::Logger::Instance().LogError("GameCoreLoader module missing !");
        co_return;
    }
    try {
        const auto handle =
            co_await ResourceLoader::LoadAssetAsync<Engine::SceneObject>(TemplateAddress);
        UseAsset<Engine::SceneObject>(*handle, TemplateAddress, [](const auto& original) {
            Engine::SceneTemplate::Instantiate(original);
        });
    } catch (...) {
        Common::Logger::Instance().LogException(std::current_exception());
    }
}

Task<> LoadCodeAsset() {
    try {
        const auto handle = co_await ResourceLoader::LoadAssetAsync<Engine::TextAsset>(CodeAddress);
        const TypeModule* module = nullptr;
        UseAsset<Engine::TextAsset>(*handle, CodeAddress, [&](const auto& code) {
            module = &Modules::Load(code.GetBytes());
        });
        Common::Logger::Instance().LogInfo(
            "------ GameCoreLoader.bytes loaded from bundle gamecore ------");
        LoadGameCoreAsync(module).Forget();
    } catch (...) {
        Common::Logger::Instance().LogException(std::current_exception());
    }
}

} // namespace

void GameCoreStartup::Start() {
    if (!IsModulePresent()) {
        Common::Logger::Instance().LogInfo("------ h crl is runing ------");
    }
    LoadCodeAsset().Forget();
}

} // namespace Wallkeep::GameMain
