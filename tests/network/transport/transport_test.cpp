/*
 * Runs the same tests over TCP and KCP through the factory and the interfaces that both share. The
 * fixture supplies a server and a client, and its Connect waits for the client's event and for the
 * server's announcement, so that both ends are ready when it returns. What happens afterwards is
 * read from the inboxes of the watched client and server. The one difference that the tests allow
 * between the transports is the order in which the server reports an ending.
 */
#include <future>
#include <thread>

#include "network/sockets/dns_cache.h"
#include "network/transport/net_factory.h"
#include "tests/support/network/network_test.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;

struct EveryTransport : NetworkTest, testing::WithParamInterface<NetType> {
    std::shared_ptr<INetConnection> Connect(WatchedClient& client, const char* host = Loopback) {
        client->Connect(host, Server.Port);
        EXPECT_EQ(client.Events.Take(), "connected");
        return Server.Added.Take();
    }

    // TCP reports the connection's own end before its removal from the server, and KCP the other
    // way round.
    std::vector<std::string> GetEndingEvents() const {
        if (GetParam() == NetType::Tcp) {
            return {"disconnected", "removed"};
        }
        return {"removed", "disconnected"};
    }

    const std::unique_ptr<INetFactory> Factory = NetFactoryBuilder::Build(GetParam());
    WatchedServer Server{Factory->CreateNetServer()};
    WatchedClient Client{Factory->CreateNetClient()};
};

INSTANTIATE_TEST_SUITE_P(, EveryTransport, testing::Values(NetType::Tcp, NetType::Kcp),
                         [](const auto& row) { return row.param == NetType::Tcp ? "tcp" : "kcp"; });

TEST_P(EveryTransport, ConnectsExchangesAndDisconnectsOnce) {
    EXPECT_FALSE(Client->Send(Bytes{1}));
    // Must raise no event, or Connect would take "disconnected" where it expects "connected".
    Client->Disconnect();
    const auto peer = Connect(Client);
    // A connected client ignores this, and the endpoints below show that it kept its first
    // connection.
    Client->Connect(Loopback, 1);
    EXPECT_EQ(Client->GetRemoteEndPoint(), Server->GetLocalEndPoint());
    EXPECT_EQ(Client->GetLocalEndPoint(), peer->GetRemoteEndPoint());

    Bytes large(100'000);
    // The pattern repeats every 251 bytes, out of step with blocks of 256: offset 256 holds 5, not
    // 0. A block that is lost or swapped therefore shows.
    std::ranges::generate(large, [next = 0]() mutable { return next++ % 251; });
    EXPECT_TRUE(peer->Send(large));
    EXPECT_EQ(Client.Received.Take(), large);
    EXPECT_TRUE(Client->Send(large));
    EXPECT_EQ(Server.Received.Take(), large);

    Client->Disconnect();
    // The second call must add no event; the empty inboxes below prove it for both ends.
    Client->Disconnect();
    EXPECT_FALSE(Client->Send(Bytes{1}));
    EXPECT_EQ(Client.Events.Take(), "disconnected");
    EXPECT_EQ(Server.Events.Take(2), GetEndingEvents());
    peer->Disconnect();
    EXPECT_FALSE(peer->Send(Bytes{1}));
    EXPECT_TRUE(Client.Events.IsEmpty());
    EXPECT_TRUE(Server.Events.IsEmpty());
    Connect(Client);
}

TEST_P(EveryTransport, KeepsEachSendersOrder) {
    constexpr std::uint8_t SenderCount = 4;
    constexpr std::uint8_t Count = 250;
    Connect(Client);
    std::vector<std::jthread> senders;
    for (std::uint8_t sender = 0; sender < SenderCount; ++sender) {
        senders.emplace_back([this, sender] {
            for (std::uint8_t i = 0; i < Count; ++i) {
                Client->Send(Bytes{sender, i});
            }
        });
    }
    // Holds the number expected next from each sender. Senders may interleave: after {0, 0}, {2,
    // 0}, {0, 1} it is 2, 0, 1, 0.
    std::vector<int> next(SenderCount);
    for (const Bytes& bytes : Server.Received.Take(SenderCount * Count)) {
        ASSERT_THAT(bytes, ElementsAre(bytes[0], next.at(bytes[0])++));
    }
}

TEST_P(EveryTransport, StopsEveryConnectionAndStartsAgainOnThePort) {
    WatchedClient second(Factory->CreateNetClient());
    Connect(Client);
    Connect(second);
    // A running server ignores a second start, so it keeps its port instead of picking a new one.
    Server->Start(Loopback, 0);
    EXPECT_EQ(Server->GetLocalEndPoint()->Port, Server.Port);

    Server->Stop();
    EXPECT_EQ(Server->GetLocalEndPoint(), std::nullopt);
    // The two connections may end in any order between them.
    EXPECT_THAT(Server.Events.Take(4), testing::UnorderedElementsAre(
                                           "removed", "removed", "disconnected", "disconnected"));
    EXPECT_EQ(Client.Events.Take(), "disconnected");
    EXPECT_EQ(second.Events.Take(), "disconnected");

    // The server takes an address and no host name. The failed call leaves it able to start on the
    // next line.
    EXPECT_THROW(Server->Start("localhost", 0), FormatException);
    Server->Start(Loopback, Server.Port);
    EXPECT_THROW(Factory->CreateNetServer()->Start(Loopback, Server.Port), IOException);
    Connect(Client);
}

TEST_P(EveryTransport, OutlivesAnotherServer) {
    const auto peer = Connect(Client);
    // The other server is stopped and destroyed within the statement, and must take nothing with
    // it that the first one needs.
    WatchedServer(Factory->CreateNetServer())->Stop();
    Client->Send(Bytes{1});
    EXPECT_EQ(Server.Received.Take(), Bytes{1});
}

TEST_P(EveryTransport, TakesAddressesFromTheCacheAndFillsIt) {
    // Names under .invalid never resolve, so the address can come only from the cache.
    DnsCache::SetHostAddresses("game.invalid", {IPAddress::Parse(Loopback)});
    Connect(Client, "game.invalid");

    WatchedClient named(Factory->CreateNetClient());
    named->Connect("localhost", Server.Port);
    named.Events.Take();
    EXPECT_THAT(DnsCache::TryGetHostAddresses("localhost").value(),
                testing::Contains(IPAddress::Parse(Loopback)));

    WatchedClient nameless(Factory->CreateNetClient());
    nameless->Connect("", Server.Port);
    EXPECT_THAT(nameless.Events.Take(2), ElementsAre("failed", "disconnected"));
    // A failed lookup leaves no entry behind.
    EXPECT_EQ(DnsCache::TryGetHostAddresses(""), std::nullopt);
}

TEST_P(EveryTransport, EndsAConnectionWhoseHandlerThrows) {
    const auto fail = [](auto&, ByteSpan) { throw IOException("Broken."); };
    // First the server's handler throws, then the client's own; the client sees its connection end
    // both times.
    Connect(Client)->OnReceive += fail;
    Client->Send(Bytes{1});
    EXPECT_EQ(Client.Events.Take(), "disconnected");

    Client->OnReceive += fail;
    Connect(Client)->Send(Bytes{1});
    EXPECT_EQ(Client.Events.Take(), "disconnected");
}

TEST_P(EveryTransport, DisconnectsWithoutWaitingForAHandlerOrOvertakingIt) {
    const auto peer = Connect(Client);
    const auto release = std::make_shared<Inbox<bool>>();
    // Runs after the handler that fills Received, so the Take below returns when the first message
    // has got this far, and the second must wait behind it.
    Client->OnReceive += [release](INetClient&, ByteSpan) { release->Take(); };
    peer->Send(Bytes{1});
    peer->Send(Bytes{2});
    Client.Received.Take();

    Client->Disconnect();
    EXPECT_FALSE(Client->IsConnected());
    // Disconnect has returned while the handler still blocks, and the event may not overtake that
    // handler.
    EXPECT_TRUE(Client.Events.IsEmpty());
    release->Put(true);
    EXPECT_EQ(Client.Events.Take(), "disconnected");
    Client.Client.reset();
    // The second message was still waiting at the disconnect and is never delivered.
    EXPECT_TRUE(Client.Received.IsEmpty());
}

TEST_P(EveryTransport, MayBeDestroyedByItsOwnHandlers) {
    const auto destroyed = std::make_shared<Inbox<bool>>();
    const auto peer = Connect(Client);
    // The handler has to be added through the client before the client can be moved away. The
    // promise hands it over afterwards, and the message that runs the handler is sent only then.
    std::promise<std::unique_ptr<INetClient>> client;
    Client->OnReceive += [&client, destroyed](INetClient&, ByteSpan) {
        client.get_future().get().reset();
        destroyed->Put(true);
    };
    client.set_value(std::move(Client.Client));
    peer->Send(Bytes{1});
    destroyed->Take();
    EXPECT_EQ(Server.Events.Take(2), GetEndingEvents());

    WatchedClient second(Factory->CreateNetClient());
    std::promise<std::unique_ptr<INetServer>> server;
    // The same from the other side: a connection's handler destroys the server that owns the
    // connection.
    Connect(second)->OnReceive += [&server, destroyed](INetConnection&, ByteSpan) {
        server.get_future().get().reset();
        destroyed->Put(true);
    };
    server.set_value(std::move(Server.Server));
    second->Send(Bytes{1});
    destroyed->Take();
    EXPECT_EQ(second.Events.Take(), "disconnected");
}

} // namespace
} // namespace Wallkeep::Network
