/*
 * Sets up the shared services for a test: a recorded log, configuration served from memory,
 * serializers and timers. Tests put their files in with `SetConfigFile`, start the defines if they
 * need them, and read back what was logged. The lock guards the record, which the logger's event
 * fills.
 */
#include "tests/support/common/common_test.h"

#include <map>

#include "base/process_state.h"
#include "base/type_registry.h"
#include "common/defines/config_manager.h"
#include "common/defines/define_manager.h"
#include "common/defines/entity_type_define_query.h"
#include "common/register_types.h"
#include "sample/app/host/json_config_serializer.h"
#include "sample/app/host/message_pack_serializer.h"
#include "sample/app/host/standard_timer_factory.h"

namespace Wallkeep {

class CommonTest::ConfigFiles final : public IConfigLoader {
public:
    std::map<std::string, std::string, std::less<>> Texts;

    std::optional<std::string> Load(std::string_view file) override {
        const auto found = Texts.find(file);
        return found == Texts.end() ? std::nullopt : std::optional(found->second);
    }

    std::optional<std::vector<std::string>> ListFiles(std::string_view folder) override {
        std::vector<std::string> files;
        for (const auto& [name, text] : Texts) {
            // A plain comparison of beginnings: "A" matches "A/x" and "AB/x" alike. The names come
            // back whole and in sorted order.
            if (name.starts_with(folder)) {
                files.push_back(name);
            }
        }
        return files;
    }
};

CommonTest::CommonTest() : _configFiles(std::make_shared<ConfigFiles>()) {
    // Joined before the logger starts, so that its first lines are recorded too.
    Logger::Instance().OnWriteLog += Bind<&CommonTest::RecordLine>(this);
    Logger::Instance().Start();
    Common2::RegisterTypes(TypeRegistry::Instance());
    ConfigManager::Instance().Start(_configFiles, std::make_shared<Sample::JsonConfigSerializer>());
    MessageSerializer::Instance().SetSerializer(std::make_shared<Sample::MessagePackSerializer>());
    TimerFactory::SetInstance(std::make_unique<Sample::StandardTimerFactory>());
}

CommonTest::~CommonTest() {
    // Services may log as they stop, so they go while the record still stands.
    ResetProcessState();
}

// Returns copies, so the caller may go on logging while it looks at them. Without a type it
// returns every line.
std::vector<std::string> CommonTest::GetLog(std::optional<LogType> type) const {
    const std::lock_guard lock(_logLock);
    std::vector<std::string> texts;
    for (const Line& line : _log) {
        if (!type || line.Type == *type) {
            texts.push_back(line.Text);
        }
    }
    return texts;
}

void CommonTest::ClearLog() {
    const std::lock_guard lock(_logLock);
    _log.clear();
}

void CommonTest::SetConfigFile(std::string name, std::string json) {
    // Replaces an earlier text of the same name.
    _configFiles->Texts.insert_or_assign(std::move(name), std::move(json));
}

void CommonTest::StartDefines() {
    const auto query = std::make_shared<DefaultEntityTypeDefineQuery>(ModuleNames());
    for (const DefineFileNameInfo& file : query->GetDefinesFileName()) {
        // Gives an empty object to each file that the query names, but keeps a text that the test
        // has already set. Files must therefore be set before this call to be seen by the start
        // below.
        _configFiles->Texts.try_emplace(file.FileName, "{}");
    }
    DefineManager::Instance().Start({}, query);
}

void CommonTest::RecordLine(Logger&, LogType type, const DateTime&, const std::string& line) {
    constexpr std::string_view EndOfPrefix = " - ";
    const std::lock_guard lock(_logLock);
    // Cuts at the first separator only, so "x - a - b" is kept as "a - b".
    _log.push_back({type, line.substr(line.find(EndOfPrefix) + EndOfPrefix.size())});
}

} // namespace Wallkeep
