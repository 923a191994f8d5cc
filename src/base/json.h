#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/record.h"

namespace Wallkeep {

struct JsonMember;

enum class JsonStyle { Compact, Indented };

/// What `Json::Parse` makes of an object that holds a member name twice.
enum class RepeatedNames {
    /// Both members are kept, and `Find` sees the last: texts of other programs may rely on it.
    Keep,
    /// The text is refused, naming the member: in content, a second member is a slip, and a
    /// reader would see only one of the two.
    Refuse,
};

/// A JSON value. Objects keep their members in order. Text that does not parse, and a value taken
/// for what it is not, throw `InvalidDataException`.
///
///     auto config = FromJson<LiveConfig>(text, {.IgnoreCase = true});
///     Json request = Json::Object({{"method", name}, {"params", ToJson(args)}, {"id", 1}});
///     std::string body = request.ToString();
///     Json answer = Json::Parse(reply);
///     if (const Json* error = answer.Find("error")) { int code = error->At("code").As<int>(); }
class Json {
public:
    /// Deeper nesting is refused by `Parse`.
    static constexpr std::size_t MaxDepth = 256;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    template <std::signed_integral Integer>
    Json(Integer value) : Json(FromSigned(value)) {}
    template <std::unsigned_integral Integer>
    Json(Integer value) : Json(FromUnsigned(value)) {}
    /// Holds the shortest decimal that reads back as `value`: 3.3, not 3.299999952.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const void*) = delete;

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::initializer_list<Json> elements = {});
    static Json Object();
    static Json Object(std::initializer_list<JsonMember> members);

    /// Comments and a byte order mark are allowed.
    static Json Parse(std::string_view text, RepeatedNames repeated = RepeatedNames::Keep);
    /// Indentation is two spaces. NaN and the infinities are written as null.
    std::string ToString(JsonStyle style = JsonStyle::Compact) const;

    /// An object's kind is `Map`.
    ValueKind GetKind() const;
    bool IsNull() const { return GetKind() == ValueKind::Null; }
    bool IsString() const { return GetKind() == ValueKind::String; }
    bool IsArray() const { return GetKind() == ValueKind::Array; }
    bool IsObject() const { return GetKind() == ValueKind::Map; }

    const std::vector<Json>& GetElements() const;
    const std::vector<JsonMember>& GetMembers() const;
    /// The last member of that name; null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member must exist.
    const Json& At(std::string_view name) const;

    /// Appends to an array; null becomes one.
    Json& Add(Json element);
    /// Replaces or appends an object's member; null becomes an object. Returns the member's value.
    Json& Set(std::string_view name, Json value);

    /// Converts to anything that has a `Codec`.
    template <class T>
    T As(const ReadOptions& options = {}) const {
        T value{};
        ReadInto(value, options);
        return value;
    }

    template <class T>
    void ReadInto(T& value, const ReadOptions& options = {}) const {
        Read([&](const ValueReader& reader) { ReadValue(reader, value); }, options);
    }

    /// Shows this value to a codec or a `RecordInfo`.
    void Read(FunctionRef<void(const ValueReader&)> read, const ReadOptions& options = {}) const;
    /// The one value that `write` writes.
    static Json Write(FunctionRef<void(ValueWriter&)> write);

    bool operator==(const Json& other) const;

private:
    friend Codec<Json>;
    class Builder;
    class Reader;
    class Parser;
    class Printer;

    static Json FromSigned(std::int64_t value);
    static Json FromUnsigned(std::uint64_t value);

    /// The unsigned alternative holds only what the signed one cannot.
    std::variant<std::nullptr_t, bool, std::int64_t, std::uint64_t, double, std::string,
                 std::vector<Json>, std::vector<JsonMember>>
        _value;
};

struct JsonMember {
    std::string Name;
    Json Value;

    bool operator==(const JsonMember&) const = default;
};

/// A record's field may hold any JSON value.
template <>
struct Codec<Json> {
    static void Read(const ValueReader& reader, Json& value);
    static void Write(ValueWriter& writer, const Json& value);
};

/// Records become objects by name, enumerations numbers, bytes Base64, and dates ISO 8601 texts.
template <class T>
Json ToJson(const T& value) {
    return Json::Write([&](ValueWriter& writer) { WriteValue(writer, value); });
}

template <class T>
T FromJson(std::string_view text, const ReadOptions& options = {}) {
    return Json::Parse(text).As<T>(options);
}

} // namespace Wallkeep
