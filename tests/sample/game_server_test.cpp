#include "sample/services/game_server.h"

#include "network/messages/net_message_manager.h"
#include "network/messages/net_package.h"
#include "network/sockets/url.h"
#include "network/transport/net_factory.h"
#include "sample/protocol/game_messages.h"
#include "tests/support/network/network_test.h"

namespace Wallkeep::Sample {
namespace {

using namespace Network;
using Report = ReportFightMsg<Models::DeadmanFightResultReportData>;
using Settled = FightSettledMsg<Models::DeadmanFightResultData>;

using GameServerTest = NetworkTest;

TEST_F(GameServerTest, SettlesOnlyForAPeerThatHasEntered) {
    NetMessageManager::Instance().Stop();
    RegisterGameMessages();
    NetMessageManager::Instance().Start();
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
    EXPECT_TRUE(client.Received.IsEmpty());

    connect();
    send(EnterGameMsg{7});
    send(report);
    const auto answer = NetPackage::FromBytes(client.Received.Take(2).back(), false).value();
    EXPECT_EQ(answer.UserId, 7);
    EXPECT_EQ(answer.GetMessage<Settled>().Result.FightId, 9);
    EXPECT_EQ(answer.GetMessage<Settled>().Result.TotalDamage, 1234u);
}

} // namespace
} // namespace Wallkeep::Sample
