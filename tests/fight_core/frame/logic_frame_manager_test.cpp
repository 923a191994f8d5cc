/*
 * Drives the logic frame loop step by step and compares what ran, and in which order, with a list
 * of notes. The fixture registers two commands, starts the loop on the test's application and
 * offers helpers that hook listeners and log jumps. Tests cover the order inside a frame, live and
 * simulator pacing, pooled objects, frames fed from packages, and restoring. The last two send
 * commands through a network service and look at threads, failure and leaked byte arrays.
 */
#include "fight_core/frame/logic_frame_manager.h"

#include <future>
#include <thread>

#include "base/type_registry.h"
#include "common/messaging/command_manager.h"
#include "common/messaging/message_looper.h"
#include "common/pools/byte_array_pool.h"
#include "common/pools/object_pool.h"
#include "common/serialization/frame_sync_messages.h"
#include "common/timers/logic_coroutine.h"
#include "common/timers/logic_time.h"
#include "common/timers/timer_factory.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/entities/delay_destroy_queue.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/frame/logic_looper.h"
#include "fight_core/frame/logic_work_manager.h"
#include "network/messages/net_message_manager.h"
#include "network/services/net_client_service_factory.h"
#include "network/services/net_client_service_manager.h"
#include "tests/support/fight/frame_loop_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct JumpCommand {
    int Height = 0;

    static void DescribeFields(FieldTable<JumpCommand>& fields) { WALLKEEP_FIELD(fields, Height); }
};
struct UnhandledCommand {};
// Has no command attribute, so registering a handler for it must fail.
struct NoCommand {};

constexpr std::uint16_t JumpId = 7;
constexpr std::uint16_t UnhandledId = 8;

/// A frame listener that runs whatever a test gives it.
struct Hook {
    // The frame manager's argument is dropped, since the actions capture what they need.
    void Run(LogicFrameManager&) { Action(); }

    std::function<void()> Action;
};

/// A connection that is always up, and receives whatever it sends.
struct EchoService final : Network::NetClientService {
    EchoService() : NetClientService(false) {}

    bool IsConnected() const override { return true; }
    void DoConnect(const std::string&) override {}
    void DoDisconnect() override {}
    bool DoSend(ByteSpan bytes) override {
        // Hands the bytes straight to the receiving side, on whichever thread is sending.
        HandlePackage(bytes);
        return true;
    }
};

struct EchoServiceFactory final : Network::INetClientServiceFactory {
    std::shared_ptr<Network::INetClientService> Create(std::string_view, bool) override {
        return std::make_shared<EchoService>();
    }
};

struct LogicFrameManagerTest : FrameLoopTest {
    LogicFrameManagerTest() {
        TypeModule& types = TypeRegistry::Instance().AddModule("Tests");
        // The commands must be registered with their ids before CommandManager starts.
        types.Add<JumpCommand>("Tests.JumpCommand").With(CommandAttribute(JumpId));
        types.Add<UnhandledCommand>("Tests.UnhandledCommand").With(CommandAttribute(UnhandledId));
        CommandManager::Instance().Start();
        Frames.StartUpdate(App);
    }

    void On(LogicFrameManager::FrameListener& listener, std::function<void()> action) {
        // The listener holds a pointer to the hook, so hooks live in a deque, which does not move
        // them as it grows.
        listener.Add(Bind<&Hook::Run>(&Hooks.emplace_back(Hook{std::move(action)})));
    }

    std::function<void()> Noting(std::string note) {
        return [this, note] { Notes.push_back(note); };
    }

    /// Notes each jump as "user@frame".
    void HandleJumps() {
        Frames.RegisterHandler<JumpCommand>([this](const FrameSyncPackage& package) {
            Notes.push_back(Format("{0}@{1}", package.UserId, Frames.GetFrameId()));
        });
    }

    static FrameSyncPackage Jump(std::uint32_t frameId, int userId) {
        return {frameId, userId, {JumpId}};
    }

    std::deque<Hook> Hooks;
    std::vector<std::string> Notes;
};

// Takes the action by value, because the coroutine keeps its own copy until a frame runs the body,
// after the caller's temporary is gone.
LogicRoutine RunOnce(std::function<void()> action) {
    action();
    co_return;
}

TEST_F(LogicFrameManagerTest, RunsTheStepsOfAFrameInOrder) {
    // Only completion is noted, and the frame reaches it after OnUpdate.
    struct Work : ILogicWork {
        std::string_view GetName() const override { return "Work"; }
        void OnExecute() override {}
        void OnComplete() override { Complete(); }

        std::function<void()> Complete;
    } work;
    work.Complete = Noting("work");
    LogicWorkManager::Instance().AddWork(work);

    // An entity of its own type can wait in the actors' queue, which the frame drains. Its
    // OnDestroy marks that moment.
    struct Corpse : Entity<Corpse, Define> {};
    const Define define;
    Corpse* corpse = ObjectPool::Instance().Rent<Corpse>(define, 1);
    corpse->OnDestroy += [&](Corpse&) { Notes.push_back("delayed destroy"); };
    DelayDestroyQueue::Of<Actor>().Add(corpse);

    // The hooks are added in another order than they should run, so the expected list shows the
    // order of the frame and not of registration.
    On(Frames.OnAfterFirstUpdate, Noting("after first"));
    On(Frames.OnAfterUpdate, Noting("after"));
    On(Frames.OnUpdate, Noting("update"));
    LogicLooper::Instance().Post(Noting("post"));
    LogicCoroutineManager::Instance().StartCoroutine(RunOnce(Noting("coroutine")));
    // Due after 1 ms, it fires in the first frame, because logic time goes from 0 to 33 between
    // OnBeforeUpdate and the timers.
    LogicLooper::Instance().DelayPost(
        [&] { Notes.push_back(Format("timer {0}", LogicTime::Now())); }, 1);
    On(Frames.OnBeforeUpdate, [&] { Notes.push_back(Format("before {0}", LogicTime::Now())); });
    On(Frames.OnBeforeFirstUpdate, Noting("before first"));

    Step(2);

    // The second frame repeats only the lasting listeners. The two "first" events and the single
    // tasks are used up.
    EXPECT_THAT(Notes, ElementsAre("before first", "before 0", "timer 33", "coroutine",
                                   "delayed destroy", "post", "update", "work", "after",
                                   "after first", "before 33", "update", "after"));
}

TEST_F(LogicFrameManagerTest, LiveModeRunsOneFrameAtMostAndKeepsTheRemainder) {
    FightCoreHelper::Instance().IsSimulator = false;
    const auto idsAfter = [&](std::initializer_list<float> updates) {
        std::vector<std::uint32_t> ids;
        for (const float seconds : updates) {
            StepEngine(seconds);
            ids.push_back(Frames.GetFrameId());
        }
        return ids;
    };

    // A frame takes 0.033 s. Two updates give 0.032, the third gives 0.048: one frame runs and
    // 0.015 is left over.
    EXPECT_THAT(idsAfter({0.016f, 0.016f, 0.016f}), ElementsAre(0, 0, 1));
    // 0.115 s are due, but each update runs one frame, so the backlog takes three updates and
    // leaves 0.016.
    EXPECT_THAT(idsAfter({0.1f, 0, 0, 0}), ElementsAre(2, 3, 4, 4));

    Frames.Pause = true;
    // Time that passes during a pause is not saved up.
    EXPECT_THAT(idsAfter({0.2f}), ElementsAre(4));
    Frames.Pause = false;
    // The 0.016 from before the pause still counts: with 0.018 it makes 0.034, enough for one
    // frame.
    EXPECT_THAT(idsAfter({0, 0.018f}), ElementsAre(4, 5));

    Frames.StopUpdate();
    EXPECT_THAT(idsAfter({0.1f}), ElementsAre(5));
    Frames.StartUpdate(App);
    // A restart clears the id and the remainder. The 0.001 left over before would otherwise have
    // completed a frame in the first update.
    EXPECT_THAT(idsAfter({0.0325f, 0.001f}), ElementsAre(0, 1));
}

TEST_F(LogicFrameManagerTest, ASimulatorBurstEndsWhenAFramePausesOrStops) {
    FightCoreHelper::Instance().FrameCountPerUpdate = 10;
    On(Frames.OnAfterUpdate, [&] {
        // Assigned in every frame, so the pause is set at frame 3 and cleared again by any later
        // one.
        Frames.Pause = Frames.GetFrameId() == 3;
        if (Frames.GetFrameId() == 15) {
            Frames.StopUpdate();
        }
    });

    // The first burst of ten ends after three frames, and the second step runs none.
    Step(2);
    EXPECT_EQ(Frames.GetFrameId(), 3u);
    Frames.Pause = false;
    Step();
    // A full burst from 3 to 13. The next one ends at 15, where the listener stops the loop.
    EXPECT_EQ(Frames.GetFrameId(), 13u);
    Step();
    EXPECT_EQ(Frames.GetFrameId(), 15u);
}

TEST_F(LogicFrameManagerTest, WhatAFrameReturnsIsNotLentUntilItEndsEvenInFailure) {
    TargetTracker* first = FixedTargetTracker::Create({});
    TargetTracker* second = nullptr;
    // Given back early in the frame, so the pool could lend it again at once if returns were not
    // held until the end.
    On(Frames.OnBeforeUpdate, [&] { first->Destroy(); });
    On(Frames.OnUpdate, [&] {
        second = FixedTargetTracker::Create({});
        throw InvalidOperationException("broken");
    });
    On(Frames.OnAfterUpdate, Noting("after"));

    EXPECT_THROW(Step(), InvalidOperationException);

    EXPECT_THAT(Notes, IsEmpty());
    EXPECT_EQ(Frames.GetFrameId(), 1u);
    EXPECT_NE(second, first);
    // Once the failed frame is over, the returned tracker is available again.
    EXPECT_EQ(FixedTargetTracker::Create({}), first);
}

TEST_F(LogicFrameManagerTest, AddCurrentFrameRunsOnlyTheNextFrameAndThenItsPackages) {
    HandleJumps();
    // The loop must not run frames by itself here. AddCurrentFrame still does.
    Frames.Pause = true;
    // The frame ids 9 and 0 do not match frame 1, one command has no handler and id 999 has no
    // command.
    const std::vector<FrameSyncPackage> packages = {
        Jump(9, 1), {1, 2, {UnhandledId}}, {1, 3, {999}}, Jump(0, 4)};

    // The loop is at frame 0, so frame 2 is not the next one and nothing happens.
    Frames.AddCurrentFrame(2, packages);
    EXPECT_EQ(Frames.GetFrameId(), 0u);

    Frames.AddCurrentFrame(1, packages);
    // Handlers already see frame 1. The ids inside the packages are not compared, and the two
    // without a handler do not hold up the last jump.
    EXPECT_THAT(Notes, ElementsAre("1@1", "4@1"));
}

TEST_F(LogicFrameManagerTest, RestoreReplaysFromTheStartUntilAPackageIsOutOfOrder) {
    // Moves ahead before the handlers are added, so the notes come from the replay alone.
    Step(6);
    HandleJumps();
    On(Frames.OnBeforeFirstUpdate, Noting("first"));
    On(Frames.OnEnterRestore, Noting("enter"));
    On(Frames.OnLeaveRestore, Noting("leave"));

    Frames.EnterRestore();
    // Frames 1 to 4 run again from the start. Jump(2, 4) comes after a package of frame 3, so it
    // and everything behind it are left out, though frame 4 is still reached.
    Frames.Restore(4, std::vector{Jump(1, 1), Jump(1, 2), Jump(3, 3), Jump(2, 4), Jump(4, 5)});
    // Entering again while restoring is ignored, as is the second leave below.
    Frames.EnterRestore();
    EXPECT_TRUE(Frames.IsRestoring());
    Frames.LeaveRestore();
    Frames.LeaveRestore();

    EXPECT_EQ(Frames.GetFrameId(), 4u);
    // "first" is missing because the replay does not raise OnBeforeFirstUpdate.
    EXPECT_THAT(Notes, ElementsAre("enter", "1@1", "2@1", "3@3", "leave"));
}

TEST_F(LogicFrameManagerTest, KeepsOneHandlerForEachCommandClass) {
    // The handler removes itself and then reads its capture. A string of 100 characters lives on
    // the heap, so destroying the running handler would leave it reading freed memory.
    Frames.RegisterHandler<JumpCommand>([this, note = std::string(100, 'x')](const auto&) {
        Frames.UnregisterHandler<JumpCommand>();
        Notes.push_back(note.substr(99));
    });
    // Refused with an error while the first handler is in place.
    HandleJumps();
    Frames.RegisterHandler<NoCommand>([](const auto&) {});

    // The first jump removes the handler, so the second finds none and adds no note.
    Frames.AddCurrentFrame(1, std::vector{Jump(1, 1), Jump(1, 2)});
    // Accepted now that the place is free, which is why the error appears once. After Stop, the
    // jump of frame 2 leaves no note.
    HandleJumps();
    Frames.Stop();
    Frames.AddCurrentFrame(2, std::vector{Jump(2, 3)});

    EXPECT_THAT(Notes, ElementsAre("x"));
    EXPECT_THAT(GetErrors(), ElementsAre("The command class JumpCommand was registered already.",
                                         "The command class NoCommand has not Command attribute."));
}

TEST_F(LogicFrameManagerTest, SendsCommandsInOrderOnAnotherThread) {
    Network::NetMessageManager::Instance().Start();
    // The factory must be replaced before Connect, so that the connection becomes an echo.
    Network::NetClientServiceFactory::SetInstance(std::make_unique<EchoServiceFactory>());
    auto& network = Network::NetClientServiceManager::Instance();
    network.RegisterHandler<AddFrameSyncCommandMsg>([&](auto&, Network::NetPackage& package) {
        const Command command = package.GetMessage<AddFrameSyncCommandMsg>().Command;
        Notes.push_back(Format("{0}:{1}", command.Id, command.As<JumpCommand>().Height));
    });
    network.OnSend += [main = std::this_thread::get_id()](auto&, bool) {
        EXPECT_NE(std::this_thread::get_id(), main);
    };
    network.Start();
    network.Connect("echo://localhost:1");
    // Before Start there is no queue to take a command.
    EXPECT_FALSE(Frames.SendCommand(JumpCommand{0}));
    Frames.Start();

    for (const int height : {1, 2, 3}) {
        EXPECT_TRUE(Frames.SendCommand(JumpCommand{height}));
    }
    // Returns only when the queued commands have been sent, so one run of the looper afterwards
    // delivers all three to the handler.
    Frames.Stop();
    MessageLooper::Instance().RunOnce();

    EXPECT_THAT(Notes, ElementsAre("7:1", "7:2", "7:3"));
    // Byte arrays that were not given back would appear as warnings.
    ByteArrayPool::Instance().DumpLeaks();
    EXPECT_THAT(GetWarnings(), IsEmpty());
}

TEST_F(LogicFrameManagerTest, AFailedSendClosesTheQueueAndLosesNoBytes) {
    std::promise<void> secondIsQueued;
    // Holds the first send until the second command is queued, then fails, so the failure is sure
    // to find bytes still waiting.
    Network::NetClientServiceManager::Instance().OnSend += [&](auto&, bool) {
        Notes.push_back("send");
        secondIsQueued.get_future().wait();
        throw IOException("gone");
    };
    Frames.Start();
    Frames.SendCommand(JumpCommand{1});
    Frames.SendCommand(JumpCommand{2});
    secondIsQueued.set_value();

    // The failure happens on the sending thread, so the test keeps sending until the queue is
    // closed and refuses.
    while (Frames.SendCommand(JumpCommand{3})) {
        std::this_thread::yield();
    }
    Frames.Stop();

    // The commands queued behind the failed one are never sent, but their byte arrays must still
    // go back to the pool.
    EXPECT_THAT(Notes, ElementsAre("send"));
    ByteArrayPool::Instance().DumpLeaks();
    EXPECT_THAT(GetWarnings(), IsEmpty());
}

} // namespace
} // namespace Wallkeep::AppCore
