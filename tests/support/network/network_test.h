#pragma once

#include <memory>
#include <string>

#include "base/function_ref.h"
#include "network/transport/net_client.h"
#include "tests/support/common/common_test.h"
#include "tests/support/network/inbox.h"
#include "tests/support/network/transports.h"

namespace Wallkeep::Network {

/// Starts the message registry, and fails a test that leaves pooled bytes out.
class NetworkTest : public CommonTest {
protected:
    NetworkTest();
    ~NetworkTest() override;

    /// Drains the looper, as the main thread would, until the condition holds.
    static void PumpUntil(FunctionRef<bool()> condition);
};

/// A client and what it raises: "connected", "failed", "disconnected".
struct WatchedClient {
    explicit WatchedClient(std::unique_ptr<INetClient> client);

    INetClient* operator->() const { return Client.get(); }

    Inbox<std::string> Events;
    Inbox<Bytes> Received;
    std::unique_ptr<INetClient> Client;
};

/// A started server, its new connections, and how they end: "disconnected", "removed".
struct WatchedServer {
    explicit WatchedServer(std::unique_ptr<INetServer> server);

    INetServer* operator->() const { return Server.get(); }

    Inbox<std::shared_ptr<INetConnection>> Added;
    Inbox<std::string> Events;
    Inbox<Bytes> Received;
    std::unique_ptr<INetServer> Server;
    int Port = 0;
};

} // namespace Wallkeep::Network
