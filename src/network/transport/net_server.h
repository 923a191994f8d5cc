#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/concurrent_event.h"
#include "network/sockets/ip_end_point.h"

namespace Wallkeep::Network {

/// One peer of a server. Its threads are as `INetClient` describes them. It may outlive its server.
class INetConnection {
public:
    virtual ~INetConnection() = default;

    virtual bool IsConnected() const = 0;
    virtual std::optional<IPEndPoint> GetRemoteEndPoint() const = 0;
    virtual std::optional<IPEndPoint> GetLocalEndPoint() const = 0;

    virtual void Disconnect() = 0;
    /// Queues a copy of the bytes. False when the transport did not take them.
    virtual bool Send(ByteSpan buffer) = 0;

    /// The bytes last only for the call. A handler that throws ends the connection.
    ConcurrentEvent<INetConnection&, ByteSpan> OnReceive;
    ConcurrentEvent<INetConnection&> OnDisconnected;
};

/// The server's end of a transport. Nothing goes through the message looper: the events come on the
/// server's thread, or on the one that ends a connection. Destroying it stops it without an event;
/// a handler may do that too, unless `Stop` raised it.
class INetServer {
public:
    virtual ~INetServer() = default;

    /// None while stopped.
    virtual std::optional<IPEndPoint> GetLocalEndPoint() const = 0;

    /// `host` is an address literal, and port 0 takes a free port. Throws when it cannot listen
    /// there. Ignored while started.
    virtual void Start(const std::string& host, int port) = 0;
    /// Ends every connection and frees the port. It waits for a handler that is running on the
    /// server's thread.
    virtual void Stop() = 0;

    /// Raised before the connection receives anything, so this is the place to subscribe to it.
    ConcurrentEvent<INetServer&, const std::shared_ptr<INetConnection>&> OnAddConnection;
    ConcurrentEvent<INetServer&, const std::shared_ptr<INetConnection>&> OnRemoveConnection;
};

} // namespace Wallkeep::Network
