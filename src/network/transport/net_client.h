#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/concurrent_event.h"
#include "network/sockets/ip_end_point.h"

namespace Wallkeep::Network {

/// The client's end of a transport, which carries whole byte runs in order. Any thread may call it,
/// and a handler may even destroy it. Destroying it disconnects without an event.
///
/// The events come one at a time on the client's own thread, and `OnDisconnected` ends every
/// `Connect`, a failed one too. `Disconnect` raises it on the caller's thread, unless a handler is
/// running on the client's at that moment: then it follows that handler.
class INetClient {
public:
    virtual ~INetClient() = default;

    virtual bool IsConnected() const = 0;
    // None until the latest `Connect` has reached its socket.
    virtual std::optional<IPEndPoint> GetRemoteEndPoint() const = 0;
    virtual std::optional<IPEndPoint> GetLocalEndPoint() const = 0;

    /// Returns at once. Ignored while connecting or connected.
    virtual void Connect(const std::string& host, int port) = 0;
    virtual void Disconnect() = 0;
    /// Queues a copy of the bytes. False when the transport did not take them.
    virtual bool Send(ByteSpan buffer) = 0;

    ConcurrentEvent<INetClient&> OnConnected;
    ConcurrentEvent<INetClient&> OnDisconnected;
    ConcurrentEvent<INetClient&> OnConnectFail;
    /// The bytes last only for the call. A handler that throws disconnects the client.
    ConcurrentEvent<INetClient&, ByteSpan> OnReceive;
};

} // namespace Wallkeep::Network
