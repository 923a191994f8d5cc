#include "tests/support/network/transports.h"

#include "base/format.h"
#include "network/transport/net_factory.h"
#include "sample/services/web_socket_net_server.h"

namespace Wallkeep::Network {

std::unique_ptr<INetServer> Transport::StartServer() const {
    auto server = CreateServer();
    server->Start(Loopback, 0);
    return server;
}

std::string Transport::GetUrl(int port) const {
    return Format("{0}://{1}:{2}", Scheme, Loopback, port);
}

std::vector<Transport> GetTransports() {
    return {
        {"tcp", [] { return TcpNetFactory().CreateNetServer(); }},
        {"kcp", [] { return KcpNetFactory().CreateNetServer(); }},
        {"ws",
         []() -> std::unique_ptr<INetServer> {
             // The return type is spelled out because `make_unique` gives a pointer to the derived
             // class, which would not fit the function pointer.
             return std::make_unique<Sample::WebSocketNetServer>();
         }},
    };
}

} // namespace Wallkeep::Network
