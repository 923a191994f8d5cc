/*
 * Holds the codec bodies for floats, strings, byte arrays, byte segments and times, each passing
 * its value to the matching call of the reader or writer.
 */
#include "base/codec.h"

#include <cmath>

#include "base/bytes.h"
#include "base/date_time.h"

namespace Wallkeep {

void Codec<float>::Read(const ValueReader& reader, float& value) {
    // Halfway from the largest float to 2^128: everything below rounds to a finite float.
    constexpr double Limit = 0x1.ffffffp127;
    const double real = reader.ReadReal();
    // Infinities and NaN pass through to the cast. A finite 1e39 fails here, since no finite float
    // can stand for it.
    if (std::isfinite(real) && std::abs(real) >= Limit) {
        reader.Fail("the number is out of range");
    }
    value = static_cast<float>(real);
}

void Codec<std::string>::Read(const ValueReader& reader, std::string& value) {
    value = reader.ReadString();
}

void Codec<std::string>::Write(ValueWriter& writer, const std::string& value) {
    writer.WriteString(value);
}

void Codec<Bytes>::Read(const ValueReader& reader, Bytes& value) {
    // Null becomes an empty array, and an empty array is written as bytes, so a null does not
    // survive a round trip.
    value = reader.IsNull() ? Bytes() : reader.ReadBytes();
}

void Codec<Bytes>::Write(ValueWriter& writer, const Bytes& value) {
    writer.WriteBytes(value);
}

void Codec<ByteSegment>::Read(const ValueReader& reader, ByteSegment& value) {
    value = reader.IsNull() ? ByteSegment() : ByteSegment(reader.ReadBytes());
}

void Codec<ByteSegment>::Write(ValueWriter& writer, const ByteSegment& value) {
    // Keeps a segment without an array apart from an empty one: the first is written as null and
    // reads back as a default segment.
    if (value.GetArray()) {
        writer.WriteBytes(value);
    } else {
        writer.WriteNull();
    }
}

void Codec<DateTime>::Read(const ValueReader& reader, DateTime& value) {
    value = reader.ReadDateTime();
}

void Codec<TimeSpan>::Read(const ValueReader& reader, TimeSpan& value) {
    value = reader.ReadTimeSpan();
}

} // namespace Wallkeep
