/*
 * Plays runs whose own events, callbacks and views destroy them, call back into them or throw, and
 * checks what the outer call then returns or throws. The fixtures start the host first and gather
 * logged errors and warnings in one list, which stays empty except where a destructor has to log a
 * failure. After the misbehaving run, the standard run with seed 1 is played again and its digest
 * compared with a constant, so state left behind shows up as another digest. A process takes one
 * application and one run at a time, so the old run must have ended before that replay.
 */
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/exception.h"
#include "common/core/logger.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/skill_card_lottery/prize.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/run/application.h"
#include "sample/app/run/local_player.h"
#include "sample/app/run/run_driver.h"
#include "sample/app/run/run_summary.h"
#include "sample/app/run/run_view.h"
#include "sample/app/run/simulator.h"
#include "sample/app/run/start_host.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::Sample {
namespace {

using AppCore::Actor;
using AppCore::ISingleFightController;
using DuruderuzOdov::ISinglePlayerGameLogic;
using DuruderuzOdov::PrizeList;
using testing::HasSubstr;
using testing::IsEmpty;

// As `wallkeep simulate` ends.
constexpr std::string_view StandardDigest = "aa1e3f69c3f02d98";

/// The sample's host on its content, with the errors and warnings that it logs.
class SampleHost : public ProcessTest {
protected:
    // Subscribes before StartHost, so that errors and warnings logged while the host starts are
    // gathered too.
    SampleHost() {
        _problems = Logger::Instance().OnWriteLog.Subscribe(
            [this](Logger&, LogType type, const DateTime&, const std::string& line) {
                if (type == LogType::Error || type == LogType::Warning) {
                    Problems.push_back(line);
                }
            });
        StartHost(std::make_shared<FolderConfigLoader>(WALLKEEP_GAME_CONTENT));
        RegisterGameTypes();
    }

    // Declared before `_problems`: members are destroyed in reverse order, so the list that the
    // listener appends to outlives the subscription.
    std::vector<std::string> Problems;

private:
    Subscription _problems;
};

/// Runs of the sample's content whose host's callbacks and views misbehave.
class RunCallbacksTest : public SampleHost {
protected:
    // The body runs after the base has started the host and after `Simulator` is made, so the
    // player loads last.
    RunCallbacksTest() { Player.Load("Player.json"); }

    /// A standard run with seed 1, in Ready.
    RunDriver& MakeRun() {
        // `emplace` destroys the run held before it makes the new one, so two never live at once.
        // A reference from an earlier call must not be used afterwards.
        return Run.emplace(Simulator.GetApplication(), Player,
                           RunOptions{.MapName = "Orchard", .FightId = 1});
    }

public:
    /// What `call` threw, as "ClassName: message", or "" when it returned.
    template <class Call>
    static std::string Catch(Call call) {
        // Public and static, for tests on the plain SampleHost fixture and the nested listener
        // below call it too.
        try {
            call();
        } catch (...) {
            // `std::current_exception` gives the exception only while it is being handled, so the
            // text is made inside the handler.
            return ToString(std::current_exception());
        }
        return {};
    }

protected:
    /// Whether the next run plays as it plays alone, and the pools hold nothing of the last.
    void ExpectTheNextRunPlaysClean() {
        // The held run goes first, as Simulator::Play makes a run of its own. What DumpLeaks logs
        // as an error or warning lands in `Problems`, which the tests check after this call.
        Run.reset();
        Application::DumpLeaks();
        EXPECT_EQ(Simulator.Play("standard", 1).Digest, StandardDigest);
    }

    // Qualified, since the member has the name of its type. The order of the three members
    // matters: `Run` is destroyed first, while the player and the application that it was given
    // still exist.
    Sample::Simulator Simulator;
    LocalPlayer Player;
    std::optional<RunDriver> Run;
};

TEST_F(RunCallbacksTest, ARunDestroyedInsideItsOwnEventEndsWhenTheCallReturns) {
    struct Case {
        std::string Event;
        std::function<void(RunDriver&, std::function<void()> destroy)> Hook;
    };
    // The hooks copy `destroy` into their closures, for these are called long after Hook has
    // returned.
    const std::vector<Case> cases = {
        {"OnStateChanged",
         [](RunDriver& run, std::function<void()> destroy) {
             run.GetLogic().OnStateChanged += [=](auto&&...) { destroy(); };
         }},
        {"the 20th OnActorRemoved",
         [](RunDriver& run, std::function<void()> destroy) {
             // The count lives in the closure, hence `mutable`. With `==`, only the 20th removal
             // destroys the run; the removals that follow as the run ends pass by.
             run.GetFight().OnActorRemoved +=
                 [=, count = 0](ISingleFightController&, Actor&) mutable {
                     if (++count == 20) {
                         destroy();
                     }
                 };
         }},
        {"Pick",
         [](RunDriver& run, std::function<void()> destroy) {
             // Pick must still return an index after the run is destroyed, so it returns a
             // constant and reads no capture after `destroy()`.
             run.Pick = [=](const PrizeList&) {
                 destroy();
                 return std::size_t{0};
             };
         }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Event);
        RunDriver& run = MakeRun();
        run.AddPlayer();
        test.Hook(run, [this] { Run.reset(); });
        EXPECT_EQ(Catch([&] {
                      run.Start();
                      // Asks the optional and not the reference: the state change may already have
                      // destroyed the run inside Start, and `run` would then dangle.
                      if (Run) {
                          run.Play();
                      }
                  }),
                  "");
        // Also shows that the hook fired; without this, a callback that was never called would
        // pass the check above.
        EXPECT_FALSE(Run);
        ExpectTheNextRunPlaysClean();
    }
    EXPECT_THAT(Problems, IsEmpty());
}

TEST_F(RunCallbacksTest, ACallThatAdvancesTheRunIsRefusedInsideItsOwnCallbacks) {
    RunDriver& run = MakeRun();
    run.AddPlayer();
    run.Start();
    std::vector<std::string> refusals;
    std::uint32_t frames = 0;
    run.Pick = [&](const PrizeList&) {
        // Only the first pick tries the calls. Catch keeps their exceptions inside the callback,
        // so the run goes on, and later picks just take the first card.
        if (refusals.empty()) {
            for (const auto& call : std::initializer_list<std::function<void()>>{
                     [&] { run.Step(); }, [&] { run.Play(); }, [&] { run.Start(); },
                     [&] { run.TakeDraws(); }}) {
                refusals.push_back(Catch(call));
            }
            // Read after the refused calls: it would be zero if one of them had set the frame
            // count back.
            frames = AppCore::LogicFrameManager::Instance().GetFrameId();
        }
        return std::size_t{0};
    };
    run.Play();

    // Asserts, because `refusals[0]` below needs an element and the loop would pass on an empty
    // list.
    ASSERT_EQ(refusals.size(), 4u);
    for (const std::string& refusal : refusals) {
        EXPECT_THAT(refusal, HasSubstr("was called from inside a callback or event of the same "
                                       "run, in the middle of RunDriver::Play. A run takes one "
                                       "call at a time"));
    }
    EXPECT_THAT(refusals[0], HasSubstr("InvalidOperationException: RunDriver::Step was called"));
    EXPECT_NE(frames, 0u);
    EXPECT_TRUE(run.IsOver());

    // One from an event fails the call that raised it, and the run with it.
    RunDriver& next = MakeRun();
    // MakeRun has replaced the finished run, so from here on only `next` may be used.
    next.AddPlayer();
    // Nothing catches this exception in the listener, so it passes through the event and out of
    // Start, unlike the picks above.
    next.GetLogic().OnStateChanged += [&](auto&&...) { next.Step(); };
    EXPECT_THAT(Catch([&] { next.Start(); }),
                HasSubstr("InvalidOperationException: RunDriver::Step was called from inside a "
                          "callback or event of the same run, in the middle of RunDriver::Start."));
    ExpectTheNextRunPlaysClean();
    EXPECT_THAT(Problems, IsEmpty());
}

// Uses the plain fixture, since RunCallbacksTest holds an application of its own and a second one
// would be refused.
TEST_F(SampleHost, AnApplicationDestroyedInsideAnEventOfItsRunEndsItWhenTheCallReturns) {
    LocalPlayer player;
    std::optional<Sample::Simulator> simulator(std::in_place);
    player.Load("Player.json");
    RunDriver run(simulator->GetApplication(), player, {.MapName = "Orchard", .FightId = 1});
    run.AddPlayer();
    run.GetFight().OnActorRemoved += [&, removals = 0](auto&&...) mutable {
        if (++removals == 20) {
            simulator.reset();
        }
    };
    run.Start();

    EXPECT_EQ(RunCallbacksTest::Catch([&] { run.Play(); }), "");
    EXPECT_FALSE(simulator);
    // The driver object outlives its application here: it stays usable only to the point of
    // refusing calls with a clear message.
    EXPECT_THAT([&] { run.Step(); }, testing::ThrowsMessage<InvalidOperationException>(
                                         HasSubstr("after the run's application was destroyed")));
    Application::DumpLeaks();
    // A new simulator can play although `run` is still in scope, for its run ended with its
    // application.
    EXPECT_EQ(Sample::Simulator().Play("standard", 1).Digest, StandardDigest);
    EXPECT_THAT(Problems, IsEmpty());
}

/// A view that calls `removed` on each removal of an actor from the fight.
class RemovalView final : public IRunView {
public:
    explicit RemovalView(std::function<void()> removed) : _removed(std::move(removed)) {}

    // The listener captures `this`, so the view has to live for as long as the fight may remove
    // actors.
    void Open(ISingleFightController& fight) override {
        fight.OnActorRemoved += [this](ISingleFightController&, Actor&) { _removed(); };
    }
    DuruderuzOdov::IPlotActorBody* ShowGround(Actor&) override { return nullptr; }
    void Close() override {}

private:
    std::function<void()> _removed;
};

TEST_F(SampleHost, ASimulatorDestroyedInsideAnEventOfItsOwnPlayEndsTheRunWhenTheStepReturns) {
    for (const bool inPick : {false, true}) {
        SCOPED_TRACE(inPick ? "Pick" : "the 20th OnActorRemoved");
        std::optional<Sample::Simulator> simulator(std::in_place);
        int removals = 0;
        // The view and the pick are locals of the test, not of the simulator, so they survive its
        // destruction in the middle of their own call.
        RemovalView view([&] {
            if (++removals == 20) {
                simulator.reset();
            }
        });
        const CardPick pick = [&](const PrizeList&) {
            simulator.reset();
            return std::size_t{0};
        };
        // Assigned only if Play returns; had it thrown, the summary would stay as made here and
        // the checks on its fields would fail.
        RunSummary summary;
        EXPECT_EQ(RunCallbacksTest::Catch([&] {
                      summary = inPick ? simulator->Play("standard", 1, nullptr, pick)
                                       : simulator->Play("standard", 1, &view);
                  }),
                  "");

        EXPECT_FALSE(simulator);
        // A run cut short still gives a summary: the mode and the frames played are filled in, the
        // reason stands in `Unfinished`, and there is no digest.
        EXPECT_THAT(summary.Unfinished, HasSubstr("a callback of its own destroyed the simulator"));
        EXPECT_EQ(summary.Mode, "standard");
        EXPECT_THAT(summary.Digest, IsEmpty());
        EXPECT_GT(summary.Frames, 0u);
        Application::DumpLeaks();
        EXPECT_EQ(Sample::Simulator().Play("standard", 1).Digest, StandardDigest);
    }
    EXPECT_THAT(Problems, IsEmpty());
}

TEST_F(RunCallbacksTest, AnUpdateOfTheApplicationIsRefusedInsideAFrameAndInsideTheRunsCallbacks) {
    Application& app = Simulator.GetApplication();
    // The pick lets the exception out, so it ends the whole Play. The message names
    // RunDriver::Step as the outer call, as that is how Simulator::Play advances its run.
    const std::string inPick = Catch([&] {
        Simulator.Play("standard", 1, nullptr, [&](const PrizeList&) {
            app.Update();
            return std::size_t{0};
        });
    });
    EXPECT_THAT(inPick, HasSubstr("InvalidOperationException: Application::Update was called from "
                                  "inside a callback or event of the same run, in the middle of "
                                  "RunDriver::Step. A run takes one call at a time"));
    ExpectTheNextRunPlaysClean();

    // One inside a frame is refused before it touches anything: the run plays as it plays alone.
    struct NestedUpdate {
        Application& App;
        std::string Refusal;

        void AfterUpdate(AppCore::LogicFrameManager&) {
            // Once refused, it does not try again. The exception is caught here, so the frame
            // completes and the digest can still match.
            if (Refusal.empty()) {
                Refusal = Catch([this] { App.Update(); });
            }
        }
    } nested{app, {}};
    AppCore::LogicFrameManager& frames = AppCore::LogicFrameManager::Instance();
    frames.OnAfterUpdate.Add(Bind<&NestedUpdate::AfterUpdate>(&nested));
    const RunSummary summary = Simulator.Play("standard", 1);
    // The manager is shared by the process: a listener left on it would run during the next play
    // and later point at a local that is gone.
    frames.OnAfterUpdate.Remove(Bind<&NestedUpdate::AfterUpdate>(&nested));
    EXPECT_THAT(nested.Refusal,
                HasSubstr("InvalidOperationException: Application::Update was called from inside "
                          "a callback or event of the same run, in the middle of "
                          "Application::Update."));
    EXPECT_EQ(summary.Digest, StandardDigest);
    ExpectTheNextRunPlaysClean();
    EXPECT_THAT(Problems, IsEmpty());
}

/// A view that fails as the run ends: in a listener of the fight's removals, or in `Close`.
class FailingView final : public IRunView {
public:
    explicit FailingView(bool failsInClose) : _failsInClose(failsInClose) {}

    void Open(ISingleFightController& fight) override {
        if (!_failsInClose) {
            fight.OnActorRemoved += [](ISingleFightController& stopping, Actor&) {
                // Removals during play pass; only those made while the fight stops throw, so the
                // failure falls in the ending of the run.
                if (stopping.IsStopping()) {
                    throw InvalidOperationException("The view's removal failed.");
                }
            };
        }
    }
    DuruderuzOdov::IPlotActorBody* ShowGround(Actor&) override { return nullptr; }
    void Close() override {
        if (_failsInClose) {
            throw InvalidOperationException("The view's Close failed.");
        }
    }

private:
    bool _failsInClose;
};

TEST_F(RunCallbacksTest, AViewThatFailsAsTheRunEndsFailsTheRunAndTheNextPlaysClean) {
    for (const bool failsInClose : {false, true}) {
        SCOPED_TRACE(failsInClose ? "Close" : "OnActorRemoved");
        const std::string failure =
            failsInClose ? "The view's Close failed." : "The view's removal failed.";
        FailingView view(failsInClose);
        // The exact text is compared: the view's own exception reaches the caller unwrapped, and
        // the check of `Problems` below shows that it is not logged as well.
        EXPECT_THAT([&] { Simulator.Play("standard", 1, &view); },
                    testing::ThrowsMessage<InvalidOperationException>(testing::StrEq(failure)));
        ExpectTheNextRunPlaysClean();
        EXPECT_THAT(Problems, IsEmpty());

        // A driver that meets it in its destructor logs it, and goes on.
        RunDriver& run = Run.emplace(Simulator.GetApplication(), Player,
                                     RunOptions{.MapName = "Orchard", .FightId = 1, .View = &view});
        run.AddPlayer();
        run.Start();
        // One step leaves the run alive and unfinished, so that the reset inside
        // ExpectTheNextRunPlaysClean ends it from the destructor, where there is no caller to
        // throw to.
        run.Step();
        ExpectTheNextRunPlaysClean();
        EXPECT_THAT(Problems, testing::ElementsAre(HasSubstr(failure)));
        // The next pass expects an empty list before its own failure is logged.
        Problems.clear();
    }
}

} // namespace
} // namespace Wallkeep::Sample
