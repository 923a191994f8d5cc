#include "network/kcp/kcp_controller.h"

#include <random>

#include "base/clock.h"
#include "network/kcp/kcp_event_queue.h"

namespace Wallkeep::Network {

namespace {

constexpr Kcp::Settings SessionSettings{.Conversation = 0,
                                        .Interval = KcpController::Internal_Interval,
                                        .FastResend = 2,
                                        .SendWindow = KcpController::Wnd_Size,
                                        .ReceiveWindow = KcpController::Max_WaitSnd,
                                        .Mtu = KcpController::MTU};

/// In segments. A peer that lets more pile up is given up.
constexpr std::size_t MaxBacklog = 2 * KcpController::Max_WaitSnd;

std::uint32_t DrawSecret() {
    std::random_device entropy;
    return static_cast<std::uint32_t>(entropy());
}

} // namespace

std::uint32_t GetKcpTime() {
    return static_cast<std::uint32_t>(GetClock().GetMonotonicTime().GetWholeMilliseconds());
}

void KcpController::Init(Output output, IBufferOwnerProvider& bufferOwnerPool,
                         std::shared_ptr<IKcpEventQueue> eventQueue, KcpPeerAddress peerAddress) {
    _output = std::move(output);
    _bufferOwnerPool = &bufferOwnerPool;
    _eventQueue = std::move(eventQueue);
    _isAddressUnproven = peerAddress == KcpPeerAddress::Unproven;
    // Each segment carries its time, which the peer's acknowledgement echoes: from a secret start,
    // that echo shows that the peer received the segment.
    _clockOffset = _isAddressUnproven ? DrawSecret() : 0;
    _kcp.emplace(SessionSettings, Bind<&KcpController::Emit>(this));
    Update(GetKcpTime());
}

void KcpController::Init(Output output, IBufferOwnerProvider& bufferOwnerPool,
                         KcpPeerAddress peerAddress) {
    Init(std::move(output), bufferOwnerPool, KcpEventQueueManager::Instance().GetEventQueue(*this),
         peerAddress);
}

int KcpController::Send(ByteSpan sendBytes) {
    if (_disconnected) {
        return AlreadyDisconnected;
    }
    if (sendBytes.size() > SessionSettings.GetMaxMessageSize()) {
        return MessageTooLarge;
    }
    const bool isQueued = _eventQueue->PostEvent(
        [self = shared_from_this(), message = _bufferOwnerPool->RentCopy(sendBytes)] {
            self->SendNow(*message);
        });
    return isQueued ? 0 : AlreadyDisconnected;
}

void KcpController::Input(ByteArrayOwner datagram) {
    _eventQueue->PostEvent(
        [self = shared_from_this(), datagram = std::move(datagram)] { self->InputNow(*datagram); });
}

void KcpController::Disconnect() {
    _eventQueue->PostEvent([self = shared_from_this()] { self->DisconnectNow(); });
}

void KcpController::Dispose() {
    if (!_disconnected) {
        Disconnect();
    }
}

void KcpController::SetReceiveWindow(std::uint16_t segments) {
    _eventQueue->PostEvent([self = shared_from_this(), segments] {
        if (self->_kcp) {
            self->_kcp->SetReceiveWindow(segments);
        }
    });
}

void KcpController::Update(std::uint32_t now) {
    if (!_kcp) {
        return;
    }
    const std::uint32_t sessionNow = now + _clockOffset;
    _kcp->Update(sessionNow);
    if (_kcp->IsDead()) {
        DisconnectNow();
        return;
    }
    _nextUpdateTime = _kcp->Check(sessionNow) - _clockOffset;
    _eventQueue->AddUpdate(shared_from_this());
}

void KcpController::SendNow(ByteSpan message) {
    if (!_kcp) {
        return;
    }
    if (_kcp->GetWaitingCount() <= MaxBacklog && _kcp->Send(message)) {
        Flush(GetSessionTime());
    } else {
        DisconnectNow();
    }
}

void KcpController::InputNow(ByteSpan datagram) {
    if (!_kcp) {
        return;
    }
    // Anyone can send a datagram, so a rejected one says nothing about the link.
    _kcp->Input(datagram, GetSessionTime());
    NoteInput(datagram);
    while (DeliverNextMessage()) {
    }
    const std::uint32_t now = GetSessionTime();
    if (_kcp && Kcp::Difference(_kcp->Check(now), now) < Internal_Interval) {
        Flush(now);
    }
}

void KcpController::NoteInput(ByteSpan datagram) {
    if (_isAddressUnproven) {
        _bytesReceived += datagram.size();
        _isAddressUnproven = !_kcp->HasBeenAcknowledged();
    }
}

void KcpController::Emit(ByteSpan datagram) {
    if (_isAddressUnproven) {
        if (_bytesSent + datagram.size() > MaxAmplification * _bytesReceived) {
            // As if it were lost on the way.
            return;
        }
        _bytesSent += datagram.size();
    }
    _output(datagram);
}

bool KcpController::DeliverNextMessage() {
    const auto size = _kcp ? _kcp->PeekSize() : std::nullopt;
    if (!size) {
        return false;
    }
    const ByteArrayOwner message = _bufferOwnerPool->RentBufferOwner(static_cast<int>(*size));
    if (!_kcp->Receive(*message)) {
        return false;
    }
    OnRecvBytes(*this, *message);
    return true;
}

void KcpController::Flush(std::uint32_t now) {
    _kcp->Flush(now);
    if (_kcp->IsDead()) {
        DisconnectNow();
    }
}

void KcpController::DisconnectNow() {
    if (!_disconnected.exchange(true)) {
        _kcp.reset();
        _output = nullptr;
        _eventQueue->RemoveAddUpdate(*this);
        OnDisconnected(*this);
    }
}

} // namespace Wallkeep::Network
