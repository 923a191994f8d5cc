#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/event.h"
#include "platform/native/java.h"

namespace Wallkeep::Native {

/// A Java side whose activity has a platform SDK object that records its calls and does nothing
/// else: it installs no package and ends no process. It also knows strings and arrays.
class RecordingJava final : public IJavaEnvironment {
public:
    /// Makes a new one the process's Java side. Its objects must not be called once it is replaced.
    static RecordingJava& Install();

    /// The calls on the activity and on its SDK object, oldest first: `installApk("/a.apk")`.
    const std::vector<std::string>& GetCalls() const { return _calls; }

    JavaRef GetCurrentActivity() override;
    JavaRef FindClass(std::string_view name) override;
    JavaRef NewObject(std::string_view className, const JavaArguments& arguments) override;

    /// The SDK object's results by method name. Any other method gives null.
    std::map<std::string, JavaValue, std::less<>> Answers;
    /// Raised for each call on the SDK object. What a handler throws reaches the caller, as an
    /// exception in Java code would.
    Event<std::string_view, const JavaArguments&> OnCall;

private:
    class Activity;
    class PlatformSdk;

    void Record(std::string_view method, const JavaArguments& arguments);

    std::vector<std::string> _calls;
};

} // namespace Wallkeep::Native
