#pragma once

#include "base/bytes.h"
#include "base/function_ref.h"

namespace Wallkeep::Network {

/// Cuts the bytes of a TCP stream into frames: a signed 32-bit little-endian length, then that many
/// bytes. The stream is written into `GetRoom()` and announced to `Receive`, however it was cut.
class TcpFrameReader {
public:
    static constexpr int MaxBodySize = 2 * 1024 * 1024;
    static constexpr std::size_t LengthSize = sizeof(std::int32_t);
    static constexpr std::size_t DefaultInitialSize = 16 * 1024;

    /// The room grows from `initialSize`, which holds at least a length, as the frames need.
    explicit TcpFrameReader(std::size_t initialSize = DefaultInitialSize);

    /// Where the next bytes of the stream go; never empty while the stream is usable.
    MutableByteSpan GetRoom();
    /// Hands on each complete frame among the bytes received so far, the `count` new ones in
    /// `GetRoom()` included, and keeps the rest. False when the stream is unusable: a length is out
    /// of range, or `onFrame` threw. The body lasts only for the call.
    bool Receive(std::size_t count, FunctionRef<void(ByteSpan body)> onFrame);

private:
    Bytes _received;
    std::size_t _receivedCount = 0;
};

} // namespace Wallkeep::Network
