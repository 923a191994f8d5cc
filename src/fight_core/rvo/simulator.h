#pragma once

#include <memory>
#include <string_view>

#include "common/core/singleton.h"
#include "platform/engine/vector2.h"

// The seam to a crowd-avoidance solver, which the application supplies. Its vectors are world x and
// z.

namespace Wallkeep::AppCore {

/// One moving disc. It is read and written between the solver's steps.
class IAgent {
public:
    virtual ~IAgent() = default;

    virtual Vector2& GetPosition() = 0;
    /// Where the agent would like to go.
    virtual Vector2& GetPrefVelocity() = 0;
    /// What the solver made of that.
    virtual Vector2& GetVelocity() = 0;

    virtual float GetMaxSpeed() const = 0;
    virtual void SetMaxSpeed(float maxSpeed) = 0;
    virtual float GetRadius() const = 0;
    virtual void SetRadius(float radius) = 0;
    virtual int GetPriority() const = 0;
    virtual void SetPriority(int priority) = 0;
};

/// A crowd whose agents avoid one another.
class ISimulator {
public:
    virtual ~ISimulator() = default;

    virtual void setTimeStep(float timeStep) = 0;
    virtual void setAgentDefaults(float neighborDist, int maxNeighbors, float timeHorizon,
                                  float timeHorizonObst, float radius, float maxSpeed,
                                  Vector2 velocity) = 0;
    virtual std::shared_ptr<IAgent> addAgent() = 0;
    virtual void delAgent(IAgent& agent) = 0;
    virtual void processObstacles() = 0;
};

class ISimulatorManager {
public:
    virtual ~ISimulatorManager() = default;

    /// Null for an unknown name.
    virtual std::shared_ptr<ISimulator> TryGetSimulator(std::string_view name) = 0;
    virtual std::shared_ptr<ISimulator> AddSimulator(std::string_view name) = 0;
    /// Advances every simulator by its time step, and returns when all have finished.
    virtual void DoStep() = 0;
    virtual void Clear() = 0;
};

class ISimulatorManagerFactory {
public:
    virtual ~ISimulatorManagerFactory() = default;

    virtual std::unique_ptr<ISimulatorManager> Create() = 0;
};

class SimulatorManagerFactory : public Singleton<SimulatorManagerFactory> {
public:
    /// Set and owned by the application.
    ISimulatorManagerFactory* Factory = nullptr;
};

} // namespace Wallkeep::AppCore
