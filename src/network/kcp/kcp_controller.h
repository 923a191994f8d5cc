#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/concurrent_event.h"
#include "network/kcp/byte_array_owner_pool.h"
#include "platform/kcp/session.h"

namespace Wallkeep::Network {

class IKcpEventQueue;

/// The wrapping millisecond clock of the KCP sessions. Setting the device's time does not move it.
std::uint32_t GetKcpTime();

/// One KCP session behind an event queue. Any thread may send, input and disconnect; the work, the
/// output and the events happen on the queue's thread.
class IKcpController {
public:
    // The failures of `Send`.
    static constexpr int MessageTooLarge = -2;
    static constexpr int AlreadyDisconnected = -4;

    virtual ~IKcpController() = default;

    /// Queues a copy of one message and returns 0, or returns a negative failure.
    virtual int Send(ByteSpan sendBytes) = 0;
    /// Queues one datagram from the peer.
    virtual void Input(ByteArrayOwner datagram) = 0;
    /// Takes effect after what has been queued so far, and for good.
    virtual void Disconnect() = 0;
    virtual void Dispose() = 0;

    // For the update queue.
    virtual std::uint32_t GetNextUpdateTime() const = 0;
    virtual void Update(std::uint32_t now) = 0;

    /// Raised once: when asked to, when the link is dead, or when the backlog is too long.
    ConcurrentEvent<IKcpController&> OnDisconnected;
    /// One whole message, which lasts only for the call.
    ConcurrentEvent<IKcpController&, ByteSpan> OnRecvBytes;
};

/// Whether the peer's address can be believed before the peer has answered from it.
enum class KcpPeerAddress {
    /// This end chose it, as a client chooses its server.
    Chosen,
    /// Anyone can send a datagram in another's name, as to a server. Until the peer acknowledges a
    /// segment, which shows that it receives at its address, the controller sends it at most
    /// `KcpController::MaxAmplification` times the bytes that came from it, so that nobody can
    /// aim it at a third party. Its segments carry times from a secret start, so that only a peer
    /// that received one can echo its time in the acknowledgement.
    Unproven,
};

/// Its queue shares the `shared_ptr` that owns it, until it is disconnected.
class KcpController final : public IKcpController,
                            public std::enable_shared_from_this<KcpController> {
public:
    static constexpr int Internal_Interval = 10;
    static constexpr int Wnd_Size = 128;
    static constexpr int Max_WaitSnd = 2048;
    static constexpr int MTU = 1350;
    static constexpr int MaxAmplification = 3;

    /// Takes one datagram to transmit, which lasts only for the call.
    using Output = std::function<void(ByteSpan)>;

    /// Call it once, before anything else.
    void Init(Output output, IBufferOwnerProvider& bufferOwnerPool,
              std::shared_ptr<IKcpEventQueue> eventQueue,
              KcpPeerAddress peerAddress = KcpPeerAddress::Chosen);
    /// On the queue that `KcpEventQueueManager` assigns.
    void Init(Output output, IBufferOwnerProvider& bufferOwnerPool,
              KcpPeerAddress peerAddress = KcpPeerAddress::Chosen);

    IKcpEventQueue& GetEventQueue() const { return *_eventQueue; }

    int Send(ByteSpan sendBytes) override;
    void Input(ByteArrayOwner datagram) override;
    void Disconnect() override;
    void Dispose() override;

    /// In segments, `Max_WaitSnd` at first. Any thread; it takes effect after what has been queued
    /// so far, and the peer learns it from the next datagram.
    void SetReceiveWindow(std::uint16_t segments);

    std::uint32_t GetNextUpdateTime() const override { return _nextUpdateTime; }
    void Update(std::uint32_t now) override;

private:
    std::uint32_t GetSessionTime() const { return GetKcpTime() + _clockOffset; }
    void Emit(ByteSpan datagram);
    void SendNow(ByteSpan message);
    void InputNow(ByteSpan datagram);
    void NoteInput(ByteSpan datagram);
    bool DeliverNextMessage();
    void Flush(std::uint32_t now);
    void DisconnectNow();

    Output _output;
    IBufferOwnerProvider* _bufferOwnerPool = nullptr;
    std::shared_ptr<IKcpEventQueue> _eventQueue;
    /// None once disconnected.
    std::optional<Kcp::Session> _kcp;
    std::atomic<bool> _disconnected = false;
    std::atomic<std::uint32_t> _nextUpdateTime = 0;
    /// From the queue's clock to the session's.
    std::uint32_t _clockOffset = 0;
    // The queue's, while the peer's address is unproven.
    bool _isAddressUnproven = false;
    std::uint64_t _bytesReceived = 0;
    std::uint64_t _bytesSent = 0;
};

} // namespace Wallkeep::Network
