/*
 * Packs commands into checksummed frames and unpacks them. SendCommand fills a rented buffer and
 * hands it to the controller; ReceiveCommand checks the length and the CRC, then returns the body
 * as a view into the frame.
 */
#include "network/kcp/kcp_net_protocol.h"

#include <algorithm>

#include "common/core/logger.h"
#include "common/crypto/crc32.h"
#include "network/kcp/kcp_controller.h"

namespace Wallkeep::Network::KcpNetProtocol {

namespace {

constexpr int LengthOffset = 1;
constexpr int BodyOffset = 5;

} // namespace

bool SendCommand(IKcpController& kcp, KcpNetCommandId id, ByteSpan body) {
    // A 3-byte body makes 12 bytes: the id at 0, the length at 1 to 4, the body at 5 to 7, and
    // from 8 the CRC of the first 8.
    const int size = static_cast<int>(GetBufferSize(body.size()));
    const SegmentLease lease(ByteArrayPool::Instance().RentSegment(size));
    const MutableByteSpan frame = *lease;
    const ByteSpan checked = Slice(frame, 0, BodyOffset + std::ssize(body));

    StoreLittleEndian(ToUnderlying(id), frame);
    StoreLittleEndian(static_cast<std::int32_t>(body.size()), frame, LengthOffset);
    std::ranges::copy(body, frame.begin() + BodyOffset);
    StoreLittleEndian(Crc32::Compute(checked), frame, std::ssize(checked));
    return kcp.Send(frame) >= 0;
}

std::optional<ReceivedCommand> ReceiveCommand(ByteSpan frame) {
    if (frame.size() < GetBufferSize(0)) {
        return std::nullopt;
    }
    const auto length = LoadLittleEndian<std::int32_t>(frame, LengthOffset);
    // The sign is tested first: -1 as a 64-bit size plus 9 wraps to 8, which would pass the size
    // test.
    if (length < 0 || GetBufferSize(static_cast<std::size_t>(length)) > frame.size()) {
        return std::nullopt;
    }
    const ByteSpan checked = Slice(frame, 0, BodyOffset + length);
    if (Crc32::Compute(checked) != LoadLittleEndian<std::uint32_t>(frame, std::ssize(checked))) {
        Logger::Instance().LogError("Kcp command crc32 checksum is an error!");
        return std::nullopt;
    }
    return ReceivedCommand{KcpNetCommandId{frame.front()}, checked.subspan(BodyOffset)};
}

std::optional<ReceivedCommand> ReceiveCommand(Kcp::Session& kcp, Bytes& frame) {
    frame.resize(kcp.PeekSize().value_or(0));
    return kcp.Receive(frame) ? ReceiveCommand(frame) : std::nullopt;
}

} // namespace Wallkeep::Network::KcpNetProtocol
