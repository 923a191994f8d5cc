#pragma once

#include <atomic>
#include <string_view>

#include "base/function_ref.h"

namespace Wallkeep {

namespace Detail {

struct ProcessObject {
    void (*StopThreads)() = nullptr;
    void (*Destroy)() = nullptr;
};

/// Runs `create` under the one creation lock, and records `object` when it returns true.
void CreateProcessObject(ProcessObject object, FunctionRef<bool()> create);

} // namespace Detail

/// The one instance of `T` in the process, made on first use by any thread. All mutable
/// process-wide state lives in such objects, so that `ResetProcessState` reaches all of it; only
/// `BlockMemory`, which holds no state that a program can see, stays for the process.
///
/// A `T` that owns threads has a public `StopThreads()` that joins them. A `T` whose destructor
/// needs another process-wide object gets that object in its constructor.
template <class T>
class ProcessWide {
public:
    static T& Get() {
        T* instance = TryGet();
        return instance ? *instance : Create();
    }

    /// Null when the instance has not been made, or has been destroyed.
    static T* TryGet() { return _instance.load(std::memory_order_acquire); }

private:
    [[gnu::noinline]] static T& Create() {
        Detail::CreateProcessObject({&StopThreads, &Destroy}, [] {
            if (TryGet()) {
                return false;
            }
            _instance.store(new T(), std::memory_order_release);
            return true;
        });
        return *TryGet();
    }

    static void StopThreads() {
        if constexpr (requires(T & instance) { instance.StopThreads(); }) {
            TryGet()->StopThreads();
        }
    }

    static void Destroy() {
        // Still reachable while it dies: what it owns may call back into it.
        delete TryGet();
        _instance.store(nullptr, std::memory_order_release);
    }

    static inline std::atomic<T*> _instance = nullptr;
};

/// Stops the threads of every process-wide object, then destroys the objects, newest first. Runs at
/// exit, and between tests. No other thread may be using them by then. While a
/// `ProcessStateLease` lives it throws `InvalidOperationException`, naming the newest lease's
/// holder, and touches nothing; at exit it goes ahead.
void ResetProcessState();

/// Held by an object that points into the process-wide objects for its whole life, as a run does:
/// `ResetProcessState` would pull them from under it. `holder` names it in the refusal ("a run"),
/// and must outlive the lease.
class ProcessStateLease {
public:
    explicit ProcessStateLease(std::string_view holder);
    ProcessStateLease(const ProcessStateLease&) = delete;
    ProcessStateLease& operator=(const ProcessStateLease&) = delete;
    ~ProcessStateLease();

private:
    std::string_view _holder;
};

} // namespace Wallkeep
