#pragma once

#include <string>
#include <string_view>

namespace Wallkeep::Engine {

/// A component that native code can call by name.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;

    /// False when the component has no such method.
    virtual bool ReceiveMessage(std::string_view method, const std::string& argument) = 0;
};

/// Calls a method on every receiver of the active scene object of that name, at once. A message
/// that nothing takes is logged, and so is what a receiver throws. Main thread only.
void SendMessage(std::string_view objectName, std::string_view method, const std::string& argument);

} // namespace Wallkeep::Engine
