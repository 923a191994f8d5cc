/*
 * Starts the message manager before each test; afterwards it stops the service threads and pumps
 * the looper until no pooled buffer is reported missing. The watched client and server turn
 * transport callbacks into inbox items, which the test's thread can wait for.
 */
#include "tests/support/network/network_test.h"

#include <thread>

#include "common/messaging/message_looper.h"
#include "common/pools/byte_array_pool.h"
#include "network/messages/net_message_manager.h"
#include "network/services/net_client_service_manager.h"

namespace Wallkeep::Network {

NetworkTest::NetworkTest() {
    NetMessageManager::Instance().Start();
}

NetworkTest::~NetworkTest() {
    NetClientServiceManager::Instance().StopThreads();
    MessageLooper::Instance().RunOnce();
    // A thread that was abandoned inside a handler may still be giving its buffers back.
    const auto hasNoLeaks = [this] {
        // Cleared on each try, since an old leak warning would otherwise keep the condition false
        // until the deadline.
        ClearLog();
        ByteArrayPool::Instance().DumpLeaks();
        return GetWarnings().empty();
    };
    // An exception must not leave a destructor, so a timeout becomes a test failure that prints
    // the remaining warnings.
    EXPECT_NO_THROW(PumpUntil(hasNoLeaks)) << testing::PrintToString(GetWarnings());
}

void NetworkTest::PumpUntil(FunctionRef<bool()> condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw TimeoutException("What the test waits for did not happen.");
        }
        std::this_thread::yield();
        MessageLooper::Instance().RunOnce();
    }
}

WatchedClient::WatchedClient(std::unique_ptr<INetClient> client) : Client(std::move(client)) {
    Client->OnConnected += [this](INetClient&) { Events.Put("connected"); };
    Client->OnConnectFail += [this](INetClient&) { Events.Put("failed"); };
    Client->OnDisconnected += [this](INetClient&) { Events.Put("disconnected"); };
    // The span is copied because the inbox item outlives the callback.
    Client->OnReceive += [this](INetClient&, ByteSpan bytes) { Received.Put(CopyBytes(bytes)); };
}

WatchedServer::WatchedServer(std::unique_ptr<INetServer> server) : Server(std::move(server)) {
    Server->OnAddConnection += [this](INetServer&, const std::shared_ptr<INetConnection>& added) {
        // Handlers go on before the connection is put into `Added`, so a test that takes it finds
        // them in place.
        added->OnReceive +=
            [this](INetConnection&, ByteSpan bytes) { Received.Put(CopyBytes(bytes)); };
        added->OnDisconnected += [this](INetConnection&) { Events.Put("disconnected"); };
        Added.Put(added);
    };
    Server->OnRemoveConnection +=
        [this](INetServer&, const std::shared_ptr<INetConnection>&) { Events.Put("removed"); };
    Server->Start(Loopback, 0);
    // Port 0 lets the system choose, so the real port is known only after the start.
    Port = Server->GetLocalEndPoint()->Port;
}

} // namespace Wallkeep::Network
