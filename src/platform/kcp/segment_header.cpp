/*
 * Converts a segment header between its fields and 24 little-endian bytes. `Read` and `AppendTo`
 * walk a cursor through the same field order, so a change to one needs the same change in the
 * other.
 */
#include "platform/kcp/segment_header.h"

namespace Wallkeep::Kcp {

namespace {

// Assembles the field byte by byte, so neither alignment nor the host's byte order matters: 0x78,
// 0x05 give 0x0578, which is 1400. The 32-bit accumulator limits a field to four bytes.
template <class Field>
Field Take(const std::uint8_t*& cursor) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < sizeof(Field); ++i) {
        value |= std::uint32_t{*cursor++} << (8 * i);
    }
    return static_cast<Field>(value);
}

template <class Field>
void Put(std::uint8_t*& cursor, Field field) {
    for (std::size_t i = 0; i < sizeof(Field); ++i) {
        *cursor++ = static_cast<std::uint8_t>(static_cast<std::uint32_t>(field) >> (8 * i));
    }
}

} // namespace

SegmentHeader SegmentHeader::Read(std::span<const std::uint8_t, Size> bytes) {
    const std::uint8_t* cursor = bytes.data();
    SegmentHeader header;
    header.Conversation = Take<std::uint32_t>(cursor);
    header.Command = Take<SegmentCommand>(cursor);
    header.Fragment = Take<std::uint8_t>(cursor);
    header.Window = Take<std::uint16_t>(cursor);
    header.Timestamp = Take<std::uint32_t>(cursor);
    header.Sequence = Take<std::uint32_t>(cursor);
    header.Una = Take<std::uint32_t>(cursor);
    header.Length = Take<std::uint32_t>(cursor);
    return header;
}

void SegmentHeader::AppendTo(std::vector<std::uint8_t>& datagram) const {
    datagram.resize(datagram.size() + Size);
    // Taken after the resize, which may move the bytes.
    std::uint8_t* cursor = &datagram[datagram.size() - Size];
    Put(cursor, Conversation);
    Put(cursor, Command);
    Put(cursor, Fragment);
    Put(cursor, Window);
    Put(cursor, Timestamp);
    Put(cursor, Sequence);
    Put(cursor, Una);
    Put(cursor, Length);
}

} // namespace Wallkeep::Kcp
