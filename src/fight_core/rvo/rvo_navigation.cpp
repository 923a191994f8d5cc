/*
 * Makes the solver's manager from the application's factory, and sets up each crowd when its name
 * is first asked for.
 */
#include "fight_core/rvo/rvo_navigation.h"

#include "base/checks.h"

namespace Wallkeep::AppCore {

RVONavigation::RVONavigation()
    : _simulatorManager(
          Require(SimulatorManagerFactory::Instance().Factory, "The crowd-avoidance solver")
              .Create()) {
    Require(_simulatorManager, "The solver's simulator manager");
}

std::shared_ptr<ISimulator> RVONavigation::GetSimulatorByName(std::string_view name) {
    // A known crowd skips the setup below, so its settings stay as they were.
    if (auto existing = _simulatorManager->TryGetSimulator(name)) {
        return existing;
    }
    auto added = _simulatorManager->AddSimulator(name);
    // Throws before anything is set if the manager hands back no simulator.
    ISimulator& simulator = Require(added, "The solver's simulator");
    simulator.setTimeStep(TimeStep);
    simulator.setAgentDefaults(NeighborDist, MaxNeighbors, TimeHorizon, TimeHorizonObst, Radius,
                               MaxSpeed, Velocity);
    simulator.processObstacles();
    return added;
}

} // namespace Wallkeep::AppCore
