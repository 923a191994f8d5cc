#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Wallkeep::Network {
class INetServer;
}

namespace Wallkeep::Sample {

/// Stands in for the game server, on free loopback ports over TCP, KCP and WebSocket. It has no
/// accounts: it lets anybody enter, and settles the runs that they then report. A peer that sends
/// anything else is disconnected.
///
/// It needs the message serializer, the timers, a `NetMessageManager` that was started after
/// `RegisterGameMessages`, and a thread that drains the message looper, which ticks the KCP
/// server's timers.
class GameServer {
public:
    GameServer();
    ~GameServer();

    /// One for each transport: "tcp://127.0.0.1:port"...
    const std::vector<std::string>& GetUrls() const { return _urls; }

private:
    void Listen(const std::string& scheme, std::unique_ptr<Network::INetServer> server);

    std::vector<std::unique_ptr<Network::INetServer>> _servers;
    std::vector<std::string> _urls;
};

} // namespace Wallkeep::Sample
