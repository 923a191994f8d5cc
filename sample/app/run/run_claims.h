#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <thread>

#include "base/process_state.h"

namespace Wallkeep::Sample {

class Application;

/// A process holds one `Application` and plays one run of it at a time, and calls both from the
/// thread that made the application: the fight's clocks, pools and registries are process-wide and
/// unlocked, so a second run would play in the first one's state. The claims below keep the rule:
/// a call that breaks it throws `InvalidOperationException` before it touches anything.
class ApplicationClaim {
public:
    /// Throws when another application lives.
    explicit ApplicationClaim(const Application& owner);
    ApplicationClaim(const ApplicationClaim&) = delete;
    ApplicationClaim& operator=(const ApplicationClaim&) = delete;
    /// Ends a run that is still alive, if `EndRun` has not.
    ~ApplicationClaim();

    /// Throws unless this is the thread that made the application. `call` names the caller.
    void CheckThread(std::string_view call) const;
    /// Throws as `CheckThread` does, and while a run of the application lives: for a caller that
    /// is about to make one, and must not touch the living run's clock first.
    void CheckNoRun(std::string_view call) const;
    /// Throws as `CheckThread` does, and while a call of the application's run is in progress that
    /// is not itself updating the application: from inside the run's callbacks, an update would run
    /// a frame in the middle of the call.
    void CheckUpdate(std::string_view call) const;
    /// Ends the run of this application that is still alive, if any; its later calls throw. A run
    /// that a callback of its own has ended under it keeps `keep` until the run has ended.
    void EndRun(std::shared_ptr<void> keep = nullptr);

private:
    friend class RunClaim;

    const std::thread::id _thread = std::this_thread::get_id();
    ProcessStateLease _lease{"an application"};
};

/// Throws `InvalidOperationException` for `call`, made from inside a callback or event of the same
/// run in the middle of `inProgress`: a call that advances a run waits until the one in progress
/// has returned.
[[noreturn]] void RefuseNestedCall(std::string_view call, std::string_view inProgress);

/// A run's claim on its application.
class RunClaim {
public:
    /// What ends the run when its application goes first, given what the application keeps alive
    /// for a run that cannot end at once.
    using End = std::function<void(std::shared_ptr<void> keep)>;

    /// Throws unless `app` lives, this is its thread and it plays no other run.
    RunClaim(const Application& app, End end);
    RunClaim(const RunClaim&) = delete;
    RunClaim& operator=(const RunClaim&) = delete;
    ~RunClaim();

    /// Throws when the application has gone, or this is not its thread. `call` names the caller.
    void Check(std::string_view call) const;

    /// The run's call in progress, or empty.
    std::string_view Call;
    /// Set while that call updates the application itself.
    bool IsUpdating = false;

private:
    friend class ApplicationClaim;

    const std::thread::id _thread = std::this_thread::get_id();
    /// Cleared when the application ends the run.
    std::atomic<bool> _hasApplication = true;
    End _end;
};

} // namespace Wallkeep::Sample
