/*
 * Turns values into MessagePack bytes and back. On the way out, the value's type drives a Writer,
 * whose packer sends its output straight to the caller's stream. On the way in, the bytes are
 * parsed twice: first by a visitor that builds nothing and bounds the nesting, then by the
 * unpacker, whose object tree a Reader presents to the type. Strings and byte runs in that tree
 * point into the input, so the input has to stay in place until the read is over.
 */
#include "sample/app/host/message_pack_serializer.h"

#include <bit>

#include <msgpack/null_visitor.hpp>
#include <msgpack/pack.hpp>
#include <msgpack/unpack.hpp>

#include "base/date_time.h"
#include "base/exception.h"

namespace Wallkeep::Sample {
namespace {

// The lead bytes of the two float formats; the value's bits follow as 4 or 8 big-endian bytes.
constexpr std::uint8_t Float32Marker = 0xca;
constexpr std::uint8_t Float64Marker = 0xcb;

// The extension type that the MessagePack specification sets aside for timestamps.
constexpr std::int8_t TimestampExtension = -1;
/// In the timestamp's 8-byte form, the nanoseconds stand above this many bits of seconds.
constexpr int PackedSecondsBits = 34;
// A tick is the finest step that a DateTime holds, so reading rounds down to it: 150 ns become one
// tick.
constexpr std::int64_t NanosecondsPerTick = 100;
constexpr std::uint64_t NanosecondsPerSecond = 1'000'000'000;

// DateTime counts from its own zero date and MessagePack from 1970; this is the distance between
// the two in seconds.
std::int64_t GetUnixEpochSeconds() {
    return DateTime::UnixEpoch().GetTicks() / TimeSpan::TicksPerSecond;
}

// Each byte pushes the earlier ones up by eight bits, so 01 02 gives 1 * 256 + 2 = 258. More than
// eight bytes would push the first ones out; the callers pass 4 or 8.
std::uint64_t LoadBigEndian(ByteSpan bytes) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : bytes) {
        value = value << 8 | byte;
    }
    return value;
}

class Writer final : public ValueWriter {
public:
    // The packer refers back to this writer and calls its write method, so the writer must not
    // move while it is in use.
    explicit Writer(MemoryStream& stream) : _stream(stream), _packer(*this) {}

    /// The packer's output.
    void write(const char* bytes, std::size_t count) { _stream.Write(AsBytes({bytes, count})); }

    void WriteNull() override { _packer.pack_nil(); }
    void WriteBool(bool value) override { value ? _packer.pack_true() : _packer.pack_false(); }
    // The packer picks the shortest form that fits: 5 takes one byte, 200 takes two and 70,000
    // takes five.
    void WriteSigned(std::int64_t value) override { _packer.pack_int64(value); }
    void WriteUnsigned(std::uint64_t value) override { _packer.pack_uint64(value); }

    // By hand, because the packer writes a whole float as an integer.
    void WriteFloat(float value) override {
        WriteBigEndian(Float32Marker, 1);
        // The bits go out unchanged, so 1.0F becomes ca 3f 80 00 00 and keeps its width when it is
        // read back.
        WriteBigEndian(std::bit_cast<std::uint32_t>(value), 4);
    }
    void WriteDouble(double value) override {
        WriteBigEndian(Float64Marker, 1);
        WriteBigEndian(std::bit_cast<std::uint64_t>(value), 8);
    }

    void WriteString(std::string_view value) override {
        // This writes the header alone, with the length in bytes rather than characters. Exactly
        // that many bytes must follow it.
        _packer.pack_str(ToCount(value.size()));
        _stream.Write(AsBytes(value));
    }

    void WriteBytes(ByteSpan value) override {
        _packer.pack_bin(ToCount(value.size()));
        _stream.Write(value);
    }

    void WriteDateTime(const DateTime& value) override {
        // A value of another kind than local goes out with its ticks as they stand, as if it were
        // universal time.
        const bool isLocal = value.GetKind() == DateTimeKind::Local;
        const std::int64_t ticks = (isLocal ? value.ToUniversalTime() : value).GetTicks();
        // Ticks count up from DateTime's zero, so the remainder is not negative even before 1970.
        // One tick before the epoch gives -1 seconds and 999,999,900 nanoseconds.
        WriteTimestamp(ticks / TimeSpan::TicksPerSecond - GetUnixEpochSeconds(),
                       ticks % TimeSpan::TicksPerSecond * NanosecondsPerTick);
    }

    void WriteTimeSpan(const TimeSpan& value) override { WriteSigned(value.Ticks); }
    void BeginArray(std::size_t count) override { _packer.pack_array(ToCount(count)); }
    void BeginMap(std::size_t count) override { _packer.pack_map(ToCount(count)); }
    bool UsesIntegerKeys() const override { return true; }

private:
    // The format's length fields have at most 32 bits. A bare cast would cut a longer size, and
    // the header would no longer match the content.
    static std::uint32_t ToCount(std::size_t count) {
        if (count > UINT32_MAX) {
            throw OverflowException("The value is too long for MessagePack.");
        }
        return static_cast<std::uint32_t>(count);
    }

    /// In the shortest of the three forms that holds it.
    void WriteTimestamp(std::int64_t seconds, std::uint64_t nanoseconds) {
        const auto secondsBits = static_cast<std::uint64_t>(seconds);
        // A negative number of seconds has its top bits set once it is unsigned, so dates before
        // 1970 take the 12-byte form, as do those from 2^34 seconds on.
        if (secondsBits >> PackedSecondsBits != 0) {
            _packer.pack_ext(12, TimestampExtension);
            WriteBigEndian(nanoseconds, 4);
            WriteBigEndian(secondsBits, 8);
            return;
        }
        // Nanoseconds stay below 2^30, so they fit above the 34 bits of seconds. One second and no
        // nanoseconds packs to 1 and takes 4 bytes; with 100 ns added, bits above the 34th are set
        // and it takes 8.
        const std::uint64_t packed = nanoseconds << PackedSecondsBits | secondsBits;
        const std::size_t size = packed <= UINT32_MAX ? 4 : 8;
        _packer.pack_ext(size, TimestampExtension);
        WriteBigEndian(packed, size);
    }

    void WriteBigEndian(std::uint64_t value, std::size_t size) {
        std::uint8_t bytes[sizeof(value)];
        // Fills the array from its end, lowest byte first: 0x0102 with size 4 becomes 00 00 01 02.
        // The size must not exceed 8, and higher bits than it covers are dropped.
        for (std::size_t i = size; i-- > 0; value >>= 8) {
            bytes[i] = static_cast<std::uint8_t>(value);
        }
        _stream.Write({bytes, size});
    }

    MemoryStream& _stream;
    msgpack::packer<Writer> _packer;
};

// Presents one node of the unpacked tree. It holds a reference to the node, so the tree must
// outlive it.
class Reader final : public ValueReader {
public:
    Reader(const msgpack::object& object, const ReadOptions& options)
        : ValueReader(options), _object(object) {}

    ValueKind GetKind() const override {
        switch (_object.type) {
            case msgpack::type::NIL:
                return ValueKind::Null;
            case msgpack::type::BOOLEAN:
                return ValueKind::Bool;
            case msgpack::type::POSITIVE_INTEGER:
            case msgpack::type::NEGATIVE_INTEGER:
                return ValueKind::Integer;
            case msgpack::type::FLOAT32:
            case msgpack::type::FLOAT64:
                return ValueKind::Real;
            case msgpack::type::STR:
                return ValueKind::String;
            case msgpack::type::BIN:
                return ValueKind::Bytes;
            case msgpack::type::ARRAY:
                return ValueKind::Array;
            case msgpack::type::MAP:
                return ValueKind::Map;
            default:
                return ValueKind::Extension;
        }
    }

    Bytes ReadBytes() const override {
        if (GetKind() != ValueKind::Bytes) {
            FailExpecting("bytes");
        }
        // The tree points into the input, so the copy is what lets the result outlast it.
        return CopyBytes(AsBytes({_object.via.bin.ptr, _object.via.bin.size}));
    }

    DateTime ReadDateTime() const override {
        // The kind is tested first because the extension's fields share a union with those of the
        // other types.
        if (GetKind() != ValueKind::Extension || _object.via.ext.type() != TimestampExtension) {
            FailExpecting("a timestamp");
        }
        const ByteSpan bytes = AsBytes({_object.via.ext.data(), _object.via.ext.size});
        // The long form has the nanoseconds in front and then the seconds as a signed 64-bit
        // number, which the cast restores for dates before 1970.
        if (bytes.size() == 12) {
            return ToDateTime(static_cast<std::int64_t>(LoadBigEndian(bytes.last(8))),
                              LoadBigEndian(bytes.first(4)));
        }
        if (bytes.size() != 4 && bytes.size() != 8) {
            Fail("the timestamp has a wrong length");
        }
        // Both short forms go the same way: a 4-byte value is below 2^32, so the shift leaves zero
        // nanoseconds.
        const std::uint64_t packed = LoadBigEndian(bytes);
        return ToDateTime(static_cast<std::int64_t>(packed % (1ULL << PackedSecondsBits)),
                          packed >> PackedSecondsBits);
    }

    TimeSpan ReadTimeSpan() const override { return {ReadSigned(INT64_MIN, INT64_MAX)}; }

private:
    DateTime ToDateTime(std::int64_t seconds, std::uint64_t nanoseconds) const {
        constexpr std::int64_t LastSecond = DateTime::MaxTicks / TimeSpan::TicksPerSecond;
        const std::int64_t epoch = GetUnixEpochSeconds();
        // Tested before the arithmetic below, which could otherwise overflow on a hostile or
        // damaged number of seconds. The 30 bits of the 8-byte form can hold up to 1,073,741,823
        // nanoseconds, so that limit needs its own test.
        if (seconds < -epoch || seconds > LastSecond - epoch ||
            nanoseconds >= NanosecondsPerSecond) {
            Fail("the timestamp is out of range");
        }
        return DateTime((epoch + seconds) * TimeSpan::TicksPerSecond +
                            static_cast<std::int64_t>(nanoseconds) / NanosecondsPerTick,
                        DateTimeKind::Utc);
    }

    // This getter and those below read the union without a look at the type, so the kind must have
    // been checked before.
    bool GetBool() const override { return _object.via.boolean; }
    // The unpacker widens a 32-bit float to double, so one field serves both widths.
    double GetReal() const override { return _object.via.f64; }

    Integer GetInteger() const override {
        if (_object.type == msgpack::type::NEGATIVE_INTEGER) {
            // A negative number is passed as its two's complement bits with the flag set: -1 gives
            // 64 ones and true. Without the flag it would read as 2^64 - 1.
            return {static_cast<std::uint64_t>(_object.via.i64), true};
        }
        return {_object.via.u64, false};
    }

    std::string_view GetString() const override {
        // The view points into the input bytes, so whoever keeps the text has to copy it.
        return {_object.via.str.ptr, _object.via.str.size};
    }

    void VisitElements(ElementVisitor visit) const override {
        for (const auto& element : std::span(_object.via.array.ptr, _object.via.array.size)) {
            // The child reader is a temporary that ends with this call, so the visitor must not
            // hold on to it.
            visit(Reader(element, GetOptions()));
        }
    }

    void VisitEntries(EntryVisitor visit) const override {
        for (const auto& entry : std::span(_object.via.map.ptr, _object.via.map.size)) {
            visit(Reader(entry.key, GetOptions()), Reader(entry.val, GetOptions()));
        }
    }

    const msgpack::object& _object;
};

/// Stops the parser where the nesting gets too deep.
struct DepthLimit : msgpack::null_visitor {
    // The 64th level passes and the 65th returns false, which stops the parser with Depth left at
    // 65.
    bool start_array(std::uint32_t) { return ++Depth <= MessagePackSerializer::MaxDepth; }
    bool end_array() { return Depth-- > 0; }
    bool start_map(std::uint32_t count) { return start_array(count); }
    bool end_map() { return end_array(); }

    int Depth = 0;
};

/// Unpacking allocates for every count that it reads, so a pass that builds nothing comes first and
/// proves that the bytes hold all that they promise.
void CheckStructure(std::string_view bytes) {
    DepthLimit limit;
    std::size_t end = 0;
    // The parser accepts a whole value with more bytes behind it, and then leaves the end short of
    // the size. Empty input fails in the parser itself.
    if (!msgpack::parse(bytes.data(), bytes.size(), end, limit) || end != bytes.size()) {
        // The depth stands above the limit just when the visitor stopped the parser, which tells
        // the two failures apart.
        throw InvalidDataException(limit.Depth > MessagePackSerializer::MaxDepth
                                       ? "The message is nested too deeply."
                                       : "The bytes are not one whole MessagePack value.");
    }
}

} // namespace

void MessagePackSerializer::Serialize(MemoryStream& stream, const ValueType& type,
                                      const void* message) {
    Writer writer(stream);
    // The bytes reach the stream as they are made, so an exception on the way leaves the part
    // already written.
    type.Write(writer, message);
}

void MessagePackSerializer::Deserialize(ByteSpan bytes, const ValueType& type, void* message) {
    const std::string_view text = AsText(bytes);
    CheckStructure(text);
    // Returning true makes the unpacker refer to strings, byte runs and extensions in the input
    // instead of copying them. The tree is gone when this method returns, before the caller's
    // bytes need be.
    const auto pointIntoInput = [](msgpack::type::object_type, std::size_t, void*) { return true; };
    const msgpack::object_handle root = msgpack::unpack(text.data(), text.size(), pointIntoInput);
    type.Read(Reader(root.get(), {}), message);
}

} // namespace Wallkeep::Sample
