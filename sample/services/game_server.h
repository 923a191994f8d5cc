#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Wallkeep::Network {
class INetServer;
}

namespace Wallkeep::Sample {

/// What the game server holds at most, so that a flood at one of its ports leaves descriptors to
/// the rest of the process.
struct GameServerLimits {
    /// On each of the TCP and WebSocket ports, those open at once. One beyond is closed as soon as
    /// it is accepted.
    std::size_t MaxConnections = 256;
    /// For a peer to enter the game, from its connection's start, and for a WebSocket upgrade's
    /// head. A peer that has entered may then be silent for as long as it likes.
    std::chrono::milliseconds EnterTimeout{5000};
};

/// Stands in for the game server, on free loopback ports over TCP, KCP and WebSocket. It has no
/// accounts: it lets anybody enter, and settles the runs that they then report. A peer that sends
/// anything else, or that has not entered within `GameServerLimits::EnterTimeout`, is disconnected.
///
/// It needs the message serializer, the timers, a `NetMessageManager` that was started after
/// `RegisterGameMessages`, and a thread that drains the message looper, which ticks the KCP
/// server's timers.
class GameServer {
public:
    explicit GameServer(GameServerLimits limits = {});
    ~GameServer();

    /// One for each transport: "tcp://127.0.0.1:port"...
    const std::vector<std::string>& GetUrls() const { return _urls; }

private:
    class EntryWatch;

    void Listen(const std::string& scheme, std::unique_ptr<Network::INetServer> server);

    /// First, because the servers' handlers use it.
    const std::unique_ptr<EntryWatch> _entryWatch;
    std::vector<std::unique_ptr<Network::INetServer>> _servers;
    std::vector<std::string> _urls;
};

} // namespace Wallkeep::Sample
