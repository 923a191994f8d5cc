#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/json.h"
#include "platform/engine/component.h"
#include "platform/engine/messages.h"
#include "platform/native/java.h"

namespace Wallkeep::GameMain {

/// The bridge to the app's Java code: calls go out to the activity's platform SDK object, and
/// messages come back to the scene object "AndroidNative". Main thread only.
class AndroidNative final : public Engine::Component, public Engine::IMessageReceiver {
public:
    // What the application module's handlers find inside a message's parameter.
    static constexpr std::string_view Base64StrBytes = "Base64StrBytes";
    static constexpr std::string_view ResultKey = "Result";
    enum class ResultCode { Success = 1, Failed, Cancel };

    struct Message {
        static void DescribeFields(FieldTable<Message>& fields);

        std::optional<std::string> Id;
        Json Param;
    };

    using MessageHandler = std::function<void(const Json& param)>;

    /// The scene's, or else a new one. It survives scene changes.
    static AndroidNative& Instance();

    // These throw `NullReferenceException` without Android.
    static Native::JavaRef JavaArrayFromCS(std::span<const std::string> values);
    Native::IJavaObject& GetJavaObject();

    /// Throws `ArgumentException` for an id that has a handler.
    void RegisterMessageHandler(const std::string& id, MessageHandler handler);
    void UnregisterMessageHandler(const std::string& id);

    /// Takes a `Message` as JSON. One that has no handler is dropped.
    void HandleMessage(std::string_view json);

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;

private:
    Native::JavaRef _javaObject;
    std::map<std::string, MessageHandler> _handlers;
};

} // namespace Wallkeep::GameMain
