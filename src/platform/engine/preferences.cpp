/*
 * Keeps typed values in memory by key and mirrors them to a JSON file. Opening loads the file
 * through the ordinary setters and arranges a save at quit; between those, changes reach the disk
 * only when a save is requested. The JSON kind of each value decides which type it is loaded as.
 */
#include "platform/engine/preferences.h"

#include <filesystem>
#include <utility>

#include "base/files.h"
#include "base/format.h"
#include "base/json.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/log.h"

namespace Wallkeep::Engine {

void Preferences::Open(std::string path) {
    _path = std::move(path);
    // Subscribed before the file check, so a first run without a file still saves at quit. The
    // guard logs a failed save instead of letting it escape into the quit event.
    _saveAtQuit = FrameLoop::Instance().OnQuit.Subscribe([this] { Log::Guard([&] { Save(); }); });
    _values.clear();
    if (std::error_code error; !std::filesystem::exists(_path, error)) {
        return;
    }
    try {
        ReadFile();
    } catch (const IOException& failure) {
        // Entries are stored one by one, so a failure partway would otherwise leave a mix of
        // loaded and absent values.
        _values.clear();
        Log::Warning(Format("The preferences in {0} are lost: {1}", _path, failure.GetMessage()));
    }
}

void Preferences::ReadFile() {
    const Json file = Json::Parse(ReadAllText(_path));
    for (const auto& [key, value] : file.GetMembers()) {
        if (value.IsString()) {
            SetString(key, value.As<std::string>());
        } else if (value.GetKind() == ValueKind::Real) {
            SetFloat(key, value.As<float>());
        } else if (!value.IsNull()) {
            SetInt(key, value.As<int>());
        }
    }
}

void Preferences::Save() const {
    if (_path.empty()) {
        return;
    }
    Json file = Json::Object();
    for (const auto& [key, value] : _values) {
        file.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
    }
    WriteFileAtomically(_path, AsBytes(file.ToString(JsonStyle::Indented)));
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = _values.find(key);
    // A value of another type yields null here and so the fallback: after setting the int 3,
    // asking for a float with fallback 1.5 gives 1.5.
    const T* value = entry != _values.end() ? std::get_if<T>(&entry->second) : nullptr;
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    // Assignment also replaces the held type, so a key that was a string becomes an int.
    _values[std::string(key)] = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
    _values[std::string(key)] = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    _values[std::string(key)] = std::string(value);
}

} // namespace Wallkeep::Engine
