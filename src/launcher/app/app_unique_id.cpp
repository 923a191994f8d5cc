/*
 * Supplies the app's identity from memory, then from the preferences, and makes and stores a new
 * one only if both are empty.
 */
#include "launcher/app/app_unique_id.h"

#include <cstdint>
#include <random>

#include "base/format.h"
#include "platform/engine/preferences.h"

namespace Wallkeep::GameMain {

namespace {

constexpr std::string_view Key = "AppUniqueId";

std::string MakeUniqueId() {
    std::random_device entropy;
    // Four draws of eight digits each, padded with zeros, give the fixed length.
    return Format("{0:x8}{1:x8}{2:x8}{3:x8}", entropy(), entropy(), entropy(), entropy());
}

} // namespace

const std::string& AppUniqueId::GetValue() {
    if (_value.empty()) {
        _value = Engine::Preferences::Instance().GetString(Key);
    }
    if (_value.empty()) {
        SetValue(MakeUniqueId());
    }
    return _value;
}

void AppUniqueId::SetValue(std::string value) {
    // An unchanged value costs no write to the preferences.
    if (value == _value) {
        return;
    }
    _value = std::move(value);
    if (!_value.empty()) {
        Engine::Preferences::Instance().SetString(Key, _value);
    }
}

} // namespace Wallkeep::GameMain
