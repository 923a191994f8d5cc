/*
 * Keeps the marker factory in process-wide state, starting with one whose markers record nothing.
 */
#include "common/text/profiler_marker.h"

#include "base/checks.h"
#include "base/process_state.h"

namespace Wallkeep::inline Common2 {

namespace {

struct InstalledMarkerFactory {
    std::shared_ptr<IProfilerMarkerFactory> Current =
        std::make_shared<EmptyProfilerMarkerFactory>();
};

} // namespace

IProfilerMarkerFactory& ProfilerMarkerFactory::Instance() {
    // The caller gets no share in the factory, so a later `SetInstance` may destroy what this
    // reference points to.
    return Require(ProcessWide<InstalledMarkerFactory>::Get().Current, "The marker factory");
}

void ProfilerMarkerFactory::SetInstance(std::shared_ptr<IProfilerMarkerFactory> factory) {
    ProcessWide<InstalledMarkerFactory>::Get().Current = std::move(factory);
}

} // namespace Wallkeep::inline Common2
