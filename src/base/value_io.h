#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/function_ref.h"

// What a data format implements so that every record can be read from it and written to it.
namespace Wallkeep {

class DateTime;
class EnumInfo;
struct TimeSpan;

// g++ 12 takes the enumerator `Bytes` for a shadow of the type `Bytes` when that is declared first,
// though a scoped enumerator is only ever named as `ValueKind::Bytes`.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
enum class ValueKind { Null, Bool, Integer, Real, String, Bytes, Array, Map, Extension };
#pragma GCC diagnostic pop

/// Hears of each member that a record's field table does not hold. Content passes one, since a
/// key that names no field there is most likely a slip; whoever reads what peers send or saved
/// records passes none, since a newer version may add fields. The member is ignored either way.
class UnknownKeyListener {
public:
    /// `path` leads from the value that the reading began at to the key, as a failure's message
    /// names it ("Mudling.BaseCharacters.Blod"); `fields` are the names that the record reads.
    virtual void OnUnknownKey(std::string_view path, std::span<const std::string_view> fields) = 0;

    /// The path to the value being read, kept by the readers while a listener is given.
    const std::string& GetPath() const { return _path; }

protected:
    ~UnknownKeyListener() = default;

private:
    friend class ValueReader;
    friend class RecordInfo;

    std::string _path;
};

/// Words each unknown key as a content warning, for whoever logs them:
/// "ClientActorDefines.json: Mudling.BaseCharacters.Blod: no field of that name; did you mean
/// Blood?", or "...: no field of that name, so it is ignored." when no field is near.
class UnknownKeyMessages final : public UnknownKeyListener {
public:
    /// `place` begins each message: a file's name, or a file and the entry that was read.
    explicit UnknownKeyMessages(std::string place) : _place(std::move(place)) {}

    void OnUnknownKey(std::string_view path, std::span<const std::string_view> fields) override;

    const std::vector<std::string>& GetMessages() const { return _messages; }

private:
    std::string _place;
    std::vector<std::string> _messages;
};

/// The warning for a key that names none of `fields`, at `path` below `place`.
std::string DescribeUnknownKey(std::string_view place, std::string_view path,
                               std::span<const std::string_view> fields);

struct ReadOptions {
    /// Accepts member and enumeration names that differ only in letter case.
    bool IgnoreCase = false;
    /// For a caller's own codecs, such as one that resolves references.
    void* Context = nullptr;
    /// Told of the keys that name no field; none by default.
    UnknownKeyListener* UnknownKeys = nullptr;
};

/// One value of a parsed document. Reading it as something that it is not throws
/// `InvalidDataException`, whose message names the path to the value: "Waves[2].Interval: ...".
class ValueReader {
public:
    using ElementVisitor = FunctionRef<void(const ValueReader& element)>;
    using EntryVisitor = FunctionRef<void(const ValueReader& key, const ValueReader& value)>;

    virtual ValueKind GetKind() const = 0;
    bool IsNull() const { return GetKind() == ValueKind::Null; }
    const ReadOptions& GetOptions() const { return _options; }

    bool ReadBool() const;
    /// A real number counts when it is whole.
    std::int64_t ReadSigned(std::int64_t min, std::int64_t max) const;
    std::uint64_t ReadUnsigned(std::uint64_t max) const;
    /// A number, a name, or names joined by commas; only a number when `names` is null.
    std::int64_t ReadEnum(const EnumInfo* names, std::int64_t min, std::int64_t max) const;
    double ReadReal() const;
    /// Null reads as empty. The text lives as long as the document.
    std::string_view ReadString() const;
    virtual std::vector<std::uint8_t> ReadBytes() const = 0;
    virtual DateTime ReadDateTime() const = 0;
    virtual TimeSpan ReadTimeSpan() const = 0;

    /// Visits in document order. Null reads as empty.
    void ReadArray(ElementVisitor visit) const;
    void ReadMap(EntryVisitor visit) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with "expected <what>, found <this value's kind>".
    [[noreturn]] void FailExpecting(std::string_view what) const;

protected:
    /// Any signed or unsigned 64-bit value.
    struct Integer {
        std::uint64_t Bits = 0;
        bool IsNegative = false;
    };

    explicit ValueReader(const ReadOptions& options) : _options(options) {}
    ~ValueReader() = default;

    // Each of these is called only on a value of its own kind.
    virtual bool GetBool() const = 0;
    virtual Integer GetInteger() const = 0;
    virtual double GetReal() const = 0;
    virtual std::string_view GetString() const = 0;
    virtual void VisitElements(ElementVisitor visit) const = 0;
    virtual void VisitEntries(EntryVisitor visit) const = 0;

    /// True for a map key of a format that spells integer keys as text.
    virtual bool IsTextKey() const { return false; }
    /// True for the value that the reading began at: the elements of a list there are a file's
    /// entries, and a path names one by its `Name` too, as "[3] 'BogDeeps'".
    virtual bool IsRoot() const { return false; }

private:
    Integer ReadInteger() const;
    /// False for null; fails for any other kind than `expected`.
    bool IsNonNull(ValueKind expected) const;
    std::string DescribeKey() const;
    /// An element's step in a path: "[3]", or "[3] 'BogDeeps'" for an entry with a name.
    std::string DescribeElement(const ValueReader& element, std::size_t index) const;

    const ReadOptions& _options;
};

/// Rethrows the failure in flight as one of the member or element `step` ("Children", "[2]", or a
/// path of them), so that its message names the path from there, as a reader's own failures do.
[[noreturn]] void RethrowAt(const std::string& step);

/// Runs `read` as the reading of `step`, for a value that is walked by hand; see `RethrowAt`.
template <class Read>
decltype(auto) ReadAt(const std::string& step, Read&& read) {
    try {
        return read();
    } catch (...) {
        RethrowAt(step);
    }
}

/// Receives a value piece by piece. A map's keys and values alternate.
class ValueWriter {
public:
    virtual void WriteNull() = 0;
    virtual void WriteBool(bool value) = 0;
    virtual void WriteSigned(std::int64_t value) = 0;
    virtual void WriteUnsigned(std::uint64_t value) = 0;
    virtual void WriteFloat(float value) = 0;
    virtual void WriteDouble(double value) = 0;
    virtual void WriteString(std::string_view value) = 0;
    virtual void WriteBytes(std::span<const std::uint8_t> value) = 0;
    virtual void WriteDateTime(const DateTime& value) = 0;
    virtual void WriteTimeSpan(const TimeSpan& value) = 0;

    /// Exactly `count` elements or entries must follow.
    virtual void BeginArray(std::size_t count) = 0;
    virtual void BeginMap(std::size_t count) = 0;

    /// Whether records with integer keys become arrays; otherwise every record is a map by name.
    virtual bool UsesIntegerKeys() const = 0;

    /// For a caller's own codecs, like `ReadOptions::Context`.
    void* Context = nullptr;

protected:
    ~ValueWriter() = default;
};

} // namespace Wallkeep
