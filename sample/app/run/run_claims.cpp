/*
 * Keeps one process-wide record, behind a mutex, of the living application and its run, and checks
 * new claims and calls against it. The application's claim comes first, and a run's claim is
 * entered only if it names that application. A run that goes first just clears its entry; an
 * application that goes first also calls the run's end function, and later checks of that run
 * throw.
 */
#include "sample/app/run/run_claims.h"

#include <mutex>
#include <utility>

#include "base/exception.h"
#include "base/format.h"

namespace Wallkeep::Sample {
namespace {

constexpr std::string_view Rule =
    "A process holds one application and plays one run at a time, on the thread that made the "
    "application. Simulator(workers) spreads the frames of a run over threads; processes play runs "
    "side by side.";

/// Who holds the process's application and its run.
struct Claims {
    std::mutex Mutex;
    const Application* Owner = nullptr;
    const ApplicationClaim* App = nullptr;
    RunClaim* Run = nullptr;
};

Claims& GetClaims() {
    return ProcessWide<Claims>::Get();
}

[[noreturn]] void Refuse(std::string_view mistake) {
    throw InvalidOperationException(Format("{0} {1}", mistake, Rule));
}

void CheckThread(std::thread::id thread, std::string_view call) {
    if (std::this_thread::get_id() != thread) {
        Refuse(Format("{0} was called on another thread than the one that made the application.",
                      call));
    }
}

} // namespace

void RefuseNestedCall(std::string_view call, std::string_view inProgress) {
    throw InvalidOperationException(
        Format("{0} was called from inside a callback or event of the same run, in the middle of "
               "{1}. A run takes one call at a time, and a call that advances it waits until the "
               "one in progress has returned.",
               call, inProgress));
}

ApplicationClaim::ApplicationClaim(const Application& owner) {
    Claims& claims = GetClaims();
    const std::lock_guard lock(claims.Mutex);
    // Checked and entered under one lock, so of two threads that make an application at once, one
    // is refused.
    if (claims.App) {
        Refuse("A second application was made while one lives.");
    }
    claims.Owner = &owner;
    claims.App = this;
}

ApplicationClaim::~ApplicationClaim() {
    // Comes before the lock is taken, since `EndRun` locks the same mutex itself.
    EndRun();
    Claims& claims = GetClaims();
    const std::lock_guard lock(claims.Mutex);
    claims.Owner = nullptr;
    claims.App = nullptr;
}

void ApplicationClaim::CheckThread(std::string_view call) const {
    Sample::CheckThread(_thread, call);
}

void ApplicationClaim::CheckNoRun(std::string_view call) const {
    CheckThread(call);
    Claims& claims = GetClaims();
    const std::lock_guard lock(claims.Mutex);
    if (claims.Run) {
        Refuse(Format("A second run was made while one lives: {0} makes one.", call));
    }
}

void ApplicationClaim::CheckUpdate(std::string_view call) const {
    CheckThread(call);
    Claims& claims = GetClaims();
    const std::lock_guard lock(claims.Mutex);
    // An empty `Call` means that the run is idle. With `Call` set, the update passes only while
    // `IsUpdating` says that this very call drives the frame.
    if (const RunClaim* run = claims.Run; run && !run->Call.empty() && !run->IsUpdating) {
        RefuseNestedCall(call, run->Call);
    }
}

void ApplicationClaim::EndRun(std::shared_ptr<void> keep) {
    RunClaim* run = nullptr;
    {
        Claims& claims = GetClaims();
        const std::lock_guard lock(claims.Mutex);
        // Taken out of the record, so a second `EndRun`, such as the destructor's, finds no run
        // and does not end it twice.
        run = std::exchange(claims.Run, nullptr);
    }
    if (run) {
        run->_hasApplication = false;
        // Called with the mutex released: if this destroys the run's claim, its destructor locks
        // the same mutex.
        run->_end(std::move(keep));
    }
}

RunClaim::RunClaim(const Application& app, End end) : _end(std::move(end)) {
    Claims& claims = GetClaims();
    const std::lock_guard lock(claims.Mutex);
    // Compares addresses only, so nothing is read from `app`. A match also means that `App` is
    // set, which the next check relies on.
    if (claims.Owner != &app) {
        Refuse("A run was made for an application that does not live.");
    }
    Sample::CheckThread(claims.App->_thread, "RunDriver's constructor");
    if (claims.Run) {
        Refuse("A second run was made while one lives.");
    }
    claims.Run = this;
}

RunClaim::~RunClaim() {
    Claims& claims = GetClaims();
    const std::lock_guard lock(claims.Mutex);
    // After `EndRun` the entry is empty or may belong to a newer run, which must keep it.
    if (claims.Run == this) {
        claims.Run = nullptr;
    }
}

void RunClaim::Check(std::string_view call) const {
    if (!_hasApplication) {
        throw InvalidOperationException(
            Format("{0} was called after the run's application was destroyed, which ended the run.",
                   call));
    }
    Sample::CheckThread(_thread, call);
}

} // namespace Wallkeep::Sample
