// The input is a TCP stream, cut into the pieces in which it arrives, read from a small room so
// that the room has to grow.
#include <algorithm>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzzer.h"
#include "network/tcp/tcp_frame_reader.h"

namespace Wallkeep {
namespace {

constexpr std::size_t LengthSize = Network::TcpFrameReader::LengthSize;

/// What the stream holds, and how far its frames have been handed on.
struct Stream {
    void CheckFrame(ByteSpan body) {
        const ByteSpan rest = ByteSpan(Bytes).subspan(Delivered);
        Check(rest.size() >= LengthSize + body.size() &&
                  LoadLittleEndian<std::int32_t>(rest) == std::ssize(body) &&
                  std::ranges::equal(rest.subspan(LengthSize, body.size()), body),
              "a frame is the next length and body of the stream");
        Delivered += LengthSize + body.size();
    }

    Wallkeep::Bytes Bytes;
    std::size_t Delivered = 0;
};

} // namespace

void Fuzz(ByteSpan input) {
    FuzzedDataProvider pieces(input.data(), input.size());
    Network::TcpFrameReader reader(pieces.ConsumeIntegralInRange<std::size_t>(LengthSize, 64));
    Stream stream;
    while (pieces.remaining_bytes() > 0) {
        const MutableByteSpan room = reader.GetRoom();
        Check(!room.empty(), "there is room for more of the stream");
        const Bytes piece = pieces.ConsumeBytes<std::uint8_t>(
            pieces.ConsumeIntegralInRange<std::size_t>(1, room.size()));
        if (piece.empty()) {
            return;
        }
        std::ranges::copy(piece, room.begin());
        stream.Bytes.insert(stream.Bytes.end(), piece.begin(), piece.end());
        if (!reader.Receive(piece.size(), [&](ByteSpan body) { stream.CheckFrame(body); })) {
            return;
        }
    }
}

} // namespace Wallkeep
