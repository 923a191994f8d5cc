#pragma once

#include <memory>
#include <string>

#include "base/event.h"
#include "network/messages/net_package.h"

namespace Wallkeep::Network {

/// A connection to the game server that sends messages, from any thread, and raises its events on
/// the main thread, in the transport's order. It is connected once and then disposed.
class INetClientService {
public:
    virtual ~INetClientService() = default;

    virtual bool IsConnected() const = 0;

    virtual void Connect(const std::string& url) = 0;
    virtual void Disconnect() = 0;
    /// Disconnects and releases the transport. Safe inside the service's own events.
    virtual void Dispose() = 0;

    /// Sends one package with user id 0. A `ByteSegment` is a message like any other, with id 0.
    /// False when not connected, when encoding fails, or when the transport refuses it.
    virtual bool Send(MessageRef message) = 0;
    /// Gives the transport exactly these bytes, without a package around them.
    virtual bool SendIntactly(ByteSpan bytes) = 0;

    Event<INetClientService&> OnConnected;
    Event<INetClientService&> OnDisconnected;
    Event<INetClientService&> OnConnectFail;
    /// The package is disposed after the handlers.
    Event<INetClientService&, NetPackage&> OnHandlePackage;
};

/// Joins a transport to the package layer and the message looper. It must be owned by a
/// `shared_ptr`, which each event shares while it waits in the looper.
class NetClientService : public INetClientService,
                         public std::enable_shared_from_this<NetClientService> {
public:
    void Connect(const std::string& url) final { DoConnect(url); }
    void Disconnect() final { DoDisconnect(); }
    void Dispose() override { DoDisconnect(); }

    bool Send(MessageRef message) final;
    bool SendIntactly(ByteSpan bytes) final { return IsConnected() && DoSend(bytes); }

protected:
    explicit NetClientService(bool isEncrypt) : _isEncrypt(isEncrypt) {}

    virtual void DoConnect(const std::string& url) = 0;
    virtual void DoDisconnect() = 0;
    /// Whether the transport took the bytes, which it must copy.
    virtual bool DoSend(ByteSpan buffer) = 0;

    // How a subclass reports its transport's events, on any thread.
    void NotifyConnected() { PostEvent(OnConnected); }
    void NotifyDisconnected() { PostEvent(OnDisconnected); }
    void NotifyConnectFail() { PostEvent(OnConnectFail); }
    /// Takes the bytes of one package. What does not decode is logged and dropped.
    void HandlePackage(ByteSpan buffer);

private:
    void PostEvent(Event<INetClientService&>& event);

    const bool _isEncrypt;
};

} // namespace Wallkeep::Network
