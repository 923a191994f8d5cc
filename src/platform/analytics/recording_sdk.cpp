/*
 * Implements the analytics interface in memory: calls that change something are logged as text,
 * and tracked events are stored whole. `Track` joins the identity, super properties and timer of
 * that moment into one event, so a login or property set later does not alter events already
 * stored. Instances share all of this state, and an instance's name shows only in the log.
 */
#include "platform/analytics/recording_sdk.h"

#include <random>

#include "base/format.h"
#include "platform/engine/platform.h"
#include "platform/engine/preferences.h"
#include "platform/engine/screen.h"

namespace Wallkeep::Analytics {

namespace {

constexpr std::string_view DeviceIdKey = "AnalyticsDeviceId";

// A name found in both takes the value from `source`, and names found only in `target` stay.
void Merge(Properties& target, const Properties& source) {
    for (const auto& [name, value] : source.GetMembers()) {
        target.Set(name, value);
    }
}

} // namespace

RecordingSdk& RecordingSdk::Install() {
    const auto sdk = std::make_shared<RecordingSdk>();
    InstallSdk(sdk);
    return *sdk;
}

void RecordingSdk::Start(std::string_view appId, std::string_view serverUrl) {
    _calls.push_back(Format("Start {0} {1}", appId, serverUrl));
}

void RecordingSdk::EnableAutoTrack(AutoTrackEvents events, const Properties& extra,
                                   std::string_view instance) {
    const std::string_view kinds = events == AutoTrackEvents::All ? "All" : "None";
    Record(Format("EnableAutoTrack {0} {1}", kinds, extra), instance);
}

std::string RecordingSdk::GetDeviceId() {
    Engine::Preferences& preferences = Engine::Preferences::Instance();
    // An empty string counts as no id yet.
    if (preferences.GetString(DeviceIdKey).empty()) {
        std::random_device random;
        // Each draw fills eight hexadecimal digits, padded with zeros: 1 and 255 give
        // "00000001000000ff".
        preferences.SetString(DeviceIdKey, Format("{0:x8}{1:x8}", random(), random()));
        // Saved at once, so that a later run finds the same id.
        preferences.Save();
    }
    return preferences.GetString(DeviceIdKey);
}

void RecordingSdk::SetDistinctId(std::string_view id, std::string_view instance) {
    Record(Format("SetDistinctId {0}", id), instance);
    _distinctId = id;
}

void RecordingSdk::Login(std::string_view accountId, std::string_view instance) {
    Record(Format("Login {0}", accountId), instance);
    _accountId = accountId;
}

void RecordingSdk::Logout(std::string_view instance) {
    Record("Logout", instance);
    // Only the account is forgotten. The distinct id and the super properties still go into later
    // events.
    _accountId.clear();
}

void RecordingSdk::TimeEvent(std::string_view eventName, std::string_view instance) {
    Record(Format("TimeEvent {0}", eventName), instance);
    // Creates the timer if there is none. Timing the same name again starts it from zero.
    _timers[std::string(eventName)].Restart();
}

void RecordingSdk::Track(std::string_view eventName, const Properties& properties,
                         std::string_view instance) {
    Record(Format("Track {0}", eventName), instance);
    TrackedEvent event{std::string(eventName),
                       properties,
                       _superProperties,
                       _distinctId,
                       _accountId,
                       std::nullopt};
    // Taking the timer out of the map means that one `TimeEvent` serves one `Track`. If the same
    // event is tracked twice after it, the first has a duration and the second has none.
    if (const auto timer = _timers.extract(event.Name)) {
        event.Duration = timer.mapped().GetElapsed();
    }
    _events.push_back(std::move(event));
}

void RecordingSdk::SetSuperProperties(const Properties& properties, std::string_view instance) {
    Record(Format("SetSuperProperties {0}", properties), instance);
    Merge(_superProperties, properties);
}

Properties RecordingSdk::GetSuperProperties(std::string_view) {
    return _superProperties;
}

Properties RecordingSdk::GetPresetProperties(std::string_view) {
    const Engine::Screen& screen = Engine::Screen::Instance();
    // The first call may create the device id and save it.
    return Properties::Object({{"DeviceId", GetDeviceId()},
                               {"Platform", EnumName(Engine::GetPlatform())},
                               {"ScreenWidth", screen.GetWidth()},
                               {"ScreenHeight", screen.GetHeight()}});
}

void RecordingSdk::UserSet(const Properties& properties, std::string_view instance) {
    Record(Format("UserSet {0}", properties), instance);
    Merge(_userProperties, properties);
}

void RecordingSdk::Record(std::string call, std::string_view instance) {
    // "Logout" for an instance named "b" is logged as "Logout @b", and with an empty name as plain
    // "Logout".
    _calls.push_back(instance.empty() ? std::move(call) : Format("{0} @{1}", call, instance));
}

} // namespace Wallkeep::Analytics
