/*
 * Holds the in-memory JSON tree and joins it to the codecs in both directions. To read, a `Reader`
 * presents a node, or a member name, through the `ValueReader` interface and makes further readers
 * as a codec descends. To write, a `Builder` takes the codec's stream of writes and folds it into
 * one tree, closing each container by counting down the values it was promised. `Codec<Json>` does
 * the same for a `Json` held inside another value. Readers borrow the tree, so it must stay alive
 * and unchanged while they are in use.
 */
#include "base/json.h"

#include <charconv>

#include "base/base64.h"
#include "base/date_time.h"
#include "base/exception.h"
#include "base/format.h"

namespace Wallkeep {
namespace {

// Prints the float as its shortest decimal and parses that text as a double, so 3.3f gives 3.3,
// where a plain cast gives 3.299999952. `wide` starts as the plain cast, which stays if the parse
// fails.
double WidenAsDecimal(float value) {
    char text[32];
    double wide = value;
    std::from_chars(text, std::to_chars(text, std::end(text), value).ptr, wide);
    return wide;
}

} // namespace

/// Shows a value, or the name of a member, to codecs.
class Json::Reader final : public ValueReader {
public:
    Reader(const Json& json, const ReadOptions& options, bool isRoot = false)
        : ValueReader(options), _json(&json), _isRoot(isRoot) {}
    // Leaves `_json` null, which marks this reader as a member name: it is always a string, and
    // only the string accessors may be used on it.
    Reader(const JsonMember& member, const ReadOptions& options)
        : ValueReader(options), _key(member.Name) {}

    ValueKind GetKind() const override { return _json ? _json->GetKind() : ValueKind::String; }

    Bytes ReadBytes() const override { return Base64::Decode(ReadString()); }
    DateTime ReadDateTime() const override {
        return Expect(DateTime::TryParse(ReadString()), "a date");
    }
    TimeSpan ReadTimeSpan() const override {
        return Expect(TimeSpan::TryParse(ReadString()), "a duration");
    }

private:
    template <class T>
    T Expect(std::optional<T> parsed, std::string_view what) const {
        if (!parsed) {
            Fail(Format("\"{0}\" is not {1}", ReadString(), what));
        }
        // Relies on `Fail` not returning, since an empty optional must not be dereferenced.
        return *std::move(parsed);
    }

    bool IsTextKey() const override { return !_json; }
    bool IsRoot() const override { return _isRoot; }
    bool GetBool() const override { return std::get<bool>(_json->_value); }
    double GetReal() const override { return std::get<double>(_json->_value); }

    Integer GetInteger() const override {
        if (const auto* value = std::get_if<std::int64_t>(&_json->_value)) {
            // A negative number keeps its two's complement bits beside the flag: -1 becomes
            // {18446744073709551615, true}.
            return {static_cast<std::uint64_t>(*value), *value < 0};
        }
        return {std::get<std::uint64_t>(_json->_value), false};
    }

    std::string_view GetString() const override {
        return _json ? std::string_view(std::get<std::string>(_json->_value)) : _key;
    }

    void VisitElements(ElementVisitor visit) const override {
        for (const Json& element : _json->GetElements()) {
            // The reader is a temporary that lives only for this call, so a visitor must not keep
            // its address.
            visit(Reader(element, GetOptions()));
        }
    }

    void VisitEntries(EntryVisitor visit) const override {
        for (const JsonMember& member : _json->GetMembers()) {
            visit(Reader(member, GetOptions()), Reader(member.Value, GetOptions()));
        }
    }

    const Json* _json = nullptr;
    std::string_view _key;
    bool _isRoot = false;
};

/// Makes a tree of what codecs write.
class Json::Builder final : public ValueWriter {
public:
    Json Result;

    void WriteNull() override { Put(nullptr); }
    void WriteBool(bool value) override { Put(value); }
    void WriteSigned(std::int64_t value) override { Put(value); }
    void WriteUnsigned(std::uint64_t value) override { Put(value); }
    void WriteFloat(float value) override { Put(value); }
    void WriteDouble(double value) override { Put(value); }
    void WriteString(std::string_view value) override { Put(value); }
    void WriteBytes(ByteSpan value) override { Put(Base64::Encode(value)); }
    void WriteDateTime(const DateTime& value) override { Put(value.ToIsoString()); }
    void WriteTimeSpan(const TimeSpan& value) override { Put(value.ToString()); }
    void BeginArray(std::size_t count) override { Begin(Array(), count); }
    // An entry takes two writes, its name and then its value, so a map of 2 entries waits for 4.
    void BeginMap(std::size_t count) override { Begin(Object(), count * 2); }
    bool UsesIntegerKeys() const override { return false; }

private:
    struct OpenContainer {
        Json Value;
        /// An object counts names and values.
        std::size_t Remaining = 0;
    };

    // `count` must be exact, because nothing else closes a container. An empty one gets no later
    // write to close it, so it is put in place at once.
    void Begin(Json container, std::size_t count) {
        if (count == 0) {
            Put(std::move(container));
        } else {
            _open.push_back({std::move(container), count});
        }
    }

    // Adds a finished value to the innermost open container. If that fills it, the container
    // itself becomes the value for the one around it, and so on outwards. For [[1]], writing 1
    // fills the inner array, which then fills the outer one, which becomes `Result`.
    void Put(Json value) {
        while (!_open.empty()) {
            OpenContainer& open = _open.back();
            Append(open, std::move(value));
            if (--open.Remaining > 0) {
                return;
            }
            value = std::move(open.Value);
            _open.pop_back();
        }
        Result = std::move(value);
    }

    static void Append(OpenContainer& open, Json value) {
        auto* members = std::get_if<std::vector<JsonMember>>(&open.Value._value);
        if (!members) {
            open.Value.Add(std::move(value));
        } else if (open.Remaining % 2 == 0) {
            // Names must be text, so any other key takes its JSON text: the number 5 becomes "5".
            members->push_back({value.IsString() ? value.As<std::string>() : value.ToString()});
        } else {
            members->back().Value = std::move(value);
        }
    }

    std::vector<OpenContainer> _open;
};

// Null is the variant's first alternative, so a default-made value is null.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _value(value) {}
Json::Json(float value) : _value(WidenAsDecimal(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json::~Json() = default;

// Taking `other` by value completes the copy or move before `_value` is replaced, so a value may
// be assigned from one of its own children.
Json& Json::operator=(Json other) noexcept {
    _value = std::move(other._value);
    return *this;
}

// Members compare in order, so the same members in another order are unequal. The held alternative
// counts too: the integer 1 differs from the real 1.0.
bool Json::operator==(const Json& other) const {
    return _value == other._value;
}

Json Json::FromSigned(std::int64_t value) {
    Json json;
    json._value = value;
    return json;
}

// Gives each integer a single representation, on which equality depends: 5 is held as signed
// whichever type it came from, and only values from 9223372036854775808 up stay unsigned.
Json Json::FromUnsigned(std::uint64_t value) {
    if (value <= INT64_MAX) {
        return FromSigned(static_cast<std::int64_t>(value));
    }
    Json json;
    json._value = value;
    return json;
}

Json Json::Array(std::initializer_list<Json> elements) {
    Json json;
    json._value.emplace<std::vector<Json>>(elements);
    return json;
}

Json Json::Object() {
    return Object({});
}

Json Json::Object(std::initializer_list<JsonMember> members) {
    Json json;
    json._value.emplace<std::vector<JsonMember>>(members);
    return json;
}

ValueKind Json::GetKind() const {
    using enum ValueKind;
    // Indexed by the variant's alternative, so it must follow the order of `_value`'s types; both
    // integer types share one kind.
    static constexpr ValueKind Kinds[] = {Null, Bool, Integer, Integer, Real, String, Array, Map};
    return Kinds[_value.index()];
}

const std::vector<Json>& Json::GetElements() const {
    if (!IsArray()) {
        Reader(*this, {}).FailExpecting("an array");
    }
    return std::get<std::vector<Json>>(_value);
}

const std::vector<JsonMember>& Json::GetMembers() const {
    if (!IsObject()) {
        Reader(*this, {}).FailExpecting("an object");
    }
    return std::get<std::vector<JsonMember>>(_value);
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const std::vector<JsonMember>& members = GetMembers();
    // Searches backwards so that the last of several equal names wins. The cost is linear in the
    // number of members.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->Name == name) {
            return &member->Value;
        }
    }
    return nullptr;
}

const Json& Json::At(std::string_view name) const {
    const Json* value = Find(name);
    if (!value) {
        throw InvalidDataException(Format("{0}: the member is missing", name));
    }
    return *value;
}

Json& Json::Add(Json element) {
    if (IsNull()) {
        *this = Array();
    }
    // The cast is sound because this object is not const here. The returned reference lasts only
    // until the array grows again.
    return const_cast<std::vector<Json>&>(GetElements()).emplace_back(std::move(element));
}

Json& Json::Set(std::string_view name, Json value) {
    if (IsNull()) {
        *this = Object();
    }
    // With repeated names only the last one is replaced. A value that is neither null nor an
    // object finds nothing here and is refused by `GetMembers` below.
    if (const Json* existing = Find(name)) {
        return const_cast<Json&>(*existing) = std::move(value);
    }
    auto& members = const_cast<std::vector<JsonMember>&>(GetMembers());
    members.push_back({std::string(name), std::move(value)});
    return members.back().Value;
}

void Json::Read(FunctionRef<void(const ValueReader&)> read, const ReadOptions& options) const {
    // Only this reader is marked as the root; those made for elements and members are not.
    read(Reader(*this, options, true));
}

// Gives null if `write` writes nothing or leaves a container short of its count; after several
// complete values, the last one stays.
Json Json::Write(FunctionRef<void(ValueWriter&)> write) {
    Builder builder;
    write(builder);
    return std::move(builder.Result);
}

void Codec<Json>::Read(const ValueReader& reader, Json& value) {
    switch (reader.GetKind()) {
        case ValueKind::Null:
            value = nullptr;
            break;
        case ValueKind::Bool:
            value = reader.ReadBool();
            break;
        case ValueKind::Integer:
            // The sign chooses the type, as neither covers both ends: -5 needs the signed one,
            // 18446744073709551615 the unsigned one.
            value = reader.ReadReal() < 0 ? Json(ReadValue<std::int64_t>(reader))
                                          : Json(ReadValue<std::uint64_t>(reader));
            break;
        case ValueKind::Real:
            value = reader.ReadReal();
            break;
        case ValueKind::String:
            value = reader.ReadString();
            break;
        case ValueKind::Array:
            value = Json::Array();
            ReadElements<Json>(reader, [&](Json element) { value.Add(std::move(element)); });
            break;
        case ValueKind::Map:
            value = Json::Object();
            ReadEntries<std::string, Json>(reader, [&](std::string name, Json member) {
                // Appends directly instead of calling `Set`, which would merge repeated names and
                // search all earlier members for each new one.
                std::get<std::vector<JsonMember>>(value._value)
                    .push_back({std::move(name), std::move(member)});
            });
            break;
        default:
            reader.FailExpecting("a JSON value");
    }
}

void Codec<Json>::Write(ValueWriter& writer, const Json& value) {
    std::visit(
        [&]<class T>(const T& held) {
            // Null and objects need their own branches; the other alternatives go to the
            // `WriteValue` overload for their type.
            if constexpr (std::is_null_pointer_v<T>) {
                writer.WriteNull();
            } else if constexpr (std::is_same_v<T, std::vector<JsonMember>>) {
                WriteEntries(writer, held, held.size());
            } else {
                WriteValue(writer, held);
            }
        },
        value._value);
}

} // namespace Wallkeep
