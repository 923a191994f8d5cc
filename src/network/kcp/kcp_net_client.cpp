/*
 * Connects to a KCP server over UDP and keeps the link until either side ends it. An attempt
 * resolves the host, opens the socket, starts the controller and sends Connect; the server's
 * ConnectAck opens the link. Received datagrams go from the socket into the channel, come back as
 * frames, and are parsed and handled by command. Failures, timeouts and disconnects meet in
 * TearDown, which acts once and queues the release of socket and controller behind any farewell.
 */
#include "network/kcp/kcp_net_client.h"

#include <array>

#include "base/finally.h"
#include "common/core/logger.h"
#include "network/kcp/kcp_channel.h"
#include "network/kcp/kcp_event_queue.h"
#include "network/sockets/udp_socket.h"

namespace Wallkeep::Network {

namespace {

KcpNetState ToKcpNetState(LinkState state) {
    if (state == LinkState::Closed) {
        return KcpNetState::Disconnected;
    }
    return state == LinkState::Open ? KcpNetState::Connceted : KcpNetState::Connecting;
}

} // namespace

/// All of it but `Begin`, `Send`, `Disconnect` and the receive loop runs on the event queue.
class KcpNetClient::KcpAttempt final : public Attempt {
public:
    explicit KcpAttempt(KcpNetClient& client)
        : Attempt(client), _loop(client._thread.GetLoop()), _eventQueue(client._kcpEventQueue) {}

    void Begin(const std::string& host, int port) override {
        RunConnectStep([&] {
            Logger::Instance().LogInfo("--- KcpNetClient.ConnectAsync() begin");
            StartTimer({TimerType::Generic, "KcpNetClient.ConnectTimer", ConnectTimeout},
                       [this] { TimeOut(); });
            // The callback may run after the enclosing step has returned, so it wraps its own work
            // in a second RunConnectStep.
            Resolve(host, [this, port](const IPAddresses& addresses, bool wasCached) {
                RunConnectStep([&] { ConnectTo(addresses, wasCached, port); });
            });
        });
    }

    bool Send(ByteSpan buffer) override { return _channel.Send(KcpNetCommandId::Transfer, buffer); }

    void Disconnect() override { TearDown(Farewell::TellPeer); }

private:
    enum class Farewell { None, TellPeer };

    void Execute(Step step) override { _eventQueue->PostEvent(std::move(step)); }

    std::shared_ptr<KcpAttempt> GetShared() {
        return std::static_pointer_cast<KcpAttempt>(shared_from_this());
    }

    void RunConnectStep(FunctionRef<void()> step) {
        try {
            step();
        } catch (...) {
            // The exception is carried to the event queue and the attempt fails there, not on the
            // thread that threw.
            Post([this, failure = std::current_exception()] {
                Logger::Instance().LogInfo("--- KcpNetClient.TaskRun exception");
                Logger::Instance().LogException(failure);
                Fail(Farewell::TellPeer);
            });
        }
    }

    void ConnectTo(const IPAddresses& addresses, bool wereCached, int port) {
        Logger& logger = Logger::Instance();
        if (!wereCached) {
            logger.LogInfo("--- KcpNetClient: DNS addresses length: {0}", addresses.size());
        }
        if (addresses.empty()) {
            logger.LogError("--- KcpNetClient.OnConnectFail() - 1");
            Fail(Farewell::None);
            return;
        }
        logger.LogInfo("--- KcpNetClient: _udpClient.ConnectAsync: addresses.length = {0}",
                       addresses.size());
        _udpClient.emplace(_loop).Connect(addresses, port);
        SetEndPoints(_udpClient->GetRemoteEndPoint(), _udpClient->GetLocalEndPoint());

        // The controller must be ready before the first command is sent and before a datagram can
        // arrive, so this precedes both.
        StartController();
        _channel.Send(KcpNetCommandId::Connect);
        logger.LogInfo("--- KcpNetClient.StartReceiveTask.TaskStartNew begin");
        ReceiveNext();
        logger.LogInfo("--- KcpNetClient.StartSendTask.TaskStartNew begin");
        logger.LogInfo("--- KcpNetClient.ConnectAsync() end");
    }

    void StartController() {
        KcpController& controller = _channel.GetController();
        controller.OnRecvBytes +=
            WhileLive([this](IKcpController&, ByteSpan frame) { OnKcpRecvBytes(frame); });
        controller.OnDisconnected += WhileLive([this](IKcpController&) { OnKcpDisconnected(); });
        // Held strongly, since the farewell leaves after the attempt has closed.
        controller.Init([self = GetShared()](ByteSpan datagram) { self->Output(datagram); },
                        ByteArrayOwnerPool::Instance(), _eventQueue);
        // Set once Init has succeeded. Until then TearDown sends no farewell and Release has no
        // controller to dispose of.
        _hasController = true;
    }

    void ReceiveNext() {
        // One receive is pending at a time, since they share `_datagram`: the next is asked for
        // after Input has read the last. The callback's strong reference keeps the buffer alive
        // meanwhile.
        _udpClient->ReceiveAsync(_datagram, [self = GetShared()](std::exception_ptr failure,
                                                                 std::size_t size) {
            if (failure || !self->TryInput(size)) {
                Logger::Instance().LogInfo("--- KcpNetClient.StartReceiveTask.TaskStartNew end");
                self->PostDisconnect();
            }
        });
    }

    /// False when the socket has been closed.
    bool TryInput(std::size_t size) {
        // An empty datagram is skipped, but the loop goes on.
        if (size > 0) {
            _channel.Input(ByteSpan(_datagram).first(size));
        }
        try {
            // Throws once Release has disposed of the socket, which is how the loop ends after a
            // disconnect.
            ReceiveNext();
            return true;
        } catch (const ObjectDisposedException&) {
            return false;
        }
    }

    void Output(ByteSpan datagram) {
        if (_isMuted) {
            return;
        }
        try {
            _udpClient->Send(datagram);
        } catch (...) {
            // A failed send ends the link, but the disconnect is posted so that it does not run
            // inside the controller's output call.
            PostDisconnect();
        }
    }

    void PostDisconnect() {
        Post([this] { Disconnect(); });
    }

    void OnKcpRecvBytes(ByteSpan frame) {
        const auto command = KcpChannel::Parse(frame);
        // A frame that does not parse and a command whose handling throws both end the link.
        if (!command || !TryHandle(*command)) {
            Disconnect();
        }
    }

    void OnKcpDisconnected() { TearDown(Farewell::None); }

    bool TryHandle(const KcpNetProtocol::ReceivedCommand& command) {
        try {
            Handle(command);
            return true;
        } catch (...) {
            return false;
        }
    }

    void Handle(const KcpNetProtocol::ReceivedCommand& command) {
        // A Disconnect counts in any state. Beside it, only ConnectAck matters before the link is
        // open, so an early Transfer is dropped; once open, a repeated ConnectAck does nothing.
        if (command.Id == KcpNetCommandId::Disconnect) {
            TearDown(Farewell::None);
        } else if (!IsOpen()) {
            if (command.Id == KcpNetCommandId::ConnectAck) {
                Open();
            }
        } else if (command.Id == KcpNetCommandId::Transfer) {
            // An empty Transfer raises nothing but still counts as a sign of life.
            if (!command.Body.empty()) {
                RaiseReceive(command.Body);
            }
            _channel.NoteHeartbeat();
        } else if (command.Id == KcpNetCommandId::Heartbeat) {
            _channel.NoteHeartbeat();
        }
    }

    void Open() {
        StartTimer(
            {TimerType::Generic, "KcpNetClient.HeartbeatTimer", KcpChannel::HeartbeatCheckInterval},
            [this] { CheckHeartbeat(); });
        // Noted before the link opens, so that the first check finds a fresh mark.
        _channel.NoteHeartbeat();
        if (MarkOpen()) {
            RaiseConnected();
        }
    }

    void CheckHeartbeat() {
        if (!_channel.CheckHeartbeat()) {
            Logger::Instance().LogWarning("kcp connection heartbeat timeout");
            Disconnect();
        }
    }

    void TimeOut() {
        Logger::Instance().LogError("--- KcpNetClient.OnConnectFail() - 2");
        Fail(Farewell::None);
    }

    void Fail(Farewell farewell) {
        // The teardown runs even if raising the failure throws.
        TryFinally([this] { RaiseConnectFail(); }, [&] { TearDown(farewell); });
    }

    void TearDown(Farewell farewell) {
        // MarkClosed returns the state before the call, so only the first of several callers goes
        // on. A timeout that follows a disconnect, for example, tears nothing down again.
        if (MarkClosed() == LinkState::Closed) {
            return;
        }
        if (farewell == Farewell::None) {
            // Even an acknowledgement would open a new connection on a server that has let go.
            _isMuted = true;
        } else if (_hasController) {
            _channel.SendDisconnect();
        }
        // Queued behind the farewell, so that the socket outlasts it.
        Execute([self = GetShared()] { self->Release(); });
        RaiseDisconnected();
    }

    void Release() {
        // Socket and controller may both be missing: an attempt whose host has no address made
        // neither.
        if (_udpClient) {
            _udpClient->Dispose();
        }
        if (_hasController) {
            _channel.GetController().Dispose();
            Logger::Instance().LogInfo("--- KcpNetClient.StartSendTask.TaskStartNew end");
        }
    }

    // Shared with the client, so that an attempt that outlives it still has its loop and its
    // queue.
    const std::shared_ptr<IoLoop> _loop;
    const std::shared_ptr<IKcpEventQueue> _eventQueue;
    std::optional<UdpClient> _udpClient;
    std::array<std::uint8_t, KcpChannel::MTU> _datagram;
    KcpChannel _channel;
    std::atomic<bool> _hasController = false;
    std::atomic<bool> _isMuted = false;
};

// The queue must belong to a `shared_ptr` before Run, which calls `shared_from_this`.
KcpNetClient::KcpNetClient() : _kcpEventQueue(std::make_shared<BufferBlockEventQueue>()) {
    _kcpEventQueue->Run();
}

KcpNetClient::~KcpNetClient() {
    DisconnectSilently();
    // The queue closes the socket, without which the socket's thread cannot end.
    _kcpEventQueue->Drain();
    // When an event handler destroys the client, this is the queue's own thread: Drain has then
    // run the release in place, and Stop does not wait for itself.
    _kcpEventQueue->Stop();
}

void KcpNetClient::Connect(const std::string& host, int port) {
    Logger::Instance().LogInfo("--- KcpNetClient.Connect(): _state = {0}, host= {1}, port={2}",
                               ToKcpNetState(GetState()), host, port);
    NetClientBase::Connect(host, port);
}

std::shared_ptr<NetClientBase::Attempt> KcpNetClient::CreateAttempt() {
    return std::make_shared<KcpAttempt>(*this);
}

} // namespace Wallkeep::Network
