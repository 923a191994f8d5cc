/*
 * Plays the Java side in plain C++ objects. A caller gets the activity, asks it for the SDK object
 * and calls that; both write to the call list of the RecordingJava that made them, so they hold no
 * state of their own. Strings and arrays are real objects that can be passed as arguments, and
 * Spell turns them into the text of the recorded call.
 */
#include "platform/native/recording_java.h"

#include "base/checks.h"
#include "base/format.h"

namespace Wallkeep::Native {

namespace {

constexpr std::string_view StringClassName = "java.lang.String";
constexpr std::string_view ArrayClassName = "java.lang.reflect.Array";

/// An object without methods.
struct PlainObject : IJavaObject {
    JavaValue Call(std::string_view method, const JavaArguments&) override {
        throw InvalidOperationException(Format("There is no Java method {0}.", method));
    }
};

struct StringObject final : PlainObject {
    std::string Text;
};

struct ArrayObject final : PlainObject {
    std::vector<JavaValue> Elements;
};

// Null when the value holds no reference, a null one, or an object of another type.
template <class T>
T* FindObject(const JavaValue& value) {
    const JavaRef* object = std::get_if<JavaRef>(&value);
    return object ? dynamic_cast<T*>(object->get()) : nullptr;
}

struct ArrayClass final : PlainObject {
    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        if (method == "newInstance") {
            // The length is the second argument; the first, the element type, is ignored. Elements
            // start as null and may be of mixed kinds.
            const auto array = std::make_shared<ArrayObject>();
            array->Elements.resize(static_cast<std::size_t>(JavaCast<int>(At(arguments, 1))));
            return array;
        }
        if (method == "set") {
            // Changes the shared array itself, so everyone who holds a reference to it sees the
            // new element.
            ArrayObject& array = Require(FindObject<ArrayObject>(At(arguments, 0)), "The array");
            At(array.Elements, JavaCast<int>(At(arguments, 1))) = At(arguments, 2);
            return {};
        }
        return PlainObject::Call(method, arguments);
    }
};

// Declared ahead because the two overloads call each other: an array spells its list, and a list
// spells its values.
std::string Spell(const std::vector<JavaValue>& values);

// A string object reads like a plain string, so a record does not tell which of the two the caller
// passed. An array of 1 and null reads [1, null].
std::string Spell(const JavaValue& value) {
    if (const auto* text = FindObject<StringObject>(value)) {
        return Spell(JavaValue(text->Text));
    }
    if (const auto* array = FindObject<ArrayObject>(value)) {
        return "[" + Spell(array->Elements) + "]";
    }
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::string>) {
                return Format("\"{0}\"", held);
            } else if constexpr (std::is_integral_v<T>) {
                return Format("{0}", held);
            } else {
                return std::is_same_v<T, JavaRef> ? "object" : "null";
            }
        },
        value);
}

std::string Spell(const std::vector<JavaValue>& values) {
    std::string text;
    for (const JavaValue& value : values) {
        // An empty text marks the first value. That holds because no value spells as nothing: even
        // an empty string has its quotes.
        text += text.empty() ? "" : ", ";
        text += Spell(value);
    }
    return text;
}

} // namespace

class RecordingJava::PlatformSdk final : public IJavaObject {
public:
    explicit PlatformSdk(RecordingJava& java) : _java(java) {}

    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        // Recorded first, so the call stays in the list when a handler throws. The answer is
        // looked up last, so a handler can still set it for this very call.
        _java.Record(method, arguments);
        _java.OnCall(method, arguments);
        const auto answer = _java.Answers.find(method);
        return answer != _java.Answers.end() ? answer->second : JavaValue();
    }

private:
    RecordingJava& _java;
};

class RecordingJava::Activity final : public PlainObject {
public:
    explicit Activity(RecordingJava& java) : _java(java) {}

    JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
        // Recorded before the name is checked, so an unknown method leaves its entry and then
        // throws.
        _java.Record(method, arguments);
        if (method == "getPlatformSdk") {
            return std::make_shared<PlatformSdk>(_java);
        }
        return PlainObject::Call(method, arguments);
    }

private:
    RecordingJava& _java;
};

RecordingJava& RecordingJava::Install() {
    const auto java = std::make_shared<RecordingJava>();
    InstallJava(java);
    return *java;
}

JavaRef RecordingJava::GetCurrentActivity() {
    return std::make_shared<Activity>(*this);
}

JavaRef RecordingJava::FindClass(std::string_view name) {
    if (name == ArrayClassName) {
        return std::make_shared<ArrayClass>();
    }
    if (name == StringClassName) {
        // Serves only as an argument, such as an array's element type: every call on it throws.
        return std::make_shared<PlainObject>();
    }
    throw InvalidOperationException(Format("There is no Java class {0}.", name));
}

JavaRef RecordingJava::NewObject(std::string_view className, const JavaArguments& arguments) {
    if (className != StringClassName) {
        throw InvalidOperationException(Format("There is no Java constructor {0}.", className));
    }
    const auto object = std::make_shared<StringObject>();
    // A null argument gives an empty text, and one that is not a plain string throws.
    object->Text = JavaCast<std::string>(At(arguments, 0));
    return object;
}

void RecordingJava::Record(std::string_view method, const JavaArguments& arguments) {
    // Spelled at once, so a later change to an array argument does not alter the entry.
    _calls.push_back(Format("{0}({1})", method, Spell(arguments)));
}

} // namespace Wallkeep::Native
