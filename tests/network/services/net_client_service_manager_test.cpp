/*
 * Exercises the client service manager, which owns at most one service at a time and passes its
 * events and packages to the thread that runs the message looper. DispatchTest swaps in a factory
 * whose service echoes each send, so handler selection, time limits and load reports can be
 * checked without a network and under a manual clock. EveryService repeats the connection tests
 * over each transport against a real server. Events arrive only while the looper runs, so tests
 * pump it before they compare what was noted.
 */
#include "network/services/net_client_service_manager.h"

#include <thread>

#include "common/messaging/message_looper.h"
#include "common/serialization/frame_sync_messages.h"
#include "common/timers/generic_timer.h"
#include "network/services/net_client_service_factory.h"
#include "tests/support/base/manual_clock.h"
#include "tests/support/network/network_test.h"

namespace Wallkeep::Network {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using FrameMsg = NotifyCurrentFrameSyncPackagesMsg;

struct ManagerTest : NetworkTest {
    ManagerTest() {
        Manager.Start();
        Manager.OnConnected += [this](auto&) { Events.push_back("connected"); };
        Manager.OnDisconnected += [this](auto&) { Events.push_back("disconnected"); };
        Manager.OnConnectFail += [this](auto&) { Events.push_back("failed"); };
        const auto note = [this](auto&, const std::string& text) { Events.push_back(text); };
        Manager.OnPackageOverload += note;
        Manager.OnHandlePackageTimeout += note;
    }

    // Returns everything noted so far and empties the list. Comparing the result with a single
    // event therefore also shows that no other came along with it.
    std::vector<std::string> AwaitEvents() {
        PumpUntil([this] { return !Events.empty(); });
        return std::exchange(Events, {});
    }

    NetClientServiceManager& Manager = NetClientServiceManager::Instance();
    std::vector<std::string> Events;
};

/// A service that receives whatever it sends.
struct MirrorService : NetClientService {
    MirrorService() : NetClientService(false) {}

    bool IsConnected() const override { return true; }
    void DoConnect(const std::string&) override {}
    void DoDisconnect() override { NotifyDisconnected(); }

    bool DoSend(ByteSpan buffer) override {
        HandlePackage(buffer);
        return true;
    }
};

struct MirrorFactory : INetClientServiceFactory {
    std::shared_ptr<INetClientService> Create(std::string_view, bool) override {
        return std::make_shared<MirrorService>();
    }
};

struct DispatchTest : ManagerTest {
    DispatchTest() {
        // The factory must be in place before Connect, which asks it for the service. Clock is a
        // member and so is installed before this body runs.
        NetClientServiceFactory::SetInstance(std::make_unique<MirrorFactory>());
        Manager.Connect("mirror://here");
    }

    // All the packages are queued first and then handled in a single run of the looper, with no
    // time passing between them on the manual clock.
    void Receive(MessageRef message, int count = 1) {
        for (int i = 0; i < count; ++i) {
            Manager.Send(message, false);
        }
        MessageLooper::Instance().RunOnce();
    }

    auto Note(std::string text) {
        return [this, text](auto&, auto&) { Events.push_back(text); };
    }

    ManualClock& Clock = ManualClock::Install();
};

TEST_F(ManagerTest, RefusesAUrlThatNamesNoTransport) {
    // An empty URL and an unknown scheme are refused with false, but text that cannot be parsed as
    // a URL throws.
    EXPECT_FALSE(Manager.Connect(""));
    EXPECT_FALSE(Manager.Connect("udp://127.0.0.1:1"));
    EXPECT_THROW(Manager.Connect("no url"), FormatException);
    EXPECT_EQ(Manager.GetService(), nullptr);

    std::vector<bool> results;
    Manager.OnSend += [&](auto&, bool result) { results.push_back(result); };
    EXPECT_FALSE(Manager.Send(1, false));
    EXPECT_FALSE(Manager.Send(1, true));
    EXPECT_FALSE(Manager.SendIntactly(Bytes{1}, true));
    // All three sends fail, yet OnSend is raised for two of them only.
    EXPECT_THAT(results, ElementsAre(false, false));
}

TEST_F(ManagerTest, ReportsOnlyTheFailureOfAUrlWithoutAPort) {
    // The scheme is matched without regard to case. Connect still returns true, as the missing
    // port is reported later through the event, and by then the service has been given up.
    for (const char* url : {"KCP://127.0.0.1", "tcp://127.0.0.1"}) {
        EXPECT_TRUE(Manager.Connect(url));
        EXPECT_THAT(AwaitEvents(), ElementsAre("failed"));
        EXPECT_EQ(Manager.GetService(), nullptr);
    }
}

TEST_F(DispatchTest, KeepsOneHandlerForEachMessageClass) {
    // A null handler is ignored without an error and does not take the place, so "first" can still
    // be registered.
    Manager.RegisterHandler<FrameMsg>(nullptr);
    Manager.RegisterHandler<FrameMsg>(Note("first"));
    Manager.RegisterHandler<FrameMsg>(Note("second"));
    Manager.RegisterHandler<FrameSyncPackage>(Note("no message"));
    EXPECT_THAT(
        GetErrors(),
        ElementsAre("The message class NotifyCurrentFrameSyncPackagesMsg was registered already.",
                    "The message class FrameSyncPackage has not NetMessage attribute."));
    Manager.OnHandlePackage += Note("any");
    Receive(FrameMsg{});
    Receive(FrameSyncPackage{});
    Manager.UnregisterHandler<FrameMsg>();
    Receive(FrameMsg{});
    // OnHandlePackage comes before the handler and is raised for each package. The second has no
    // registered class and the third no longer has a handler, so both give "any" alone.
    EXPECT_THAT(Events, ElementsAre("any", "first", "any", "any"));
}

TEST_F(DispatchTest, GivesEverythingThatDecodesToTheCatchAll) {
    struct CatchAll : IClientMessageServiceHandler {
        void HandlePackage(INetClientService&, NetPackage& package) override {
            Ids.push_back(package.GetId());
        }
        std::vector<int> Ids;
    };
    const auto catchAll = std::make_shared<CatchAll>();
    Manager.SetClientMessageServiceHandler(catchAll);
    Manager.RegisterHandler<FrameMsg>(Note("skipped"));
    // SendIntactly adds no header, and 9 bytes are too few for one. The package cannot be decoded
    // and the catch-all never sees it.
    Manager.SendIntactly(Bytes(9), false);
    Receive(FrameMsg{});
    Receive(ByteSegment(Bytes{1}));
    // A byte segment has no message id and arrives as 0. While a catch-all is set, the registered
    // handler is passed over.
    EXPECT_THAT(catchAll->Ids, ElementsAre(1003, 0));
    EXPECT_THAT(Events, IsEmpty());
}

TEST_F(DispatchTest, ReportsASlowHandlerEvenWhenItThrows) {
    Manager.RegisterHandler<FrameMsg>([this](auto&, NetPackage& package) {
        // The frame id serves as the duration of the handler in milliseconds.
        Clock.AdvanceMilliseconds(package.GetMessage<FrameMsg>().FrameId);
        throw IOException("Broken.");
    });
    Receive(FrameMsg{2999});
    Receive(FrameMsg{3000});
    // 2999 ms pass unreported and 3000 ms are reported. Both exceptions are logged as errors and
    // do not leave the looper, or the second Receive would not be reached.
    EXPECT_THAT(Events, ElementsAre("NetClientServiceManager handle message is timeout: "
                                    "NotifyCurrentFrameSyncPackagesMsg - 3000ms"));
    EXPECT_EQ(GetWarnings(), Events);
    EXPECT_EQ(GetErrors().size(), 2u);
}

TEST_F(DispatchTest, ReportsAnOverloadedSecondWithTheNextPackage) {
    for (const int count : {999, 1000}) {
        Receive(1, count);
        // More than a second passes, so the next package finds the previous second complete and
        // its count is judged then.
        Clock.AdvanceMilliseconds(1001);
    }
    Manager.SetMaxPackageOverload(1000);
    // The second batch has not been judged yet, as no package has followed it. That happens in the
    // next Receive, where 1000 packages do not exceed the limit of 1000.
    EXPECT_THAT(Events, IsEmpty());
    Receive(1, 1000);
    Clock.AdvanceMilliseconds(1001);
    // The limit in force when the next package arrives decides. The 1000 packages came under a
    // limit of 1000, but are now measured against 5 and reported.
    Manager.SetMaxPackageOverload(5);
    Receive(1);
    EXPECT_THAT(Events, ElementsAre("NetClientServiceManager message is overload: 1000/s"));
}

TEST_F(DispatchTest, IgnoresWhatAnEndedServiceLeftInTheLooper) {
    const std::weak_ptr<INetClientService> first = Manager.GetService();
    Manager.RegisterHandler<FrameMsg>(Note("late"));
    // Connects again from within the event, so a new service is already in place when the old
    // one's package gets its turn.
    Manager.OnDisconnected += [](auto& manager) { manager.Connect("mirror://again"); };
    Manager.Disconnect();
    // The looper has not run since Disconnect, so this package still goes through the old service.
    // It must be dropped, or the handler would note "late".
    Receive(FrameMsg{});
    EXPECT_THAT(Events, ElementsAre("disconnected"));
    // The manager must not hold on to the ended service once it has been replaced.
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(Manager.IsConnected());
}

struct EveryService : ManagerTest, testing::WithParamInterface<Transport> {
    // Returns the server's end of the new connection, so that a test can send to the client or
    // disconnect it from there.
    std::shared_ptr<INetConnection> Connect() {
        EXPECT_TRUE(Manager.Connect(GetParam().GetUrl(Server.Port)));
        EXPECT_THAT(AwaitEvents(), ElementsAre("connected"));
        return Server.Added.Take();
    }

    WatchedServer Server{GetParam().CreateServer()};
};

INSTANTIATE_TEST_SUITE_P(, EveryService, testing::ValuesIn(GetTransports()),
                         testing::PrintToStringParamName());

TEST_P(EveryService, CarriesACommandOutAndAFrameBack) {
    const auto peer = Connect();
    // A second connect is refused while a service exists.
    EXPECT_FALSE(Manager.Connect(GetParam().GetUrl(Server.Port)));

    const AddFrameSyncCommandMsg sent{{7, ByteSegment(Bytes{1, 2, 3})}};
    // Sends from another thread, with true as the second argument. The join ends the send before
    // the server's side is examined.
    std::thread([&] { EXPECT_TRUE(Manager.Send(sent, true)); }).join();
    const auto arrived = NetPackage::FromBytes(Server.Received.Take(), false);
    ASSERT_TRUE(arrived);
    EXPECT_EQ(arrived->GetId(), 1000);
    const Command command = arrived->GetMessage<AddFrameSyncCommandMsg>().Command;

    std::optional<FrameMsg> frame;
    Manager.RegisterHandler<FrameMsg>(
        [&, main = std::this_thread::get_id()](auto&, NetPackage& package) {
            // Handlers run on the thread that pumps the looper, whichever thread the transport
            // receives on.
            EXPECT_EQ(std::this_thread::get_id(), main);
            frame = package.GetMessage<FrameMsg>();
        });
    // Two bytes are no package. They must be skipped without ending the connection, since the
    // frame sent next is still expected.
    peer->Send(Bytes{0xBA, 0xD0});
    NetPackage::ToBytes(FrameMsg{5, {{5, 1, command}}}, 0, false,
                        [&](ByteSpan b) { peer->Send(b); });
    PumpUntil([&] { return frame.has_value(); });
    EXPECT_EQ(frame->Packages.at(0).Command.Id, 7);
    EXPECT_THAT(CopyBytes(frame->Packages.at(0).Command.Bytes), ElementsAre(1, 2, 3));
}

TEST_P(EveryService, ConnectsAgainAfterEitherSideHasLeft) {
    Connect()->Disconnect();
    EXPECT_THAT(AwaitEvents(), ElementsAre("disconnected"));
    // The server's disconnect has already removed the service, so nothing is left to send through.
    EXPECT_FALSE(Manager.Send(1, false));

    const auto peer = Connect();
    Manager.Stop();
    EXPECT_THAT(AwaitEvents(), ElementsAre("disconnected"));
    // Waits until the server has noticed too, as it may refuse a new connection while it still
    // holds the old one.
    PumpUntil([&] { return !peer->IsConnected(); });
    // Connecting works after Stop without another Start.
    Connect();
}

TEST_P(EveryService, EnciphersBothWaysAndMayBeDisposedInItsOwnEvent) {
    NetPackage::SetKey(Bytes(NetPackage::KeySize, 7));
    // Taken from the factory directly, so the test holds the service itself and can release it in
    // the handler.
    auto service = NetClientServiceFactory::Instance().Create(GetParam().Scheme, true);
    service->Connect(GetParam().GetUrl(Server.Port));
    PumpUntil([&] { return service->IsConnected(); });
    service->Send(FrameMsg{9});
    const Bytes enciphered = Server.Received.Take();
    EXPECT_EQ(NetPackage::FromBytes(enciphered, true).value().GetId(), 1003);

    service->OnHandlePackage += [&](INetClientService& self, NetPackage& package) {
        // Drops the test's own reference and disposes of the service while its event is still
        // running. The package must stay readable until the handler returns, and a send is refused
        // from then on.
        service = nullptr;
        self.Dispose();
        EXPECT_EQ(package.GetMessage<FrameMsg>().FrameId, 9u);
        EXPECT_FALSE(self.Send(1));
    };
    // The server returns the very bytes that it received, so the client has to decipher what it
    // enciphered.
    Server.Added.Take()->Send(enciphered);
    PumpUntil([&] { return !service; });
}

TEST_P(EveryService, SurvivesConnectsAndDisconnectsThatRaceWithSends) {
    // A connect that gets no answer ends only by its timer.
    GenericTimerManager::Instance().Start();
    // A jthread asks its function to stop and joins it when it goes out of scope, so the sender
    // also ends when an ASSERT leaves the test early.
    const std::jthread sender([this](std::stop_token stop) {
        while (!stop.stop_requested()) {
            Manager.Send(FrameMsg{}, true);
            std::this_thread::yield();
        }
    });
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(Manager.Connect(GetParam().GetUrl(Server.Port)));
        // Every fourth round disconnects at once, while the connect may still be under way. The
        // other 150 rounds wait for its outcome first.
        if (round % 4 != 0) {
            PumpUntil([this] { return !Events.empty(); });
        }
        Manager.Disconnect();
        // Connect is refused as long as a service exists, so the next round must wait until this
        // one is gone.
        PumpUntil([this] { return !Manager.GetService(); });
        // A KCP connect fails when the server still holds a connection from the same port.
        std::erase(Events, "connected");
        // However the race went, a round ends with exactly one final event, never with both and
        // never with none.
        ASSERT_THAT(std::exchange(Events, {}),
                    ElementsAre(testing::AnyOf("disconnected", "failed")));
    }
}

} // namespace
} // namespace Wallkeep::Network
