#include "launcher/live/live_controller.h"
#include "platform/engine/component.h"
#include "platform/engine/log.h"
#include "platform/modules/module_entry.h"

// The application module of the launcher's tests.
namespace Wallkeep {

namespace {

[[gnu::constructor]] void AnnounceLoad() {
    Engine::Log::Info("module code runs");
}

class GameCoreLoader final : public Engine::Component {
    void DoStart() override {
        const auto& config = GameMain::LiveController::Instance().RequireClientConfig();
        Engine::Log::Info("module took over at " + config.Version.value_or(""));
    }
};

void RegisterTypes(TypeModule& types) {
    types.Add<GameCoreLoader, Engine::Component>("GameCoreLoader");
}

} // namespace

} // namespace Wallkeep

WALLKEEP_MODULE("GameCoreLoader", Wallkeep::RegisterTypes)
