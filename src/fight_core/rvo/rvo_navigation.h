#pragma once

#include <memory>
#include <string_view>

#include "fight_core/rvo/simulator.h"

namespace Wallkeep::AppCore {

/// The named crowds of a battle, and the defaults of their agents. A crowd takes the values that
/// are set when it is first asked for.
class RVONavigation {
public:
    /// Throws `NullReferenceException` until `SimulatorManagerFactory` has a factory.
    RVONavigation();

    float TimeStep = 0.0f;
    float NeighborDist = 0.0f;
    int MaxNeighbors = 0;
    float TimeHorizon = 0.0f;
    float TimeHorizonObst = 0.0f;
    float Radius = 0.0f;
    float MaxSpeed = 0.0f;
    Vector2 Velocity;

    std::shared_ptr<ISimulator> GetSimulatorByName(std::string_view name);

    /// One step of the solver for every crowd.
    void Update() { _simulatorManager->DoStep(); }
    void Dispose() { _simulatorManager->Clear(); }

private:
    const std::unique_ptr<ISimulatorManager> _simulatorManager;
};

} // namespace Wallkeep::AppCore
