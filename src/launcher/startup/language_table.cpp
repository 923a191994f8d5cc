#include "launcher/startup/language_table.h"

#include "base/json.h"
#include "launcher/live/live_configuration.h"

namespace Wallkeep::GameMain {

LanguageTable LanguageTable::Read() {
    const Json rows = Json::Parse(ReadLiveText("LiveLanguage"));
    LanguageTable table;
    for (const auto& [key, row] : rows.GetMembers()) {
        if (row.IsArray()) {
            row.ReadInto(table._byId[key]);
            continue;
        }
        for (const auto& [name, text] : row.GetMembers()) {
            if (const auto language = ParseEnum<Engine::SystemLanguage>(name, true)) {
                text.ReadInto(table._byLanguage[key][*language]);
            }
        }
    }
    return table;
}

std::string LanguageTable::Get(std::string_view key, Engine::SystemLanguage language) const {
    if (const auto row = _byLanguage.find(key); row != _byLanguage.end()) {
        for (const auto candidate : {language, Engine::SystemLanguage::English}) {
            if (const auto text = row->second.find(candidate); text != row->second.end()) {
                return text->second;
            }
        }
    }
    return std::string(key);
}

std::string LanguageTable::Get(std::string_view key, int languageId) const {
    const auto row = _byId.find(key);
    if (row == _byId.end() || languageId < 0 || languageId >= std::ssize(row->second)) {
        return std::string(key);
    }
    return row->second[static_cast<std::size_t>(languageId)];
}

} // namespace Wallkeep::GameMain
