#pragma once

#include "fight_core/darts/dart.h"

namespace Wallkeep {
class TypeModule;
}

// A kind that changes legs does so after the step in which it has cause to, so the new leg first
// moves in the next frame.
namespace Wallkeep::AppCore {

/// Chases its tracker.
class ForwardDart final : public Dart {
    void DoLaunch() override;
    void DoUpdateLogic() override;
};

/// Chases its tracker until it arrives or hits. For all its name, it then flies on along that line.
class HitReturnDart final : public Dart {
    enum class State { Forward, Return };

    void DoLaunch() override;
    void DoUpdateLogic() override;
    void DoHit(Actor& /*target*/) override { _hit = true; }

    State _state = State::Forward;
    bool _hit = false;
};

/// Flies to where its target was, pauses, and flies back over its start and beyond.
class ReturnDart final : public Dart {
    enum class State { Forward, Stay, Return };

    void DoLaunch() override;
    void DoUpdateLogic() override;

    State _state = State::Forward;
    float _stayTime = 0.0f;
};

/// Backs away from its target, pauses, and then chases it.
class SpringBackDart final : public Dart {
    enum class State { Back, Stay, Forward };

    void DoLaunch() override;
    void DoUpdateLogic() override;

    State _state = State::Back;
    float _stayTime = 0.0f;
};

/// Roams inside the hit border: at each interval it heads for a random point, as far away as its
/// first target was. It never arrives.
class RandomForwardDart : public Dart {
protected:
    virtual Vector3 PickDestination();

private:
    void DoLaunch() final;
    void DoUpdateLogic() final;

    float _distance = 0.0f;
    /// Since the leg began.
    float _legTime = 0.0f;
};

/// Heads for a random target in range instead, when there is one.
class RandomTargetForwardDart final : public RandomForwardDart {
    Vector3 PickDestination() override;
};

/// Sweeps its tracker to and fro about the world's forward axis, whatever the target's direction,
/// and chases it. With the hit mode `All` that makes a scanning beam. It never arrives.
class ScanRayDart final : public Dart {
public:
    void DoInit(const DartDefine& define, Transform* parent, Actor& actor,
                const SkillDefine* skillDefine, Vector3 startPos, TargetTracker& tracker,
                int order) override;

private:
    void DoLaunch() override;
    void DoUpdateLogic() override;

    float _distance = 0.0f;
    Vector3 _direction;
    /// How far the present sweep has come.
    float _angle = 0.0f;
    bool _turnsLeft = false;
};

void RegisterDarts(TypeModule& types);

} // namespace Wallkeep::AppCore
