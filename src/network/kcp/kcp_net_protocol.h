#pragma once

#include <cstdint>
#include <optional>

#include "base/bytes.h"
#include "base/enums.h"

namespace Wallkeep::Kcp {
class Session;
}

namespace Wallkeep::Network {

class IKcpController;

enum class KcpNetCommandId : std::uint8_t {
    Connect = 241,
    ConnectAck = 242,
    /// Its body is one package. No other command has one.
    Transfer = 243,
    Heartbeat = 244,
    Disconnect = 245,
};

constexpr bool IsValid(KcpNetCommandId id) {
    return id >= KcpNetCommandId::Connect && id <= KcpNetCommandId::Disconnect;
}

enum class KcpNetState : std::uint8_t { Disconnected, Connecting, Connceted };
WALLKEEP_ENUM(KcpNetState, Disconnected, Connecting, Connceted);

/// The frame that each KCP message is: a command id, a signed 32-bit body length, the body, and the
/// `Crc32` of all that; little-endian.
namespace KcpNetProtocol {

struct ReceivedCommand {
    /// Not necessarily a valid one.
    KcpNetCommandId Id{};
    /// Points into the frame.
    ByteSpan Body;
};

constexpr std::size_t GetBufferSize(std::size_t bodySize) {
    return bodySize + 9;
}

/// Whether the controller accepted the frame.
bool SendCommand(IKcpController& kcp, KcpNetCommandId id, ByteSpan body = {});

/// None for a frame that is too short for its length or fails its CRC; the latter is logged. Bytes
/// after the CRC are ignored.
std::optional<ReceivedCommand> ReceiveCommand(ByteSpan frame);
/// Takes the session's next message into `frame` first; none as well when there is no message.
std::optional<ReceivedCommand> ReceiveCommand(Kcp::Session& kcp, Bytes& frame);

} // namespace KcpNetProtocol

} // namespace Wallkeep::Network
