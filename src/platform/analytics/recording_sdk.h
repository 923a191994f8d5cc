#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/clock.h"
#include "platform/analytics/sdk.h"

namespace Wallkeep::Analytics {

/// An event as the service would receive it.
struct TrackedEvent {
    std::string Name;
    Analytics::Properties Properties;
    Analytics::Properties SuperProperties;
    std::string DistinctId;
    /// Empty while nobody is logged in.
    std::string AccountId;
    /// For an event that was timed.
    std::optional<TimeSpan> Duration;
};

/// Keeps what it is told, for one application, and sends nothing.
class RecordingSdk final : public ISdk {
public:
    /// Makes a new one the process's SDK. It lives until it is replaced.
    static RecordingSdk& Install();

    /// The calls that changed something, oldest first: "TimeEvent start_game".
    const std::vector<std::string>& GetCalls() const { return _calls; }
    const std::vector<TrackedEvent>& GetEvents() const { return _events; }
    const Properties& GetUserProperties() const { return _userProperties; }

    void Start(std::string_view appId, std::string_view serverUrl) override;
    void EnableAutoTrack(AutoTrackEvents events, const Properties& extra,
                         std::string_view instance) override;
    /// Made at random on first use, and kept in the engine's preferences.
    std::string GetDeviceId() override;
    void SetDistinctId(std::string_view id, std::string_view instance) override;
    void Login(std::string_view accountId, std::string_view instance) override;
    void Logout(std::string_view instance) override;
    void TimeEvent(std::string_view eventName, std::string_view instance) override;
    void Track(std::string_view eventName, const Properties& properties,
               std::string_view instance) override;
    void SetSuperProperties(const Properties& properties, std::string_view instance) override;
    Properties GetSuperProperties(std::string_view instance) override;
    Properties GetPresetProperties(std::string_view instance) override;
    void UserSet(const Properties& properties, std::string_view instance) override;

private:
    /// A call for an instance other than the first ends with that instance's name.
    void Record(std::string call, std::string_view instance);

    std::vector<std::string> _calls;
    std::vector<TrackedEvent> _events;
    std::map<std::string, Stopwatch> _timers;
    Properties _superProperties = Properties::Object();
    Properties _userProperties = Properties::Object();
    std::string _distinctId;
    std::string _accountId;
};

} // namespace Wallkeep::Analytics
