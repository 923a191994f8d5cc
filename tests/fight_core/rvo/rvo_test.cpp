/*
 * Checks how a navigation controller ties a body to its agent in a crowd, with hand-written fakes
 * in place of the avoidance library. The fixture acts as the factory that gives RVONavigation its
 * FakeManager, whose simulators record their setup calls and hold the agents. A round runs in two
 * halves: the controller's Update hands over the wish and moves the body, then the crowd's Update
 * moves the agent.
 */
#include <map>

#include "fight_core/rvo/rvo_navigation_controller.h"
#include "tests/support/common/common_test.h"
#include "tests/support/fight/spatial_body.h"

namespace Wallkeep::AppCore {

namespace {

struct FakeAgent final : IAgent {
    Vector2& GetPosition() override { return Position; }
    Vector2& GetPrefVelocity() override { return PrefVelocity; }
    Vector2& GetVelocity() override { return Velocity; }
    float GetMaxSpeed() const override { return MaxSpeed; }
    void SetMaxSpeed(float maxSpeed) override { MaxSpeed = maxSpeed; }
    float GetRadius() const override { return Radius; }
    void SetRadius(float radius) override { Radius = radius; }
    int GetPriority() const override { return Priority; }
    void SetPriority(int priority) override { Priority = priority; }

    Vector2 Position;
    Vector2 PrefVelocity;
    Vector2 Velocity;
    float MaxSpeed = 0.0f;
    float Radius = 0.0f;
    int Priority = 0;
};

struct FakeSimulator final : ISimulator {
    // The calls go into one string, so a single comparison checks the arguments, the order and
    // that nothing ran twice.
    void setTimeStep(float timeStep) override { Calls += Format("step {0}; ", timeStep); }
    void setAgentDefaults(float distance, int count, float horizon, float obstacleHorizon,
                          float radius, float speed, Vector2 velocity) override {
        Calls += Format("{0} {1} {2} {3} {4} {5} {6}; ", distance, count, horizon, obstacleHorizon,
                        radius, speed, velocity.X);
    }
    std::shared_ptr<IAgent> addAgent() override {
        return Agents.emplace_back(std::make_shared<FakeAgent>());
    }
    void delAgent(IAgent& agent) override {
        std::erase_if(Agents, [&](const auto& held) { return held.get() == &agent; });
    }
    void processObstacles() override { Calls += "obstacles"; }

    std::string Calls;
    std::vector<std::shared_ptr<FakeAgent>> Agents;
};

/// Lets every agent do as it likes, for one second in each step.
struct FakeManager final : ISimulatorManager {
    std::shared_ptr<ISimulator> TryGetSimulator(std::string_view name) override {
        return Simulators.contains(name) ? Simulators[name] : nullptr;
    }
    std::shared_ptr<ISimulator> AddSimulator(std::string_view name) override {
        return Simulators[name] = std::make_shared<FakeSimulator>();
    }
    void DoStep() override {
        for (const auto& [name, simulator] : Simulators) {
            for (const auto& agent : simulator->Agents) {
                // The assignment runs first: the preferred velocity becomes the velocity, and the
                // position then grows by it.
                agent->Position += agent->Velocity = agent->PrefVelocity;
            }
        }
    }
    void Clear() override { Simulators.clear(); }

    std::map<std::string_view, std::shared_ptr<FakeSimulator>> Simulators;
};

class RVOTest : public CommonTest, ISimulatorManagerFactory {
protected:
    RVOTest() {
        // No factory is registered yet, so construction has to throw. This is also why Crowds is
        // optional: it can be built only after the factory is set.
        EXPECT_THROW(RVONavigation(), NullReferenceException);
        SimulatorManagerFactory::Instance().Factory = this;
        Crowds.emplace();
    }

    std::unique_ptr<ISimulatorManager> Create() override { return std::make_unique<FakeManager>(); }

    RVONavigationController& Join(bool needLerp = false) {
        return *RVONavigationController::Create(*Crowds, Body, "Ground", needLerp);
    }
    FakeSimulator& GetCrowd() {
        // The cast holds because FakeManager creates no other kind of simulator.
        return static_cast<FakeSimulator&>(*Crowds->GetSimulatorByName("Ground"));
    }

    std::optional<RVONavigation> Crowds;
    SpatialBody Body{1, {1, 5, 0}};
};

TEST_F(RVOTest, ACrowdTakesTheDefaultsOnceAndItsAgentsComeAndGo) {
    Crowds->TimeStep = 1;
    Crowds->NeighborDist = 2;
    Crowds->MaxNeighbors = 3;
    Crowds->TimeHorizon = 4;
    Crowds->TimeHorizonObst = 5;
    Crowds->Radius = 6;
    Crowds->MaxSpeed = 7;
    Crowds->Velocity = {8, 0};
    RVONavigationController& first = Join();
    RVONavigationController& second = Join();
    EXPECT_EQ(GetCrowd().Calls, "step 1; 2 3 4 5 6 7 8; obstacles");

    first.Destroy();
    // The first agent is gone, so the one left is the second's; it takes X and Z of the body as
    // its flat position.
    Body.MoveTo({3, 0, 4});
    ASSERT_EQ(GetCrowd().Agents.size(), 1U);
    EXPECT_EQ(GetCrowd().Agents[0]->Position, Vector2(3, 4));

    Crowds->Dispose();
    // The controller outlives its crowd here and must still unhook itself from the node.
    second.Destroy();
    EXPECT_FALSE(Body.GetNode().OnPositionChanged.HasHandlers());
}

// The agent goes 1, 3, 5, 5.5 at up to 2 per step towards the second goal, whose height of 9 plays
// no part. The logged speed is proportional to the distance: 2 units give 61 and half a unit 15,
// so the 152 at an unchanged X fits a drop of 5 from the body's starting height. The direction is
// the last move, not a unit vector.
TEST_F(RVOTest, TheObjectFollowsItsAgentUntilThatComesToRest) {
    RVONavigationController& controller = Join(true);
    std::string events;
    controller.OnStartNavigation += [&](RVONavigationController&) { events += "start "; };
    controller.OnStopNavigation += [&](RVONavigationController&) { events += "stop"; };
    Body.GetNode().OnPositionChanged += [&](Node&, Vector3, Vector3 to, float speed) {
        events += Format("{0}@{1:F0} ", to.X, speed);
    };
    controller.SetSpeed(2);
    controller.Renavigate({9, 0, 0});
    controller.Renavigate({5.5f, 9, 0});
    for (int i = 0; i < 8; ++i) {
        controller.Update();
        Crowds->Update();
    }
    EXPECT_EQ(events, "start 1@152 3@61 5@61 5.5@15 stop");
    EXPECT_EQ(Body.GetNode().GetDirection(), Vector3(0.5f, 0, 0));
}

TEST_F(RVOTest, ADisabledAgentIsAPointThatTheObjectDoesNotFollow) {
    RVONavigationController& controller = Join();
    const FakeAgent& agent = *GetCrowd().Agents[0];
    const auto settings = [&] { return std::tuple(agent.Radius, agent.MaxSpeed, agent.Priority); };
    controller.SetRadius(1);
    controller.SetSpeed(2);
    EXPECT_EQ(settings(), std::tuple(1, 2, 0));

    // Disabling zeroes the radius and speed on the agent, while the controller remembers values
    // set meanwhile: radius 3 shows up on enabling. Priority passes through at once.
    controller.SetEnabled(false);
    controller.SetRadius(3);
    controller.SetPriority(4);
    controller.Update();
    EXPECT_EQ(settings(), std::tuple(0, 0, 4));
    EXPECT_EQ(Body.GetPosition().Y, 5);

    controller.SetEnabled(true);
    EXPECT_EQ(settings(), std::tuple(3, 2, 4));

    controller.Renavigate({9, 0, 0});
    // Destroys the controller from inside its own Update, after which the agent reference above
    // must not be used.
    Body.GetNode().OnPositionChanged +=
        [&](Node&, Vector3, Vector3, float) { controller.Destroy(); };
    controller.Update();
    EXPECT_TRUE(GetCrowd().Agents.empty());
}

} // namespace

} // namespace Wallkeep::AppCore
