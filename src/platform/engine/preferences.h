#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "base/process_state.h"
#include "base/subscription.h"

namespace Wallkeep::Engine {

/// Small values that outlast the process. A key holds one value, and a getter of another kind
/// answers its fallback. Main thread only.
class Preferences {
public:
    static Preferences& Instance() { return ProcessWide<Preferences>::Get(); }

    /// Takes the values from the file, and saves there from now on, also at the quit. A missing
    /// file is empty; so is an unreadable one, after a warning.
    void Open(std::string path);
    /// Replaces the file in one step. Until `Open` there is none, and the values stay in memory.
    void Save() const;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key) { _values.erase(std::string(key)); }
    void DeleteAll() { _values.clear(); }

private:
    using Value = std::variant<int, float, std::string>;

    template <class T>
    T Get(std::string_view key, T fallback) const;
    void ReadFile();

    std::map<std::string, Value, std::less<>> _values;
    std::string _path;
    Subscription _saveAtQuit;
};

} // namespace Wallkeep::Engine
