#pragma once

#include <memory>

#include "network/transport/net_client.h"
#include "network/transport/net_server.h"

namespace Wallkeep::Network {

enum class NetType { Tcp = 0, Kcp = 1 };

/// Makes the two ends of one transport.
class INetFactory {
public:
    virtual ~INetFactory() = default;

    virtual std::unique_ptr<INetClient> CreateNetClient() const = 0;
    virtual std::unique_ptr<INetServer> CreateNetServer() const = 0;
};

class TcpNetFactory final : public INetFactory {
public:
    std::unique_ptr<INetClient> CreateNetClient() const override;
    std::unique_ptr<INetServer> CreateNetServer() const override;
};

class KcpNetFactory final : public INetFactory {
public:
    std::unique_ptr<INetClient> CreateNetClient() const override;
    std::unique_ptr<INetServer> CreateNetServer() const override;
};

namespace NetFactoryBuilder {

/// Null for a value that names no transport.
std::unique_ptr<INetFactory> Build(NetType type);

} // namespace NetFactoryBuilder

} // namespace Wallkeep::Network
