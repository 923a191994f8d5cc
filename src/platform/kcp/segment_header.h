#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Wallkeep::Kcp {

enum class SegmentCommand : std::uint8_t {
    Push = 81,
    /// Echoes the sequence and the timestamp of a push.
    Acknowledge = 82,
    AskWindow = 83,
    TellWindow = 84,
};

/// What precedes the data of each segment in a datagram, little-endian and in this order.
struct SegmentHeader {
    static constexpr std::size_t Size = 24;

    static SegmentHeader Read(std::span<const std::uint8_t, Size> bytes);
    void AppendTo(std::vector<std::uint8_t>& datagram) const;

    std::uint32_t Conversation = 0;
    SegmentCommand Command = SegmentCommand::Push;
    /// How many segments of the same message follow this one.
    std::uint8_t Fragment = 0;
    /// The sender's free receive slots.
    std::uint16_t Window = 0;
    std::uint32_t Timestamp = 0;
    std::uint32_t Sequence = 0;
    /// The next sequence that the sender expects; it acknowledges all before it.
    std::uint32_t Una = 0;
    std::uint32_t Length = 0;
};

} // namespace Wallkeep::Kcp
