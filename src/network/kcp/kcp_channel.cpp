#include "network/kcp/kcp_channel.h"

#include "common/core/logger.h"
#include "common/core/run_logged.h"

namespace Wallkeep::Network {

std::optional<KcpNetProtocol::ReceivedCommand> KcpChannel::Parse(ByteSpan frame) {
    const auto command =
        KcpNetProtocol::ReceiveCommand(frame).value_or(KcpNetProtocol::ReceivedCommand{});
    if (!IsValid(command.Id)) {
        Logger::Instance().LogError("Kcp receive an invalid command id: {0}!", command.Id);
        return std::nullopt;
    }
    return command;
}

void KcpChannel::Input(ByteSpan datagram) {
    _controller->Input(ByteArrayOwnerPool::Instance().RentCopy(datagram));
}

bool KcpChannel::Send(KcpNetCommandId id, ByteSpan body) {
    return KcpNetProtocol::SendCommand(*_controller, id, body);
}

void KcpChannel::SendDisconnect() {
    RunLogged([this] { Send(KcpNetCommandId::Disconnect); });
}

bool KcpChannel::CheckHeartbeat() {
    const DateTime now = DateTime::UtcNow();
    if (now - _lastSendHeartbeatTime > TimeSpan::FromMilliseconds(HeartbeatInterval)) {
        Send(KcpNetCommandId::Heartbeat);
        _lastSendHeartbeatTime = now;
    }
    return now - _lastRecvHeartbeatTime <= TimeSpan::FromMilliseconds(HeartbeatTimeout);
}

} // namespace Wallkeep::Network
