#include "network/transport/net_factory.h"

#include "network/kcp/kcp_net_client.h"
#include "network/kcp/kcp_net_server.h"
#include "network/tcp/tcp_net_client.h"
#include "network/tcp/tcp_net_server.h"

namespace Wallkeep::Network {

std::unique_ptr<INetClient> TcpNetFactory::CreateNetClient() const {
    return std::make_unique<TcpNetClient>();
}

std::unique_ptr<INetServer> TcpNetFactory::CreateNetServer() const {
    return std::make_unique<TcpNetServer>();
}

std::unique_ptr<INetClient> KcpNetFactory::CreateNetClient() const {
    return std::make_unique<KcpNetClient>();
}

std::unique_ptr<INetServer> KcpNetFactory::CreateNetServer() const {
    return std::make_unique<KcpNetServer>();
}

std::unique_ptr<INetFactory> NetFactoryBuilder::Build(NetType type) {
    switch (type) {
        case NetType::Tcp:
            return std::make_unique<TcpNetFactory>();
        case NetType::Kcp:
            return std::make_unique<KcpNetFactory>();
    }
    return nullptr;
}

} // namespace Wallkeep::Network
