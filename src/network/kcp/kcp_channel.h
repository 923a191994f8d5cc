#pragma once

#include <memory>
#include <optional>

#include "base/date_time.h"
#include "network/kcp/kcp_controller.h"
#include "network/kcp/kcp_net_protocol.h"

namespace Wallkeep::Network {

/// What the two ends of a KCP connection do alike: commands over a controller, and the heartbeat.
/// Any thread may send; the rest belongs to the controller's.
class KcpChannel {
public:
    /// The longest datagram that is read whole.
    static constexpr std::size_t MTU = 1400;
    // In milliseconds.
    static constexpr int HeartbeatCheckInterval = 1000;
    static constexpr int HeartbeatInterval = 3000;
    static constexpr int HeartbeatTimeout = 10'000;

    /// The frame's command, unless it is bad or its id unknown: that is logged.
    static std::optional<KcpNetProtocol::ReceivedCommand> Parse(ByteSpan frame);

    KcpController& GetController() const { return *_controller; }

    void Input(ByteSpan datagram);
    bool Send(KcpNetCommandId id, ByteSpan body = {});
    /// Tells the peer, once and without waiting for an answer. A failure is logged.
    void SendDisconnect();

    /// The peer has shown that it is alive.
    void NoteHeartbeat() { _lastRecvHeartbeatTime = DateTime::UtcNow(); }
    /// Sends a heartbeat if one is due. False when the peer has been silent for too long.
    bool CheckHeartbeat();

private:
    const std::shared_ptr<KcpController> _controller = std::make_shared<KcpController>();
    DateTime _lastRecvHeartbeatTime;
    DateTime _lastSendHeartbeatTime;
};

} // namespace Wallkeep::Network
