/*
 * Passes each call straight to the engine's Preferences and holds no values of its own. Keys are
 * therefore shared with code that uses Preferences directly, such as the version key of
 * StremingAssetsDecompressor.
 */
#include "launcher/common/local_storage.h"

#include "platform/engine/preferences.h"

namespace Wallkeep::GameMain {

using Engine::Preferences;

void DefaultLocalStorage::SetInt(std::string_view key, int value) {
    Preferences::Instance().SetInt(key, value);
}

int DefaultLocalStorage::GetInt(std::string_view key, int defaultValue) const {
    return Preferences::Instance().GetInt(key, defaultValue);
}

void DefaultLocalStorage::SetFloat(std::string_view key, float value) {
    Preferences::Instance().SetFloat(key, value);
}

float DefaultLocalStorage::GetFloat(std::string_view key, float defaultValue) const {
    return Preferences::Instance().GetFloat(key, defaultValue);
}

void DefaultLocalStorage::SetString(std::string_view key, std::string_view value) {
    Preferences::Instance().SetString(key, value);
}

std::string DefaultLocalStorage::GetString(std::string_view key,
                                           std::string_view defaultValue) const {
    return Preferences::Instance().GetString(key, defaultValue);
}

bool DefaultLocalStorage::HasKey(std::string_view key) const {
    return Preferences::Instance().HasKey(key);
}

void DefaultLocalStorage::DeleteKey(std::string_view key) {
    Preferences::Instance().DeleteKey(key);
}

// Reaches beyond the values set through this class: the version stored by
// StremingAssetsDecompressor goes too, so its next Check copies the bundles again.
void DefaultLocalStorage::DeleteAll() {
    Preferences::Instance().DeleteAll();
}

// The setters and deletions above do not call this, so a caller saves once after a group of
// changes.
void DefaultLocalStorage::Save() {
    Preferences::Instance().Save();
}

} // namespace Wallkeep::GameMain
