#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/json.h"

namespace Wallkeep::Analytics {

/// A JSON object: names and values, in the order in which they were set.
using Properties = Json;

/// The events that an SDK can send by itself.
enum class AutoTrackEvents { None, All };

/// The client library of an analytics service. `instance` picks one of several started
/// applications; the empty text is the first. Main thread only.
class ISdk {
public:
    virtual ~ISdk() = default;

    virtual void Start(std::string_view appId, std::string_view serverUrl) = 0;
    virtual void EnableAutoTrack(AutoTrackEvents events, const Properties& extra,
                                 std::string_view instance) = 0;

    /// The same at every start on one device.
    virtual std::string GetDeviceId() = 0;
    /// Says whose events these are while nobody is logged in.
    virtual void SetDistinctId(std::string_view id, std::string_view instance) = 0;
    virtual void Login(std::string_view accountId, std::string_view instance) = 0;
    virtual void Logout(std::string_view instance) = 0;

    /// The next event of that name carries the time since this call.
    virtual void TimeEvent(std::string_view eventName, std::string_view instance) = 0;
    virtual void Track(std::string_view eventName, const Properties& properties,
                       std::string_view instance) = 0;

    /// Adds to the properties that every later event carries.
    virtual void SetSuperProperties(const Properties& properties, std::string_view instance) = 0;
    virtual Properties GetSuperProperties(std::string_view instance) = 0;
    /// What the SDK collects by itself.
    virtual Properties GetPresetProperties(std::string_view instance) = 0;
    virtual void UserSet(const Properties& properties, std::string_view instance) = 0;
};

/// A `RecordingSdk`, unless the host has installed another.
ISdk& GetSdk();
void InstallSdk(std::shared_ptr<ISdk> sdk);

} // namespace Wallkeep::Analytics
