#pragma once

#include <functional>
#include <string_view>

#include "platform/analytics/sdk.h"

/// The front of the analytics SDK. Main thread only.
namespace Wallkeep::GameMain::TDHelper {

using Analytics::Properties;
/// Is given a new, empty set of properties. An empty function leaves it so.
using FillProperties = std::function<void(Properties&)>;

/// Starts the SDK from the installed `TDConfig`, and makes its device id the `AppUniqueId`. Without
/// that configuration it only logs an error.
void Init();

void Login(int userId);
void Logout();

/// The next event of that name carries the time since this call.
void TimeEvent(std::string_view eventName);
void Track(std::string_view eventName, const Properties& properties = Properties::Object());
void Track(std::string_view eventName, const FillProperties& fill);

/// Adds to the properties that every later event carries.
void SetSuperProperties(const Properties& properties);
void SetSuperProperties(const FillProperties& fill);
Properties GetSuperProperties();
/// What the SDK collects by itself.
Properties GetPresetProperties();

void UserSet(const Properties& properties);
void UserSet(const FillProperties& fill);

} // namespace Wallkeep::GameMain::TDHelper
