/*
 * Runs groups of wrong calls in sequence inside one process and counts those that do not end as
 * expected. Each call goes through Catch, which turns an exception into text, and Expect or
 * ExpectSound judges and prints that text. Digests of seeds 3 and 4, taken before any run goes
 * wrong, are the baseline that later runs must reproduce. The order in main matters: the first
 * group starts the host and registers the types, and each group must leave no simulator behind.
 */
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "base/exception.h"
#include "base/process_state.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "fight_core/controllers/fight_controller.h"
#include "sample/app/host/console_log_writer.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/host/json_config_serializer.h"
#include "sample/app/run/application.h"
#include "sample/app/run/local_player.h"
#include "sample/app/run/run_driver.h"
#include "sample/app/run/run_view.h"
#include "sample/app/run/simulator.h"
#include "sample/app/run/start_host.h"

// A host that makes each mistake that a careless one could make, in one process, and checks that
// each ends in the exception that says it, before anything is harmed: the runs that follow a
// mistake play as they play alone.
namespace {

using namespace Wallkeep;
using namespace Wallkeep::Sample;

// The wording is part of the check: messages are searched for it, and it tells a refused thread
// from a failed one.
constexpr std::string_view Rule = "A process holds one application and plays one run at a time";

// Changed on the main thread only; worker threads hand back their results, which are judged after
// they are joined.
int failures = 0;

/// What `call` threw, as "ClassName: message", or "" when it returned.
template <class Call>
std::string Catch(Call call) {
    try {
        call();
    } catch (...) {
        return ToString(std::current_exception());
    }
    return {};
}

/// Prints the mistake and what it met. It is named when the failure holds every one of `words`
/// and none of `wrong`.
void Expect(std::string_view mistake, const std::string& failure,
            std::initializer_list<std::string_view> words,
            std::initializer_list<std::string_view> wrong = {}) {
    // An empty text means that nothing was thrown, which fails even when there are no words to
    // look for.
    bool isNamed = !failure.empty();
    for (const std::string_view word : words) {
        isNamed = isNamed && failure.find(word) != std::string::npos;
    }
    for (const std::string_view word : wrong) {
        isNamed = isNamed && failure.find(word) == std::string::npos;
    }
    // A string_view need not end in a null character, which %s requires, so it is copied.
    std::printf("%s: %s\n  %s\n", isNamed ? "named" : "FAILED", std::string(mistake).c_str(),
                failure.empty() ? "(nothing was thrown)" : failure.c_str());
    failures += isNamed ? 0 : 1;
}

RunOptions Standard(std::int64_t seed) {
    return {.MapName = "Orchard", .FightId = seed};
}

std::vector<std::string> PlayThreeAndFour(Simulator& simulator) {
    // Braced initializers are evaluated from left to right, so seed 3 is played before seed 4.
    return {simulator.Play("standard", 3).Digest, simulator.Play("standard", 4).Digest};
}

void MakeMistakesOfLoading(const std::string& content) {
    const std::string nowhere = content + "/nowhere";
    Expect("a content folder that does not exist",
           Catch([&] { FolderConfigLoader loader(nowhere); }),
           {"IOException", "'" + nowhere + "' does not exist"});

    StartHost(std::make_shared<FolderConfigLoader>(content));
    // The host has started but the game types are not registered yet. The message must name the
    // missing call and not blame a content file, Player.json.
    Expect("a Simulator before RegisterGameTypes", Catch([] { Simulator simulator; }),
           {"InvalidOperationException", "RegisterGameTypes()"}, {"Player.json"});
    RegisterGameTypes();
}

void MakeMistakesOfOneRun(LocalPlayer& player) {
    Simulator simulator;
    Application& app = simulator.GetApplication();
    Expect("a second Simulator alive", Catch([] { Simulator second; }),
           {"InvalidOperationException", Rule});

    RunDriver run(app, player, Standard(1));
    Expect("a second RunDriver", Catch([&] { RunDriver second(app, player, Standard(2)); }),
           {"InvalidOperationException", Rule});
    Expect("Play() before AddPlayer and Start", Catch([&] { run.Play(); }),
           {"InvalidOperationException", "before Start"});

    run.AddPlayer();
    run.Start();
    run.Step();
    Expect("ResetProcessState() during a run", Catch([] { ResetProcessState(); }),
           {"InvalidOperationException", "while a run is alive"});
    // An exception that leaves a thread's function terminates the process, so it is carried over
    // in an exception_ptr and thrown again here after the join.
    Expect("a call from another thread", Catch([&] {
               std::exception_ptr failure;
               std::thread([&] {
                   try {
                       run.Step();
                   } catch (...) {
                       failure = std::current_exception();
                   }
               }).join();
               if (failure) {
                   std::rethrow_exception(failure);
               }
           }),
           {"InvalidOperationException", "another thread", Rule});

    // Valid picks go from 0 to size - 1, so the size itself is the first value outside.
    run.Pick = [](const DuruderuzOdov::PrizeList& offer) { return offer.size(); };
    Expect("a Pick outside the offer", Catch([&] { run.Play(); }),
           {"ArgumentOutOfRangeException", "of an offer of"});
}

void MakeMistakeOfLifetime(LocalPlayer& player) {
    // The optional lets the application be destroyed while the run still exists, the reverse of
    // the order in which locals would go.
    std::optional<Simulator> simulator(std::in_place);
    RunDriver run(simulator->GetApplication(), player, Standard(1));
    run.AddPlayer();
    run.Start();
    run.Step();
    simulator.reset();
    Expect("a Step after the application", Catch([&] { run.Step(); }),
           {"InvalidOperationException", "after the run's application was destroyed"});
}

/// Prints a mistake that the run must take in its stride, and fails when its call threw.
void ExpectSound(std::string_view mistake, const std::string& failure) {
    std::printf("%s: %s\n  %s\n", failure.empty() ? "sound" : "FAILED",
                std::string(mistake).c_str(),
                failure.empty() ? "(the call returned)" : failure.c_str());
    failures += failure.empty() ? 0 : 1;
}

/// A view that throws as its run ends: in a listener of the fight's removals, or in `Close`.
class ThrowingView final : public IRunView {
public:
    explicit ThrowingView(bool throwsInClose) : _throwsInClose(throwsInClose) {}

    void Open(AppCore::ISingleFightController& fight) override {
        fight.OnActorRemoved += [this](AppCore::ISingleFightController& stopping, AppCore::Actor&) {
            // Actors may also be removed in the middle of a fight, and those removals must pass,
            // so it throws only while the fight is stopping.
            if (!_throwsInClose && stopping.IsStopping()) {
                throw InvalidOperationException("The view could not let an actor go.");
            }
        };
    }
    DuruderuzOdov::IPlotActorBody* ShowGround(AppCore::Actor&) override { return nullptr; }
    void Close() override {
        if (_throwsInClose) {
            throw InvalidOperationException("The view could not close.");
        }
    }

private:
    bool _throwsInClose;
};

/// Callbacks of a run that destroy it, step it or throw as it ends.
void MakeMistakesOfCallbacks(LocalPlayer& player, const std::vector<std::string>& alone) {
    Simulator simulator;
    std::optional<RunDriver> run;
    const auto startRun = [&] {
        run.emplace(simulator.GetApplication(), player, Standard(1));
        run->AddPlayer();
    };

    startRun();
    // The parameter pack takes whatever the event passes. The run is destroyed while Start is
    // still on the stack.
    run->GetLogic().OnStateChanged += [&](auto&&...) { run.reset(); };
    ExpectSound("a run destroyed in its OnStateChanged", Catch([&] { run->Start(); }));

    startRun();
    run->GetFight().OnActorRemoved += [&, removals = 0](auto&&...) mutable {
        if (++removals == 20) {
            run.reset();
        }
    };
    run->Start();
    // The handler empties the optional during Play, so this reference dangles afterwards and must
    // not be used again.
    RunDriver& played = *run;
    ExpectSound("a run destroyed in its 20th OnActorRemoved", Catch([&] { played.Play(); }));

    startRun();
    run->Start();
    run->Pick = [&](const DuruderuzOdov::PrizeList&) {
        // Play is waiting for this pick, so the step enters the run a second time; its exception
        // passes out through Play.
        run->Step();
        return std::size_t{0};
    };
    Expect("a Step inside the run's own Pick", Catch([&] { run->Play(); }),
           {"InvalidOperationException", "RunDriver::Step was called from inside a callback",
            "A run takes one call at a time"});
    // The process plays one run at a time, and simulator.Play below needs that place.
    run.reset();

    for (const bool throwsInClose : {false, true}) {
        // Lives outside the call, as the fight's handler keeps a pointer to the view.
        ThrowingView view(throwsInClose);
        Expect(
            throwsInClose ? "a view whose Close throws"
                          : "a view whose OnActorRemoved throws as the run ends",
            Catch([&] { simulator.Play("standard", 1, &view); }),
            {"InvalidOperationException", throwsInClose ? "could not close" : "let an actor go"});
    }
    // The simulator that went through all these mistakes must still give the same digests.
    if (PlayThreeAndFour(simulator) != alone) {
        std::puts("FAILED: the runs after the callbacks' mistakes differ from those played alone");
        ++failures;
    }
}

/// Each thread tries, five times over, to play seeds 3 and 4 on a simulator of its own.
void PlayOnFourThreads(const std::vector<std::string>& alone) {
    constexpr int ThreadCount = 4;
    constexpr int Tries = 5;
    // Sized before the threads start, and each thread writes only to its own element, so no lock
    // is needed.
    std::vector<std::vector<std::string>> outcomes(ThreadCount);
    std::vector<std::thread> threads;
    for (int thread = 0; thread < ThreadCount; ++thread) {
        // The index is copied, because the loop changes it while the thread runs.
        threads.emplace_back([&, thread] {
            for (int i = 0; i < Tries; ++i) {
                std::vector<std::string> digests;
                const std::string failure = Catch([&] {
                    // Construction throws when another thread's simulator is alive, so a try is
                    // either played in full or refused.
                    Simulator simulator;
                    digests = PlayThreeAndFour(simulator);
                });
                if (failure.empty()) {
                    outcomes[thread].push_back(digests == alone ? "equal" : "different digests");
                } else {
                    outcomes[thread].push_back(failure.find(Rule) != std::string::npos ? "refused"
                                                                                       : failure);
                }
            }
        });
    }
    int played = 0;
    int refused = 0;
    for (int thread = 0; thread < ThreadCount; ++thread) {
        threads[thread].join();
        for (const std::string& outcome : outcomes[thread]) {
            if (outcome == "equal") {
                ++played;
            } else if (outcome == "refused") {
                ++refused;
            } else {
                std::printf("FAILED: four threads that each play: %s\n", outcome.c_str());
                ++failures;
            }
        }
    }
    std::printf("four threads, five tries each: %d played as alone, %d refused by the rule\n",
                played, refused);
    // All 4 x 5 = 20 tries must be played or refused, and at least one played, since refusing
    // everything would show nothing about the digests.
    if (played + refused != ThreadCount * Tries || played == 0) {
        ++failures;
    }
}

/// The content of `folder`, with a card level that names a card it does not have.
class MisspeltCard final : public IConfigLoader {
public:
    explicit MisspeltCard(const std::string& folder) : _folder(folder) {}

    std::optional<std::string> Load(std::string_view file) override {
        std::optional<std::string> text = _folder.Load(file);
        if (text && file == File) {
            // Changes the first occurrence only. The file must contain the exact text, spacing
            // included: if find returned npos, replace would throw std::out_of_range.
            text->replace(text->find(Old), Old.size(), New);
        }
        return text;
    }

    std::optional<std::vector<std::string>> ListFiles(std::string_view folder) override {
        return _folder.ListFiles(folder);
    }

private:
    static constexpr std::string_view File = "SkillCardLevelDefines.json";
    static constexpr std::string_view Old = R"("SkillCard": "BarbedTips")";
    static constexpr std::string_view New = R"("SkillCard": "BarbedTipz")";

    FolderConfigLoader _folder;
};

void UseContent(std::shared_ptr<IConfigLoader> content) {
    ConfigManager::Instance().Stop();
    ConfigManager::Instance().Start(std::move(content), std::make_shared<JsonConfigSerializer>());
}

/// Every application refuses content with an error, and says which, whatever the log and what
/// came before it.
void MakeMistakeOfContent(const std::string& content) {
    UseContent(std::make_shared<MisspeltCard>(content));
    const std::initializer_list<std::string_view> words = {
        "InvalidDataException", "SkillCardLevelDefines.json: BarbedTips_0.SkillCard", "BarbedTipz"};
    Logger& logger = Logger::Instance();
    const LogMask masks = logger.GetMasks();
    // With no masks set nothing is logged, so the exception itself must say what is wrong instead
    // of pointing to the log.
    logger.SetMasks(LogMask{});
    Expect("a Simulator on content with an error, with a log that writes nothing",
           Catch([] { Simulator simulator; }), words, {"see the log"});
    logger.SetMasks(masks);
    // The error must be found again, not reported once and then forgotten.
    Expect("a second Simulator on that content", Catch([] { Simulator simulator; }), words,
           {"see the log"});
    // Puts the correct content back; the next group constructs a simulator outside Catch, where an
    // exception would end the program.
    UseContent(std::make_shared<FolderConfigLoader>(content));
}

void MakeMistakesOfNumbers() {
    Simulator simulator;
    // 4294967297 is 2^32 + 1: cut to 32 bits it would become 1, a valid seed, so the range must be
    // checked on the full 64 bits.
    for (const std::int64_t seed : {std::int64_t{4294967297}, std::int64_t{-1}}) {
        Expect("a seed outside 0 to 2^31-1", Catch([&] { simulator.Play("standard", seed); }),
               {"ArgumentOutOfRangeException", std::to_string(seed), "2147483647"});
    }
}

} // namespace

/// Prints each mistake and what it met, and fails unless each was named.
int main() {
    try {
        // Both streams are stderr, which leaves stdout to the results.
        Logger::Instance().AddWriter(LogTarget::Console,
                                     std::make_unique<ConsoleLogWriter>(stderr, stderr));
        MakeMistakesOfLoading(CONTENT);
        std::vector<std::string> alone;
        {
            // Destroyed at the end of this block, because the groups below build their own and two
            // may not be alive together.
            Simulator simulator;
            alone = PlayThreeAndFour(simulator);
        }
        LocalPlayer player;
        player.Load("Player.json");
        MakeMistakesOfOneRun(player);
        MakeMistakeOfLifetime(player);
        MakeMistakesOfCallbacks(player, alone);
        PlayOnFourThreads(alone);
        MakeMistakeOfContent(CONTENT);
        MakeMistakesOfNumbers();
        {
            // After them all, the runs play as they did alone.
            Simulator simulator;
            if (PlayThreeAndFour(simulator) != alone) {
                std::puts("FAILED: the runs after the mistakes differ from those played before");
                ++failures;
            }
        }
    } catch (...) {
        // Reached by exceptions outside Catch, such as a simulator that fails to build in main;
        // the remaining groups are then skipped.
        std::printf("FAILED: %s\n", ToString(std::current_exception()).c_str());
        return EXIT_FAILURE;
    }
    std::printf("careless host: %s\n", failures == 0 ? "every mistake named" : "FAILED");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
