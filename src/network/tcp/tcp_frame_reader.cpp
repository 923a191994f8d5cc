#include "network/tcp/tcp_frame_reader.h"

#include <algorithm>

namespace Wallkeep::Network {

TcpFrameReader::TcpFrameReader(std::size_t initialSize)
    : _received(std::max(initialSize, LengthSize)) {}

MutableByteSpan TcpFrameReader::GetRoom() {
    return MutableByteSpan(_received).subspan(_receivedCount);
}

bool TcpFrameReader::Receive(std::size_t count, FunctionRef<void(ByteSpan body)> onFrame) {
    _receivedCount += count;
    ByteSpan rest = ByteSpan(_received).first(_receivedCount);
    std::size_t frameSize = 0;
    while (rest.size() >= LengthSize) {
        const auto length = LoadLittleEndian<std::int32_t>(rest);
        if (length <= 0 || length > MaxBodySize) {
            return false;
        }
        frameSize = LengthSize + static_cast<std::size_t>(length);
        if (rest.size() < frameSize) {
            break;
        }
        try {
            onFrame(rest.first(frameSize).subspan(LengthSize));
        } catch (...) {
            return false;
        }
        rest = rest.subspan(frameSize);
    }

    if (rest.data() != _received.data()) {
        std::ranges::copy(rest, _received.begin());
    }
    _receivedCount = rest.size();
    // The buffer grows with the bytes that arrive, not with the length that the peer claims.
    if (_receivedCount == _received.size()) {
        _received.resize(std::min(frameSize, 2 * _received.size()));
    }
    return true;
}

} // namespace Wallkeep::Network
