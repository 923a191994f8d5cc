/*
 * Puts the application's own implementations into the singletons of the libraries. The source of
 * configuration and the resource loader come first, then the game's types and the entity
 * components, then the commands and settings, and at the end the network messages and the generic
 * timers. What is installed is shared, process-wide or a singleton, so nothing depends on a local
 * object of this function.
 */
#include "sample/app/module/install_services.h"

#include "app_client/attribute_meta_data_cache.h"
#include "app_client/resource_pool.h"
#include "base/process_state.h"
#include "common/timers/generic_timer.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/entities/entity_component.h"
#include "fight_core/entities/entity_component_manager.h"
#include "launcher/live/custom_config.h"
#include "launcher/resources/resource_loader.h"
#include "network/messages/net_message_manager.h"
#include "platform/engine/preferences.h"
#include "sample/app/module/bundle_config_loader.h"
#include "sample/app/run/application.h"
#include "sample/app/run/gm_command_table.h"
#include "sample/app/run/start_host.h"
#include "sample/protocol/game_messages.h"

namespace Wallkeep::Sample {
namespace {

using AppCore::EntityComponentAttribute;

class RegisteredEntityComponents final : public AppClient::IAttributeMetaDataProvider<> {
public:
    void Foreach(FunctionRef<bool(const TypeInfo& type)> visit) override {
        // Adapts the two visitor forms: the attribute is left out, and the visitor's result goes
        // back to the walk unchanged.
        AttributeHelper::Foreach<EntityComponentAttribute>(
            [&](const EntityComponentAttribute&, const TypeInfo& type) { return visit(type); });
    }
};

/// The player's settings, as the preferences hold them.
class StoredSettings final : public GameMain::ICustomConfig {
public:
    int GetSoundVolume() const override { return Read("SoundVolume", FullVolume); }
    // Switches are stored as integers. A missing key counts as on, and so does a number other than
    // 0.
    bool GetShowHintText3D() const override { return Read("ShowHintText3D", 1) != 0; }
    bool GetShowFightEffect() const override { return Read("ShowFightEffect", 1) != 0; }

private:
    static constexpr int FullVolume = 1;

    // Nothing is kept here, so each call asks the preferences again.
    static int Read(std::string_view key, int fallback) {
        return Engine::Preferences::Instance().GetInt(key, fallback);
    }
};

} // namespace

void InstallServices() {
    StartCommonServices(std::make_shared<BundleConfigLoader>());
    AppClient::ResourceLoader::SetInstance(&GameMain::ResourceLoader::Instance());
    AppClient::ResourcePool::Init();

    // The types are registered before the provider that lists them is set, and the provider is in
    // place before the manager starts.
    RegisterGameTypes();
    AppClient::AttributeMetaDataCache<EntityComponentAttribute>::Instance().SetProvider(
        std::make_shared<RegisteredEntityComponents>());
    AppCore::EntityComponentManager::Instance().Start();
    // A plain pointer is enough, because the table is process-wide and not owned by the helper.
    AppCore::FightCoreHelper::Instance().GMCommandExecutor = &ProcessWide<GMCommandTable>::Get();
    GameMain::CustomConfig::Instance().SetConfig(std::make_shared<StoredSettings>());

    RegisterGameMessages();
    Network::NetMessageManager::Instance().Start();
    GenericTimerManager::Instance().Start();
}

} // namespace Wallkeep::Sample
