/*
 * Drives the TCP client and server through raw sockets, so that the bytes on the wire can be
 * checked and cut at will: a frame is a little-endian length of four bytes and then the body. For
 * the client's tests, Listener plays the server and hands out the other end of each connection.
 * Timers are ticked by name, which spares the tests the real waits. Events and bodies arrive in
 * inboxes, and a test takes them in order.
 */
#include "network/sockets/dns_cache.h"
#include "network/tcp/tcp_net_client.h"
#include "network/tcp/tcp_net_server.h"
#include "tests/support/network/held_timers.h"
#include "tests/support/network/network_test.h"
#include "tests/support/network/raw_socket.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;

struct TcpTest : NetworkTest {
    RawSocket Connect() {
        Client->Connect(Loopback, Listener.GetPort());
        RawSocket peer = Listener.Accept();
        EXPECT_EQ(Client.Events.Take(), "connected");
        return peer;
    }

    // Comes before Client, so that it is in place when the client is made.
    HeldTimers& Timers = HeldTimers::Install();
    RawSocket Listener = RawSocket::ListenTcp();
    WatchedClient Client{std::make_unique<TcpNetClient>()};
    // Zero, all bits set, and 0x200001, which is 2097153 and so one more than the largest body
    // that is accepted.
    const std::vector<Bytes> BadLengths{{0, 0, 0, 0}, {0xFF, 0xFF, 0xFF, 0xFF}, {1, 0, 0x20, 0}};
};

TEST_F(TcpTest, WritesALengthBeforeEachBody) {
    RawSocket peer = Connect();
    // The check must leave a live connection alone, as the sends after it show.
    EXPECT_EQ(Timers.Tick("TcpNetClient.CheckDisconnectedTimer"), 1000);
    Client->Send(Bytes{7, 8, 9});
    Client->Send(Bytes(258));
    // The 11 bytes are one frame of 4 + 3 and the next one's length: 258 is 0x0102, so 2 and 1
    // come first.
    EXPECT_THAT(peer.Read(11), ElementsAre(3, 0, 0, 0, 7, 8, 9, 2, 1, 0, 0));
}

TEST_F(TcpTest, ReadsFramesHoweverTheyAreCut) {
    RawSocket peer = Connect();
    const Bytes whole{1, 0, 0, 0, 42};
    const Bytes cut{2, 0, 0, 0, 7, 8};
    // The cuts 1 to 3 fall inside the length, 4 falls right behind it, and 5 splits the body.
    for (std::size_t at = 1; at < cut.size(); ++at) {
        // The whole frame's arrival shows that the piece behind it has been read too.
        Bytes first = whole;
        first.insert(first.end(), cut.begin(), cut.begin() + at);
        peer.Write(first);
        EXPECT_EQ(Client.Received.Take(), Bytes{42});
        peer.Write(ByteSpan(cut).subspan(at));
        EXPECT_EQ(Client.Received.Take(), (Bytes{7, 8}));
    }
    const Bytes largest(2097152, 5);
    peer.Write(Bytes{0, 0, 0x20, 0});
    peer.Write(largest);
    EXPECT_TRUE(Client.Received.Take() == largest);
}

TEST_F(TcpTest, DisconnectsOnABadLengthOrATruncatedFrame) {
    for (const Bytes& length : BadLengths) {
        RawSocket peer = Connect();
        peer.Write(length);
        EXPECT_EQ(Client.Events.Take(), "disconnected");
    }
    // The socket is a temporary and closes with the statement, after one of the nine announced
    // bytes.
    Connect().Write(Bytes{9, 0, 0, 0, 1});
    EXPECT_EQ(Client.Events.Take(), "disconnected");
    EXPECT_TRUE(Client.Received.IsEmpty());
    EXPECT_THAT(GetLog(), testing::IsEmpty());
}

TEST_F(TcpTest, FailsWhenRefusedAndTriesTheNextAddress) {
    // The listener is gone once the statement ends, which leaves a port that refuses.
    const int closedPort = RawSocket::ListenTcp().GetPort();
    Client->Connect(Loopback, closedPort);
    EXPECT_THAT(Client.Events.Take(2), ElementsAre("failed", "disconnected"));

    DnsCache::SetHostAddresses("game.invalid",
                               {IPAddress::Parse("::1"), IPAddress::Parse(Loopback)});
    Client->Connect("game.invalid", Listener.GetPort());
    EXPECT_EQ(Client.Events.Take(), "connected");
}

TEST_F(TcpTest, TimesOutOrIsCancelledWhileTheServerIsSilent) {
    // This connection is never accepted and takes up the backlog, so the client's own attempts
    // stay unanswered.
    const RawSocket fillsTheBacklog = RawSocket::ConnectTcp(Listener.GetPort());
    Client->Connect(Loopback, Listener.GetPort());
    EXPECT_FALSE(Client->Send(Bytes{1}));
    EXPECT_EQ(Timers.Tick("TcpNetClient.ConnectTimer"), 5000);
    EXPECT_THAT(Client.Events.Take(2), ElementsAre("failed", "disconnected"));

    Client->Connect(Loopback, Listener.GetPort());
    Client->Disconnect();
    // An attempt that the caller ends is no failure, so no "failed" comes first.
    EXPECT_EQ(Client.Events.Take(), "disconnected");
}

TEST_F(TcpTest, ServerDropsOnlyThePeerThatSendsGarbage) {
    WatchedServer server(std::make_unique<TcpNetServer>());
    server->OnAddConnection += [](auto&, auto&) { throw IOException("Ends nothing."); };
    RawSocket good = RawSocket::ConnectTcp(server.Port);
    for (const Bytes& length : BadLengths) {
        RawSocket bad = RawSocket::ConnectTcp(server.Port);
        bad.Write(length);
        EXPECT_THAT(bad.Read(1), testing::IsEmpty());
        EXPECT_THAT(server.Events.Take(2), ElementsAre("disconnected", "removed"));
    }
    good.Write(Bytes{1, 0, 0, 0, 42});
    EXPECT_EQ(server.Received.Take(), Bytes{42});
}

TEST_F(TcpTest, ServerHoldsItsLimitOfConnections) {
    WatchedServer server(std::make_unique<TcpNetServer>(2));
    std::vector<RawSocket> held;
    for (int count = 0; count < 2; ++count) {
        // Taking the announcement makes sure that the server has counted this connection before
        // the next one comes.
        held.push_back(RawSocket::ConnectTcp(server.Port));
        server.Added.Take();
    }
    RawSocket beyond = RawSocket::ConnectTcp(server.Port);
    EXPECT_THAT(beyond.Read(1), testing::IsEmpty());
    EXPECT_TRUE(server.Added.IsEmpty());

    // An ended connection makes room.
    held.pop_back();
    // The place is free only after the removal; connecting earlier could still meet a full server.
    EXPECT_THAT(server.Events.Take(2), ElementsAre("disconnected", "removed"));
    RawSocket next = RawSocket::ConnectTcp(server.Port);
    next.Write(Bytes{1, 0, 0, 0, 42});
    EXPECT_EQ(server.Received.Take(), Bytes{42});
}

} // namespace
} // namespace Wallkeep::Network
