#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/concurrent_event.h"
#include "network/sockets/io_thread.h"
#include "network/transport/lifeline.h"

namespace Wallkeep::Network {

/// The client's end of a WebSocket. Its threads and events are as `INetClient` describes them,
/// except that a handler that throws is logged and ends nothing.
class IWsNetClient {
public:
    virtual ~IWsNetClient() = default;

    virtual bool IsConnected() const = 0;

    /// Returns at once, and is ignored while connecting or connected. A malformed URL throws
    /// `FormatException`, and a scheme other than "ws" and "wss" `ArgumentException`.
    virtual void Connect(const std::string& url) = 0;
    /// What is queued still leaves, for a bounded time. The call waits for that, except on the
    /// client's own thread.
    virtual void Disconnect() = 0;
    // Both queue a copy, and return false when the client did not take it.
    virtual bool Send(std::string_view text) = 0;
    virtual bool Send(ByteSpan binary) = 0;

    ConcurrentEvent<IWsNetClient&> OnConnected;
    ConcurrentEvent<IWsNetClient&> OnDisconnected;
    ConcurrentEvent<IWsNetClient&, const std::exception_ptr&> OnConnectFail;
    // A message lasts only for the call.
    ConcurrentEvent<IWsNetClient&, std::string_view> OnReceiveText;
    ConcurrentEvent<IWsNetClient&, ByteSpan> OnReceiveBinary;
};

/// The WebSocket transport's client. With "wss" it verifies the server's certificate.
class WsNetClient final : public IWsNetClient {
public:
    static constexpr int DefaultReceiveBufferSize = 2 * 1024 * 1024;
    /// In milliseconds, from the look-up of the host to the end of the handshakes.
    static constexpr int ConnectTimeout = 30'000;

    /// A message of `receiveBufferSize` bytes or more disconnects the client.
    explicit WsNetClient(int receiveBufferSize);
    ~WsNetClient() override;

    bool IsConnected() const override;
    void Connect(const std::string& url) override;
    void Disconnect() override;
    bool Send(std::string_view text) override;
    bool Send(ByteSpan binary) override;

private:
    class Attempt;

    std::shared_ptr<Attempt> GetAttempt() const;

    const int _receiveBufferSize;
    const std::shared_ptr<Lifeline> _lifeline = std::make_shared<Lifeline>();
    IoThread _thread;

    mutable std::mutex _lock;
    std::shared_ptr<Attempt> _attempt;
};

} // namespace Wallkeep::Network
