#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/device.h"

namespace Wallkeep::GameMain {

/// The built-in string table "LiveLanguage". A row is an object of texts by system language, or,
/// for the tips, an array of texts by language id. A text that is not there reads as its key.
class LanguageTable {
public:
    /// Throws when the resource is missing or malformed.
    static LanguageTable Read();

    /// Falls back to English.
    std::string Get(std::string_view key, Engine::SystemLanguage language) const;
    std::string Get(std::string_view key, int languageId) const;

private:
    std::map<std::string, std::map<Engine::SystemLanguage, std::string>, std::less<>> _byLanguage;
    std::map<std::string, std::vector<std::string>, std::less<>> _byId;
};

} // namespace Wallkeep::GameMain
