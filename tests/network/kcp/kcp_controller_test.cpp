#include "network/kcp/kcp_controller.h"

#include "network/kcp/kcp_event_queue.h"
#include "network/kcp/kcp_net_protocol.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/network/network_test.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;

void Drop(ByteSpan) {}

/// Does on the test's thread what the real queue does on its own.
struct InlineQueue : IKcpEventQueue {
    bool PostEvent(UniqueAction action) override {
        action();
        return true;
    }

    void AddUpdate(std::shared_ptr<IKcpController> controller) override {
        Updates.AddKcpController(std::move(controller));
    }

    void RemoveAddUpdate(const IKcpController& controller) override {
        Updates.RemoveKcpController(controller);
    }

    void Drain() override {}
    void Run() override {}
    void Stop() override { Updates.Clear(); }

    KcpUpdateQueue Updates;
};

struct KcpControllerTest : NetworkTest {
    ~KcpControllerTest() override { Queue->Stop(); }

    std::shared_ptr<KcpController> Start() {
        const auto controller = std::make_shared<KcpController>();
        controller->OnDisconnected += [this](IKcpController&) { ++Disconnections; };
        controller->Init([this](ByteSpan datagram) { Sent.push_back(CopyBytes(datagram)); },
                         ByteArrayOwnerPool::Instance(), Queue);
        return controller;
    }

    void UpdateAfter(std::int64_t milliseconds) {
        Clock.AdvanceMilliseconds(milliseconds);
        Queue->Updates.Update();
    }

    ManualClock& Clock = ManualClock::Install();
    const std::shared_ptr<InlineQueue> Queue = std::make_shared<InlineQueue>();
    std::vector<Bytes> Sent;
    int Disconnections = 0;
};

TEST_F(KcpControllerTest, DeliversEachMessageOfADatagramAndAcknowledgesAtOnce) {
    const auto sender = Start();
    sender->Send(Bytes{1});
    sender->Send(Bytes{2, 3});
    Bytes datagram = Sent.at(0);
    datagram.insert(datagram.end(), Sent.at(1).begin(), Sent.at(1).end());

    const auto receiver = Start();
    std::vector<Bytes> messages;
    receiver->OnRecvBytes += [&](auto&, ByteSpan bytes) { messages.push_back(CopyBytes(bytes)); };
    Clock.AdvanceMilliseconds(1);
    receiver->Input(ByteArrayOwnerPool::Instance().RentCopy(datagram));
    EXPECT_THAT(messages, ElementsAre(Bytes{1}, Bytes{2, 3}));
    EXPECT_EQ(Sent.at(2).size(), 2 * Kcp::SegmentHeader::Size);
}

TEST_F(KcpControllerTest, DisconnectsOnceWhenTheLinkIsDead) {
    const auto controller = Start();
    controller->Send(Bytes{1});
    for (int i = 0; i < 30; ++i) {
        UpdateAfter(60'000);
    }
    controller->Disconnect();
    EXPECT_EQ(Sent.size(), 20u);
    EXPECT_EQ(Disconnections, 1);
    EXPECT_EQ(Queue->Updates.GetCount(), 0u);
    EXPECT_EQ(controller->Send(Bytes{1}), -4);
}

TEST_F(KcpControllerTest, DisconnectsBeyondABacklogOf4096Segments) {
    const auto controller = Start();
    for (int i = 0; i <= 4096; ++i) {
        controller->Send(Bytes{1});
    }
    EXPECT_EQ(Sent.size(), 128u);
    EXPECT_EQ(Disconnections, 0);
    controller->Send(Bytes{1});
    EXPECT_EQ(Disconnections, 1);
}

TEST_F(KcpControllerTest, UpdatesOnTimeWhileTheClockWraps) {
    Clock.AdvanceMilliseconds(0x1'0000'0000 - 12);
    const auto beforeWrap = Start();
    Clock.AdvanceMilliseconds(5);
    const auto afterWrap = Start();
    UpdateAfter(5);
    EXPECT_EQ(beforeWrap->GetNextUpdateTime(), 8u);
    EXPECT_EQ(afterWrap->GetNextUpdateTime(), 3u);
    UpdateAfter(5);
    EXPECT_EQ(beforeWrap->GetNextUpdateTime(), 8u);
    EXPECT_EQ(afterWrap->GetNextUpdateTime(), 13u);
}

TEST_F(KcpControllerTest, CommandsCanBeReadStraightFromASession) {
    KcpNetProtocol::SendCommand(*Start(), KcpNetCommandId::Transfer, Bytes{7});
    Kcp::Session session({}, Bind<&Drop>());
    session.Input(Sent.at(0), 0);
    Bytes frame;
    EXPECT_THAT(KcpNetProtocol::ReceiveCommand(session, frame).value().Body, ElementsAre(7));
    EXPECT_FALSE(KcpNetProtocol::ReceiveCommand(session, frame));
}

using KcpEventQueueTest = NetworkTest;

TEST_F(KcpEventQueueTest, GoesOnAfterAFailureAndRunsWhatIsLeftWhenItStops) {
    const auto queue = std::make_shared<BufferBlockEventQueue>();
    Inbox<int> ran;
    queue->PostEvent([] { throw IOException("Logged."); });
    queue->PostEvent([&] {
        queue->Stop();
        queue->PostEvent([] { throw IOException("Late."); });
        queue->PostEvent([&] { ran.Put(2); });
        ran.Put(1);
    });
    queue->Run();
    EXPECT_THAT(ran.Take(2), ElementsAre(1, 2));
    PumpUntil([&] { return !queue->PostEvent(nullptr); });
    EXPECT_THAT(GetErrors(), ElementsAre("IOException - Logged."));
    EXPECT_THAT(GetWarnings(), ElementsAre("IOException: Late."));
}

TEST_F(KcpEventQueueTest, IsSharedUntilItsLastUserStops) {
    auto& manager = KcpEventQueueManager::Instance();
    const KcpController first;
    const KcpController second;
    manager.Run(false);
    manager.Run(true);
    const auto queue = manager.GetEventQueue(first);
    EXPECT_EQ(manager.GetEventQueue(second), queue);
    manager.Stop();
    EXPECT_TRUE(queue->PostEvent(nullptr));
    manager.Stop();
    EXPECT_FALSE(queue->PostEvent(nullptr));
    EXPECT_THROW(manager.GetEventQueue(first), InvalidOperationException);
}

} // namespace
} // namespace Wallkeep::Network
