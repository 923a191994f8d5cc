/*
 * Sets the contract by which a host queries a service's state, sends through it and receives
 * packages from its event; it holds no logic of its own.
 */
#pragma once

#include <optional>
#include <string>

#include "base/concurrent_event.h"
#include "network/messages/net_package.h"
#include "network/sockets/ip_end_point.h"

namespace Wallkeep::Network {

/// A service on the server's side, for applications that host one.
class INetService {
public:
    virtual ~INetService() = default;

    virtual const std::string& GetName() const = 0;
    virtual int GetType() const = 0;
    virtual bool IsReady() const = 0;
    virtual bool IsMaintaining() const = 0;
    virtual int GetLoad() const = 0;
    virtual std::optional<IPEndPoint> GetRemoteEndPoint() const = 0;
    virtual std::optional<IPEndPoint> GetLocalEndPoint() const = 0;

    virtual bool Send(MessageRef message, int userId) = 0;
    virtual bool Send(ByteSpan package) = 0;

    // Both arguments are non-const references, so a handler can change the package that it is
    // given.
    ConcurrentEvent<INetService&, NetPackage&> OnHandlePackage;
};

} // namespace Wallkeep::Network
