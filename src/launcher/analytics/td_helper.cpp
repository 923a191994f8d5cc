/*
 * Passes analytics calls on to the SDK under one shared instance name. `Init` has to start the SDK
 * and settle the identity before the other calls are of use. The overloads that take a function
 * build a property set first and then go the same way as the plain ones.
 */
#include "launcher/analytics/td_helper.h"

#include "base/checks.h"
#include "base/format.h"
#include "launcher/app/app_unique_id.h"
#include "launcher/live/live_configuration.h"
#include "platform/engine/log.h"

namespace Wallkeep::GameMain::TDHelper {

namespace {

using Analytics::GetSdk;

constexpr std::string_view DefaultInstance;

Properties Collect(const FillProperties& fill) {
    Properties properties = Properties::Object();
    if (fill) {
        // Runs at once, before the event is sent, so the function may capture the caller's locals
        // by reference.
        fill(properties);
    }
    return properties;
}

} // namespace

void Init() {
    const auto config =
        Require(LiveConfiguration::Instance().Configuration, "The live configuration")
            .GetTDConfig();
    if (!config) {
        Engine::Log::Error("--- TDHelper: The file TDConfig.json is not found!");
        // The SDK is not started, and `AppUniqueId` keeps its own value.
        return;
    }
    // A missing field becomes an empty string and does not stop the start.
    const std::string appId = config->AppId.value_or("");
    const std::string serverUrl = config->ServerUrl.value_or("");
    Engine::Log::Info(Format("--- TDHelper: AppId: {0}, ServerUrl: {1}", appId, serverUrl));

    Analytics::ISdk& sdk = GetSdk();
    sdk.Start(appId, serverUrl);
    sdk.EnableAutoTrack(Analytics::AutoTrackEvents::All, Properties::Object(), DefaultInstance);
    const std::string deviceId = sdk.GetDeviceId();
    // The same device id goes to the SDK and to `AppUniqueId`, so analytics and the app's other
    // users of that id name the device alike.
    sdk.SetDistinctId(deviceId, DefaultInstance);
    AppUniqueId::Instance().SetValue(deviceId);
}

void Login(int userId) {
    // The SDK is given the number as decimal text.
    GetSdk().Login(std::to_string(userId), DefaultInstance);
}

void Logout() {
    GetSdk().Logout(DefaultInstance);
}

void TimeEvent(std::string_view eventName) {
    GetSdk().TimeEvent(eventName, DefaultInstance);
}

void Track(std::string_view eventName, const Properties& properties) {
    GetSdk().Track(eventName, properties, DefaultInstance);
}

void Track(std::string_view eventName, const FillProperties& fill) {
    Track(eventName, Collect(fill));
}

void SetSuperProperties(const Properties& properties) {
    GetSdk().SetSuperProperties(properties, DefaultInstance);
}

void SetSuperProperties(const FillProperties& fill) {
    SetSuperProperties(Collect(fill));
}

Properties GetSuperProperties() {
    return GetSdk().GetSuperProperties(DefaultInstance);
}

Properties GetPresetProperties() {
    return GetSdk().GetPresetProperties(DefaultInstance);
}

void UserSet(const Properties& properties) {
    GetSdk().UserSet(properties, DefaultInstance);
}

void UserSet(const FillProperties& fill) {
    UserSet(Collect(fill));
}

} // namespace Wallkeep::GameMain::TDHelper
