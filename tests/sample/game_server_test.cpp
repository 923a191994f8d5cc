/*
 * Runs a game server inside the test process and talks to it over loopback with real clients. A
 * message is encoded by NetPackage and sent, and what comes back lands in inboxes from which the
 * test takes events and answers in order. A peer must enter before its report is settled; one that
 * reports first, stays silent too long or sends text over a web socket loses its connection.
 */
#include "sample/services/game_server.h"

#include "network/messages/net_message_manager.h"
#include "network/messages/net_package.h"
#include "network/sockets/url.h"
#include "network/transport/net_factory.h"
#include "network/ws/ws_net_client.h"
#include "sample/protocol/game_messages.h"
#include "tests/support/network/network_test.h"

namespace Wallkeep::Sample {
namespace {

using namespace Network;
using Report = ReportFightMsg<Models::DeadmanFightResultReportData>;
using Settled = FightSettledMsg<Models::DeadmanFightResultData>;

void Send(WatchedClient& client, MessageRef message) {
    NetPackage::ToBytes(message, 0, false, [&](ByteSpan bytes) { return client->Send(bytes); });
}

struct GameServerTest : NetworkTest {
    GameServerTest() {
        // The manager is one instance shared by the process, so it is stopped, given the messages
        // and started again before a test creates its server or clients.
        NetMessageManager::Instance().Stop();
        RegisterGameMessages();
        NetMessageManager::Instance().Start();
    }
};

TEST_F(GameServerTest, SettlesOnlyForAPeerThatHasEntered) {
    const GameServer server;

    WatchedClient client(TcpNetFactory().CreateNetClient());
    const auto connect = [&] {
        client->Connect("127.0.0.1", Url::Parse(server.GetUrls().front()).Port);
        ASSERT_EQ(client.Events.Take(), "connected");
    };
    const auto send = [&](MessageRef message) {
        NetPackage::ToBytes(message, 0, false, [&](ByteSpan bytes) { return client->Send(bytes); });
    };
    const Report report{.Report = {.FightId = 9, .TotalDamage = 1234}};

    connect();
    send(report);
    EXPECT_EQ(client.Events.Take(), "disconnected");
    // Checked after the disconnect, so that an answer sent ahead of it would show up here.
    EXPECT_TRUE(client.Received.IsEmpty());

    connect();
    send(EnterGameMsg{7});
    send(report);
    // Two messages come back, the answer to the entry and then the settlement, so the last is the
    // one to decode.
    const auto answer = NetPackage::FromBytes(client.Received.Take(2).back(), false).value();
    EXPECT_EQ(answer.UserId, 7);
    EXPECT_EQ(answer.GetMessage<Settled>().Result.FightId, 9);
    EXPECT_EQ(answer.GetMessage<Settled>().Result.TotalDamage, 1234u);
}

TEST_F(GameServerTest, DisconnectsAPeerThatHasNotEnteredInTime) {
    // Long enough that the peer which enters at once does so in time on a loaded machine.
    const GameServer server({.EnterTimeout = std::chrono::seconds(2)});
    const int port = Url::Parse(server.GetUrls().front()).Port;
    WatchedClient entered(TcpNetFactory().CreateNetClient());
    entered->Connect("127.0.0.1", port);
    ASSERT_EQ(entered.Events.Take(), "connected");
    Send(entered, EnterGameMsg{7});
    // Takes the answer to the entry out of the inbox, leaving the settlement as the next message.
    entered.Received.Take();

    // Connected second, so its deadline is the later: if the first peer connects at 0 s and this
    // one at 0.1 s, their times end at about 2 and 2.1 s.
    WatchedClient silent(TcpNetFactory().CreateNetClient());
    silent->Connect("127.0.0.1", port);
    ASSERT_EQ(silent.Events.Take(), "connected");
    EXPECT_EQ(silent.Events.Take(), "disconnected");

    // Its time ran out first, and having entered, it is still served.
    Send(entered, Report{.Report = {.FightId = 9}});
    const auto answer = NetPackage::FromBytes(entered.Received.Take(), false).value();
    EXPECT_EQ(answer.GetMessage<Settled>().Result.FightId, 9);
    EXPECT_TRUE(entered.Events.IsEmpty());
}

TEST_F(GameServerTest, DisconnectsAWebSocketPeerThatSendsText) {
    const GameServer server;
    WsNetClient client(WsNetClient::DefaultReceiveBufferSize);
    // One inbox for all three events keeps their order: an answer to the text would be taken in
    // place of the final "disconnected".
    Inbox<std::string> events;
    client.OnConnected += [&](IWsNetClient&) { events.Put("connected"); };
    client.OnReceiveBinary += [&](IWsNetClient&, ByteSpan) { events.Put("answered"); };
    client.OnDisconnected += [&](IWsNetClient&) { events.Put("disconnected"); };
    // After the addresses over TCP and KCP.
    client.Connect(server.GetUrls().at(2));
    ASSERT_EQ(events.Take(), "connected");

    NetPackage::ToBytes(EnterGameMsg{7}, 0, false,
                        [&](ByteSpan bytes) { return client.Send(bytes); });
    EXPECT_EQ(events.Take(), "answered");
    // Sent once the entry is answered, so the disconnect cannot come from a missing entry.
    client.Send(R"({"UserId":7})");
    EXPECT_EQ(events.Take(), "disconnected");
}

} // namespace
} // namespace Wallkeep::Sample
