#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Wallkeep::Native {

class IJavaObject;

using JavaRef = std::shared_ptr<IJavaObject>;
/// An argument or a result. The first alternative is null, and also the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, std::string, JavaRef>;
using JavaArguments = std::vector<JavaValue>;

/// A Java object, or a class with its static methods.
class IJavaObject {
public:
    virtual ~IJavaObject() = default;

    /// Throws when there is no such method, or when the method does.
    virtual JavaValue Call(std::string_view method, const JavaArguments& arguments) = 0;
};

/// The Java side of an Android process. Main thread only.
class IJavaEnvironment {
public:
    virtual ~IJavaEnvironment() = default;

    virtual JavaRef GetCurrentActivity() = 0;
    /// By dotted name.
    virtual JavaRef FindClass(std::string_view name) = 0;
    virtual JavaRef NewObject(std::string_view className, const JavaArguments& arguments) = 0;
};

/// Null until the host installs one: the program then runs without Android.
IJavaEnvironment* FindJava();
void InstallJava(std::shared_ptr<IJavaEnvironment> java);

[[noreturn]] void ThrowWrongJavaKind();

/// Null gives the neutral value of `T`, and a value of another kind an `InvalidCastException`.
template <class T>
T JavaCast(const JavaValue& value) {
    if (const T* held = std::get_if<T>(&value)) {
        return *held;
    }
    if (!std::holds_alternative<std::monostate>(value)) {
        ThrowWrongJavaKind();
    }
    return {};
}

} // namespace Wallkeep::Native
