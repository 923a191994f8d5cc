#include "network/tcp/tcp_net_client.h"

#include "base/finally.h"
#include "network/tcp/tcp_net_protocol.h"

namespace Wallkeep::Network {

class TcpNetClient::TcpAttempt final : public Attempt {
public:
    explicit TcpAttempt(TcpNetClient& client)
        : Attempt(client),
          _protocol(std::make_shared<TcpNetProtocol>(
              std::make_unique<TcpSocket>(client._thread.GetLoop()))) {}

    void Begin(const std::string& host, int port) override {
        RunConnectStep([&] {
            StartTimer({TimerType::Generic, "TcpNetClient.ConnectTimer", ConnectTimeout},
                       [this] { Fail(); });
            Resolve(host, [this, port](const IPAddresses& addresses, bool) {
                RunConnectStep([&] { ConnectSocket(addresses, port); });
            });
        });
    }

    bool Send(ByteSpan buffer) override { return _protocol->SendBuffer(buffer); }

    void Disconnect() override {
        const bool wasLive = MarkClosed() != LinkState::Closed;
        _protocol->Close();
        if (wasLive) {
            RaiseDisconnected();
        }
    }

private:
    void Execute(Step step) override { GetSocket().GetLoop().Post(std::move(step)); }

    TcpSocket& GetSocket() const { return _protocol->GetSocket(); }

    void RunConnectStep(FunctionRef<void()> step) {
        try {
            step();
        } catch (...) {
            Post([this] { Fail(); });
        }
    }

    void ConnectSocket(const IPAddresses& addresses, int port) {
        // The completion holds the socket through `protocol`.
        const auto finish = WhileLive([this, protocol = _protocol](bool succeeded) {
            if (succeeded) {
                RunConnectStep([this] { Open(); });
            } else {
                Fail();
            }
        });
        GetSocket().ConnectAsync(addresses, port, finish);
    }

    void Open() {
        SetEndPoints(GetSocket().GetRemoteEndPoint(), GetSocket().GetLocalEndPoint());
        StartTimer(
            {TimerType::Generic, "TcpNetClient.CheckDisconnectedTimer", CheckDisconnectedDelay},
            [this] { CheckDisconnected(); });
        if (MarkOpen()) {
            RaiseConnected();
            _protocol->Start({WhileLive([this](ByteSpan body) { RaiseReceive(body); }),
                              WhileLive([this] { Disconnect(); })});
        }
    }

    void CheckDisconnected() {
        if (!GetSocket().IsConnected()) {
            Disconnect();
        }
    }

    void Fail() {
        TryFinally([this] { RaiseConnectFail(); }, [this] { Disconnect(); });
    }

    const std::shared_ptr<TcpNetProtocol> _protocol;
};

std::shared_ptr<NetClientBase::Attempt> TcpNetClient::CreateAttempt() {
    return std::make_shared<TcpAttempt>(*this);
}

} // namespace Wallkeep::Network
