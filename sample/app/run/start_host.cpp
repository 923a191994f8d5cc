#include "sample/app/run/start_host.h"

#include <set>
#include <span>
#include <utility>

#include "app_client/register_types.h"
#include "app_client/resource_loader.h"
#include "app_client/resource_pool.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/json.h"
#include "base/process_state.h"
#include "base/type_registry.h"
#include "base/value_io.h"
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

/// Logs each key of a template file that names nothing as a content warning, as it is found.
class TemplateKeyWarnings final : public UnknownKeyListener {
public:
    explicit TemplateKeyWarnings(std::string_view file) : _file(file) {}

    void OnUnknownKey(std::string_view path, std::span<const std::string_view> fields) override {
        Logger::Instance().LogWarning("{0}", DescribeUnknownKey(_file, path, fields));
    }

private:
    std::string_view _file;
};

/// A template that is there as soon as it is asked for. A bad description throws the content
/// error, naming `file`; with `saysUnknownKeys`, its keys that name nothing are said as well.
class LoadedTemplate final : public AppClient::IAssetHandle {
public:
    LoadedTemplate(std::string_view file, const Json& description, bool saysUnknownKeys)
        : _template(&LoadNamingFile(file, description, saysUnknownKeys)) {}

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
    static Engine::SceneObject& LoadNamingFile(std::string_view file, const Json& description,
                                               bool saysUnknownKeys) {
        TemplateKeyWarnings warnings(file);
        try {
            return Engine::SceneTemplate::Load(description, saysUnknownKeys ? &warnings : nullptr);
        } catch (const InvalidDataException& failure) {
            throw InvalidDataException(Format("{0}: {1}", file, failure.GetMessage()),
                                       failure.GetInnerException());
        }
    }

    Engine::Ref<Engine::SceneObject> _template;
};

/// Reads the template "Walls/Keep" from the configuration file "Walls/Keep.json". A template that
/// the pool has let go is read again when it is next asked for, and its warnings are said only
/// the first time. The content's templates are its files of "Templates/", as in the packed game,
/// where those alone become templates.
class TemplateFileLoader final : public AppClient::IResourceLoader {
public:
    TemplateFileLoader() { AppClient::ResourceLoader::SetInstance(this); }
    ~TemplateFileLoader() override { AppClient::ResourceLoader::SetInstance(nullptr); }

    std::shared_ptr<AppClient::IAssetHandle> Load(std::string_view assetPath, AppClient::AssetType,
                                                  std::uint32_t /*priority*/) override {
        const std::string file = GetSourceName(assetPath);
        const auto description = ConfigManager::Instance().Get(file, false);
        if (!description) {
            return nullptr;
        }
        const bool isFirstRead = _readFiles.insert(file).second;
        return std::make_shared<LoadedTemplate>(file, *description, isFirstRead);
    }

    std::string GetSourceName(std::string_view assetPath) const override {
        return std::string(assetPath) + std::string(Suffix);
    }

    std::optional<std::vector<std::string>> GetTemplatePaths() const override {
        auto files = ConfigManager::Instance().ListFiles(TemplateFolder);
        if (files) {
            std::erase_if(*files, [](const std::string& file) { return !file.ends_with(Suffix); });
            for (std::string& file : *files) {
                file.resize(file.size() - Suffix.size());
            }
        }
        return files;
    }

private:
    static constexpr std::string_view TemplateFolder = "Templates/";
    static constexpr std::string_view Suffix = ".json";

    std::set<std::string, std::less<>> _readFiles;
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
