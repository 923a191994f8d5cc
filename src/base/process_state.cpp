#include "base/process_state.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "base/exception.h"
#include "base/format.h"

namespace Wallkeep {

namespace {

struct Registry {
    /// Re-entrant, because one object's constructor may ask for another.
    std::recursive_mutex Mutex;
    std::vector<Detail::ProcessObject> Running;
    std::vector<Detail::ProcessObject> ByAge;
    /// The holders of the leases that live, oldest first.
    std::vector<std::string_view> Holders;
};

void DestroyAll();

Registry& GetRegistry() {
    // Never freed: it must outlast every static destructor.
    static Registry* const registry = [] {
        // Nothing of the program runs after the exit handlers, so a lease still held by an object
        // that the exit does not destroy holds nothing back.
        std::atexit(DestroyAll);
        return new Registry();
    }();
    return *registry;
}

std::optional<Detail::ProcessObject> TakeNewest(std::vector<Detail::ProcessObject>& objects) {
    const std::lock_guard lock(GetRegistry().Mutex);
    if (objects.empty()) {
        return std::nullopt;
    }
    const Detail::ProcessObject newest = objects.back();
    objects.pop_back();
    return newest;
}

void DestroyAll() {
    // Stopping or destroying one object may make another, so both lists are read afresh each time.
    Registry& registry = GetRegistry();
    while (true) {
        if (const auto running = TakeNewest(registry.Running)) {
            running->StopThreads();
        } else if (const auto stopped = TakeNewest(registry.ByAge)) {
            stopped->Destroy();
        } else {
            return;
        }
    }
}

} // namespace

void Detail::CreateProcessObject(ProcessObject object, FunctionRef<bool()> create) {
    Registry& registry = GetRegistry();
    const std::lock_guard lock(registry.Mutex);
    if (create()) {
        registry.Running.push_back(object);
        registry.ByAge.push_back(object);
    }
}

void ResetProcessState() {
    {
        Registry& registry = GetRegistry();
        const std::lock_guard lock(registry.Mutex);
        if (!registry.Holders.empty()) {
            throw InvalidOperationException(
                Format("ResetProcessState was called while {0} is alive, which uses the "
                       "process-wide state that it would destroy; end that first.",
                       registry.Holders.back()));
        }
    }
    DestroyAll();
}

ProcessStateLease::ProcessStateLease(std::string_view holder) : _holder(holder) {
    Registry& registry = GetRegistry();
    const std::lock_guard lock(registry.Mutex);
    registry.Holders.push_back(_holder);
}

ProcessStateLease::~ProcessStateLease() {
    Registry& registry = GetRegistry();
    const std::lock_guard lock(registry.Mutex);
    // Leases may end in any order; the newest of a holder's name goes.
    const auto held =
        std::ranges::find(registry.Holders.rbegin(), registry.Holders.rend(), _holder);
    registry.Holders.erase(std::next(held).base());
}

} // namespace Wallkeep
