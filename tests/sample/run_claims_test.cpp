/*
 * Breaks the rules for using applications and runs, and checks that each mistake is refused with a
 * message that names it and leaves the living run unharmed. The mistakes are a second application
 * or run, calls from another thread or out of order, a reset during a run, bad card choices and a
 * host that is set up wrongly. Many tests make the wrong call and then go on with the same run or
 * simulator, so a refusal that changed state would show. The digest of the standard run with seed
 * 1 serves as the measure of an undisturbed play.
 */
#include "sample/app/run/run_claims.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/exception.h"
#include "base/files.h"
#include "base/process_state.h"
#include "base/temp_folder.h"
#include "common/core/logger.h"
#include "common/timers/logic_time.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/skill_card_lottery/prize.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/run/application.h"
#include "sample/app/run/local_player.h"
#include "sample/app/run/run_driver.h"
#include "sample/app/run/simulator.h"
#include "sample/app/run/start_host.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::Sample {
namespace {

using DuruderuzOdov::PrizeList;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Part of several refusals, and what the threaded test uses to tell a refusal from another
// failure.
constexpr std::string_view Rule = "A process holds one application and plays one run at a time";
// As `wallkeep simulate` ends.
constexpr std::string_view StandardDigest = "aa1e3f69c3f02d98";

/// A host over the sample's content, whose tests make their own simulators and runs, and break
/// the rules that a host keeps.
class HostMistakeTest : public ProcessTest {
protected:
    // Leaves out RegisterGameTypes, so that a test can see what happens without it; RunClaimsTest
    // adds the call for the others.
    HostMistakeTest() {
        _problems = Logger::Instance().OnWriteLog.Subscribe(
            [this](Logger&, LogType type, const DateTime&, const std::string& line) {
                if (type == LogType::Error || type == LogType::Warning) {
                    Problems.push_back(line);
                }
            });
        StartHost(std::make_shared<FolderConfigLoader>(WALLKEEP_GAME_CONTENT));
    }

    /// The sample's player, once its content has loaded.
    LocalPlayer& LoadPlayer() {
        // Replaces the player of an earlier call, so it must not be called while a run still uses
        // that one.
        _player.emplace().Load("Player.json");
        return *_player;
    }

    // The seed is passed as the fight's id.
    static RunOptions Standard(std::int64_t seed) {
        return {.MapName = "Orchard", .FightId = seed};
    }

    /// What `call` threw, as "ClassName: message", or "" when it returned.
    template <class Call>
    static std::string Catch(Call call) {
        try {
            call();
        } catch (...) {
            return ToString(std::current_exception());
        }
        return {};
    }

    std::vector<std::string> Problems;

private:
    Subscription _problems;
    std::optional<LocalPlayer> _player;
};

class RunClaimsTest : public HostMistakeTest {
protected:
    RunClaimsTest() { RegisterGameTypes(); }
};

TEST_F(RunClaimsTest, RefusesASecondApplicationAndASecondRunAndTouchesNothing) {
    Simulator simulator;
    // `simulator` above is alive, so the constructor itself must throw.
    EXPECT_THAT([] { Simulator second; },
                ThrowsMessage<InvalidOperationException>(AllOf(
                    HasSubstr("A second application was made while one lives."), HasSubstr(Rule),
                    HasSubstr("Simulator(workers) spreads the frames of a run over threads"))));

    LocalPlayer& player = LoadPlayer();
    {
        RunDriver run(simulator.GetApplication(), player, Standard(2));
        // Uses the same application as the living run, so that only the second run can be the
        // reason for the refusal.
        EXPECT_THAT([&] { RunDriver second(simulator.GetApplication(), player, Standard(3)); },
                    ThrowsMessage<InvalidOperationException>(AllOf(
                        HasSubstr("A second run was made while one lives."), HasSubstr(Rule))));
        run.AddPlayer();
        run.Start();
        run.Step();
        // Refused before it would align the clock that the living run reads.
        const std::int64_t now = LogicTime::Now();
        EXPECT_THAT([&] { simulator.Play("standard", 1); },
                    ThrowsMessage<InvalidOperationException>(
                        AllOf(HasSubstr("A second run was made while one lives: Simulator::Play"),
                              HasSubstr(Rule))));
        // An equal clock shows that Play was refused before it touched the time, and the living
        // run can then play to its end.
        EXPECT_EQ(LogicTime::Now(), now);
        run.Play();
    }
    // The refused ones changed nothing that the next run reads.
    EXPECT_EQ(simulator.Play("standard", 1).Digest, StandardDigest);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

TEST_F(RunClaimsTest, RefusesEveryCallFromAnotherThread) {
    Simulator simulator;
    Application& app = simulator.GetApplication();
    LocalPlayer& player = LoadPlayer();
    std::optional<RunDriver> run;
    // Joins at once, so the calls never overlap and `failure` is written before it is read: only
    // the identity of the thread is tested. Catch runs inside the thread, because an exception
    // that leaves a thread's function terminates the process.
    const auto onAnotherThread = [](auto call) {
        std::string failure;
        std::thread([&] { failure = Catch(call); }).join();
        return failure;
    };

    EXPECT_THAT(onAnotherThread([&] { simulator.Play("standard", 1); }),
                AllOf(HasSubstr("InvalidOperationException: Simulator::Play was called on another "
                                "thread than the one that made the application."),
                      HasSubstr(Rule)));
    EXPECT_THAT(onAnotherThread([&] { app.Update(); }),
                HasSubstr("Application::Update was called"));
    EXPECT_THAT(onAnotherThread([&] { run.emplace(app, player, Standard(1)); }),
                HasSubstr("RunDriver's constructor was called on another thread"));
    // An optional stays empty when the constructor called by `emplace` throws.
    EXPECT_FALSE(run);

    run.emplace(app, player, Standard(1));
    run->AddPlayer();
    run->Start();
    // Calls that only read, such as IsOver and GetLogic, are refused as well. The name is put into
    // the expected text, so "Step" looks for "RunDriver::Step was called on another thread".
    for (const auto& [name, call] :
         std::initializer_list<std::pair<std::string, void (*)(RunDriver&)>>{
             {"Step", [](RunDriver& driver) { driver.Step(); }},
             {"IsOver", [](RunDriver& driver) { driver.IsOver(); }},
             {"GetLogic", [](RunDriver& driver) { driver.GetLogic(); }},
             {"TakeDraws", [](RunDriver& driver) { driver.TakeDraws(); }},
         }) {
        EXPECT_THAT(onAnotherThread([&] { call(*run); }),
                    HasSubstr("RunDriver::" + name + " was called on another thread"));
    }
    // Back on the thread that made the application, the same run plays on to its end.
    run->Play();
    EXPECT_EQ(run->GetLogic().GetStateId(), 200);
}

TEST_F(RunClaimsTest, RefusesTheCallsOfARunOutOfOrder) {
    Simulator simulator;
    LocalPlayer& player = LoadPlayer();
    RunDriver run(simulator.GetApplication(), player, Standard(1));
    // Matches the message for one mistake together with the reminder of the right order, which all
    // of these refusals share.
    const auto refused = [](std::string_view mistake) {
        return ThrowsMessage<InvalidOperationException>(
            AllOf(HasSubstr(mistake), HasSubstr("A run takes AddPlayer, then Start")));
    };
    // The wrong calls stand between the right ones on a single driver, so each refusal must also
    // leave it ready for the next right call.
    EXPECT_THAT([&] { run.Play(); },
                refused("RunDriver::Play was called before Start, and the run would never end."));
    EXPECT_THAT([&] { run.Start(); }, refused("RunDriver::Start was called before AddPlayer."));
    run.AddPlayer();
    EXPECT_THAT([&] { run.AddPlayer(); },
                refused("RunDriver::AddPlayer was called once the run had its player."));
    run.Start();
    EXPECT_THAT([&] { run.Start(); },
                refused("RunDriver::Start was called once the run had started."));
    run.Play();
    EXPECT_TRUE(run.IsOver());
    EXPECT_THAT(Problems, testing::IsEmpty());
}

TEST_F(RunClaimsTest, RefusesAResetDuringARunAndCallsAfterItsApplication) {
    std::optional<Simulator> simulator(std::in_place);
    LocalPlayer& player = LoadPlayer();
    RunDriver run(simulator->GetApplication(), player, Standard(1));
    run.AddPlayer();
    run.Start();
    run.Step();
    EXPECT_THAT([] { ResetProcessState(); },
                ThrowsMessage<InvalidOperationException>(
                    HasSubstr("ResetProcessState was called while a run is alive")));
    // The refused reset left the run able to take another step.
    run.Step();

    // Its application ends the run, while all that the run uses is still there.
    simulator.reset();
    Application::DumpLeaks();
    // Checked before the calls below, so it covers just the ending of the run and the dump of
    // leaks.
    EXPECT_THAT(Problems, testing::IsEmpty());
    EXPECT_THAT([&] { run.Step(); },
                ThrowsMessage<InvalidOperationException>(
                    HasSubstr("RunDriver::Step was called after the run's application was "
                              "destroyed, which ended the run.")));
    // Calls that only read throw too, rather than answer for a run that has ended.
    EXPECT_THROW(run.IsOver(), InvalidOperationException);
    EXPECT_THROW(run.GetFight(), InvalidOperationException);
}

TEST_F(RunClaimsTest, PlaysWithTheHostsChoiceOfCards) {
    Simulator simulator;
    std::vector<std::string> firstCards;
    const RunSummary run = simulator.Play("standard", 1, nullptr, [&](const PrizeList& offer) {
        // Notes the first card of the offer and returns its index, 0, so the notes must equal the
        // choices in the summary, in the same order.
        firstCards.push_back(offer.front()->card->GetCardLevelDefine().SkillCard);
        return std::size_t{0};
    });
    EXPECT_EQ(run.State, 200);
    std::vector<std::string> chosen;
    for (const RunSummary::Choice& choice : run.Choices) {
        chosen.push_back(choice.Card);
    }
    EXPECT_EQ(chosen, firstCards);
    EXPECT_FALSE(chosen.empty());
    // A different digest shows that the host's pick replaced the default one, whose play of the
    // same seed gives StandardDigest.
    EXPECT_NE(run.Digest, StandardDigest);

    // An offer of 3 takes the indexes 0 to 2, so 7 is out of range.
    EXPECT_THAT([&] { simulator.Play("standard", 1, nullptr, [](const PrizeList&) { return 7; }); },
                ThrowsMessage<ArgumentOutOfRangeException>(
                    HasSubstr("RunDriver::Pick chose the card at 7 of an offer of 3; it must "
                              "choose an index below 3.")));

    // Can be made only because the run that failed above no longer counts as living.
    RunDriver driver(simulator.GetApplication(), LoadPlayer(), Standard(1));
    // Emptying Pick passes unnoticed through AddPlayer and Start; the refusal comes from Play,
    // which needs a choice.
    driver.Pick = nullptr;
    driver.AddPlayer();
    driver.Start();
    EXPECT_THAT([&] { driver.Play(); },
                ThrowsMessage<InvalidOperationException>(HasSubstr("RunDriver::Pick is empty")));
}

TEST_F(RunClaimsTest, PlaysOneRunAtATimeWhateverTheThreads) {
    // The block ends the simulator before the threads start; otherwise it would hold the one
    // application and all of them would be refused.
    std::vector<std::string> alone;
    {
        Simulator simulator;
        alone = {simulator.Play("standard", 3).Digest, simulator.Play("standard", 4).Digest};
    }
    constexpr int ThreadCount = 4;
    constexpr int Tries = 2;
    // Sized before the threads start and never resized after, so each thread appends to its own
    // inner list without a lock.
    std::vector<std::vector<std::string>> outcomes(ThreadCount);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < ThreadCount; ++thread) {
        // `thread` is captured by value, for the loop changes it while earlier threads still run.
        threads.emplace_back([&, thread] {
            for (int i = 0; i < Tries; ++i) {
                // The simulator lives only inside this call and ends on the thread that made it,
                // which lets a later try by another thread succeed.
                std::string outcome = Catch([&] {
                    Simulator simulator;
                    const std::string third = simulator.Play("standard", 3).Digest;
                    const std::string fourth = simulator.Play("standard", 4).Digest;
                    outcomes[thread].push_back(std::vector{third, fourth} == alone ? "equal"
                                                                                   : "different");
                });
                // When something was thrown, neither "equal" nor "different" was added, so each
                // try gives one outcome. A message without the rule is kept whole, so that the
                // failed check below shows it.
                if (!outcome.empty()) {
                    outcomes[thread].push_back(outcome.find(Rule) != std::string::npos ? "refused"
                                                                                       : outcome);
                }
            }
        });
    }
    int played = 0;
    for (int thread = 0; thread < ThreadCount; ++thread) {
        // Joining first makes the thread's outcomes complete and readable here.
        threads[thread].join();
        for (const std::string& outcome : outcomes[thread]) {
            EXPECT_THAT(outcome, testing::AnyOf("equal", "refused"));
            played += outcome == "equal";
        }
    }
    // With 4 threads of 2 tries there are 8 outcomes, and how many are refused depends on timing.
    // One play is certain, as a claim is refused only while another holds it.
    EXPECT_GE(played, 1);
    EXPECT_THAT(Problems, testing::IsEmpty());
}

// Expects the message to leave out Player.json, so that the missing call is named and not a file
// that could not be read without it.
TEST_F(HostMistakeTest, SaysThatTheGameTypesAreNotRegistered) {
    EXPECT_THAT([] { Simulator simulator; },
                ThrowsMessage<InvalidOperationException>(AllOf(
                    HasSubstr("The game's types are not registered: call RegisterGameTypes()"),
                    Not(HasSubstr("Player.json")))));
    // Nothing was touched: once they are, the sample plays as ever.
    RegisterGameTypes();
    EXPECT_EQ(Simulator().Play("standard", 1).Digest, StandardDigest);
}

TEST_F(HostMistakeTest, NamesAContentFolderThatIsNotThere) {
    const TempFolder folder;
    // The parent folder exists and only its last part is missing.
    const std::string missing = folder.GetPath() + "/game";
    EXPECT_THAT([&] { FolderConfigLoader loader(missing); },
                ThrowsMessage<IOException>(
                    testing::StrEq("The content folder '" + missing + "' does not exist.")));
    const std::string file = folder.GetPath() + "/Maps.json";
    // Makes an empty file, so the path exists but is no folder, which has a message of its own.
    WriteFileAtomically(file, {});
    EXPECT_THAT([&] { FolderConfigLoader loader(file); },
                ThrowsMessage<IOException>(HasSubstr("'" + file + "' is not a folder.")));
}

} // namespace
} // namespace Wallkeep::Sample
