#include "launcher/platforms/android_native.h"

#include "base/format.h"
#include "launcher/common/persistent_component.h"

namespace Wallkeep::GameMain {

namespace {

using Native::JavaCast;
using Native::JavaRef;

Native::IJavaEnvironment& RequireJava() {
    return Require(Native::FindJava(), "The Android environment");
}

} // namespace

void AndroidNative::Message::DescribeFields(FieldTable<Message>& fields) {
    WALLKEEP_FIELD(fields, Id);
    WALLKEEP_FIELD(fields, Param);
}

AndroidNative& AndroidNative::Instance() {
    return PersistentComponent<AndroidNative>::Get("AndroidNative");
}

JavaRef AndroidNative::JavaArrayFromCS(std::span<const std::string> values) {
    constexpr std::string_view StringClass = "java.lang.String";
    Native::IJavaEnvironment& java = RequireJava();
    const JavaRef arrays = java.FindClass("java.lang.reflect.Array");
    const int length = static_cast<int>(values.size());
    const Native::JavaValue array =
        arrays->Call("newInstance", {java.FindClass(StringClass), length});
    for (int i = 0; i < length; ++i) {
        arrays->Call("set", {array, i, java.NewObject(StringClass, {At(values, i)})});
    }
    return JavaCast<JavaRef>(array);
}

Native::IJavaObject& AndroidNative::GetJavaObject() {
    if (!_javaObject) {
        const JavaRef activity = RequireJava().GetCurrentActivity();
        _javaObject =
            JavaCast<JavaRef>(Require(activity, "The activity").Call("getPlatformSdk", {}));
    }
    return Require(_javaObject, "The platform SDK object");
}

void AndroidNative::RegisterMessageHandler(const std::string& id, MessageHandler handler) {
    if (!_handlers.try_emplace(id, std::move(handler)).second) {
        throw ArgumentException(Format("The message \"{0}\" already has a handler.", id));
    }
}

void AndroidNative::UnregisterMessageHandler(const std::string& id) {
    _handlers.erase(id);
}

void AndroidNative::HandleMessage(std::string_view json) {
    const auto message = FromJson<Message>(json, {.IgnoreCase = true});
    const auto found = message.Id ? _handlers.find(*message.Id) : _handlers.end();
    if (found != _handlers.end() && found->second) {
        // A copy, so that the handler may unregister itself.
        const MessageHandler handler = found->second;
        handler(message.Param);
    }
}

bool AndroidNative::ReceiveMessage(std::string_view method, const std::string& argument) {
    if (method != "HandleMessage") {
        return false;
    }
    HandleMessage(argument);
    return true;
}

} // namespace Wallkeep::GameMain
