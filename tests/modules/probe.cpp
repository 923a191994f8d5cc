#include "platform/engine/log.h"
#include "platform/modules/module_entry.h"

// A module that shows when its code runs.
namespace Wallkeep {

namespace {

[[gnu::constructor]] void AnnounceLoad() {
    Engine::Log::Info("probe runs");
}

struct Probe {};

void RegisterTypes(TypeModule& types) {
    types.Add<Probe>("Probe.Probe");
}

} // namespace

} // namespace Wallkeep

WALLKEEP_MODULE("Probe", Wallkeep::RegisterTypes)
