#include "base/process_state.h"

#include <cstdlib>
#include <mutex>
#include <optional>
#include <vector>

namespace Wallkeep {

namespace {

struct Registry {
    /// Re-entrant, because one object's constructor may ask for another.
    std::recursive_mutex Mutex;
    std::vector<Detail::ProcessObject> Running;
    std::vector<Detail::ProcessObject> ByAge;
};

Registry& GetRegistry() {
    // Never freed: it must outlast every static destructor.
    static Registry* const registry = [] {
        std::atexit(ResetProcessState);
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

} // namespace Wallkeep
