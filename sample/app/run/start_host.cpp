#include "sample/app/run/start_host.h"

#include <utility>

#include "app_client/register_types.h"
#include "app_client/resource_loader.h"
#include "app_client/resource_pool.h"
#include "base/json.h"
#include "base/process_state.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "common/register_types.h"
#include "platform/engine/register_types.h"
#include "platform/engine/scene_template.h"
#include "sample/app/host/json_config_serializer.h"
#include "sample/app/host/message_pack_serializer.h"
#include "sample/app/host/standard_timer_factory.h"

namespace Wallkeep::Sample {
namespace {

/// A template that is there as soon as it is asked for.
class LoadedTemplate final : public AppClient::IAssetHandle {
public:
    explicit LoadedTemplate(const Json& description)
        : _template(&Engine::SceneTemplate::Load(description)) {}

    bool IsDone() const override { return true; }
    Engine::Object* GetAssetObject() const override { return _template.Get(); }
    std::string GetOwnerBundleName() const override { return {}; }
    void WaitForAsyncComplete() override {}
    void Release() override {
        if (_template) {
            Engine::Destroy(*_template);
        }
    }

private:
    Engine::Ref<Engine::SceneObject> _template;
};

/// Reads the template "Walls/Keep" from the configuration file "Walls/Keep.json".
class TemplateFileLoader final : public AppClient::IResourceLoader {
public:
    TemplateFileLoader() { AppClient::ResourceLoader::SetInstance(this); }
    ~TemplateFileLoader() override { AppClient::ResourceLoader::SetInstance(nullptr); }

    std::shared_ptr<AppClient::IAssetHandle> Load(std::string_view assetPath, AppClient::AssetType,
                                                  std::uint32_t /*priority*/) override {
        const auto description =
            ConfigManager::Instance().Get(std::string(assetPath) + ".json", false);
        return description ? std::make_shared<LoadedTemplate>(*description) : nullptr;
    }
};

} // namespace

void StartCommonServices(std::shared_ptr<IConfigLoader> content) {
    Logger::Instance().Start();

    TypeRegistry& types = TypeRegistry::Instance();
    Common2::RegisterTypes(types);
    AppClient::RegisterTypes(types);

    ConfigManager::Instance().Start(std::move(content), std::make_shared<JsonConfigSerializer>());
    MessageSerializer::Instance().SetSerializer(std::make_shared<MessagePackSerializer>());
    TimerFactory::SetInstance(std::make_unique<StandardTimerFactory>());
}

void StartHost(std::shared_ptr<IConfigLoader> content) {
    Engine::RegisterTypes(TypeRegistry::Instance());
    StartCommonServices(std::move(content));
    ProcessWide<TemplateFileLoader>::Get();
    AppClient::ResourcePool::Init();
}

} // namespace Wallkeep::Sample
