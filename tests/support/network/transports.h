#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "network/transport/net_server.h"

namespace Wallkeep::Network {

inline constexpr const char* Loopback = "127.0.0.1";

/// A URL scheme and a server that speaks it: a row of the tests and benchmarks that every client
/// service must pass.
struct Transport {
    /// A started server on a free loopback port.
    std::unique_ptr<INetServer> StartServer() const;
    std::string GetUrl(int port) const;

    std::string Scheme;
    std::unique_ptr<INetServer> (*CreateServer)();
};

inline void PrintTo(const Transport& transport, std::ostream* out) {
    *out << transport.Scheme;
}

std::vector<Transport> GetTransports();

} // namespace Wallkeep::Network
