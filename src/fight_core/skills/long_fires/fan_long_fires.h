#pragma once

#include "fight_core/skills/long_fires/volley_long_fire.h"

namespace Wallkeep::AppCore {

/// Shoots fans around one direction: the centre first, then pairs ever further to both sides. A
/// shot that starts to the left is turned to the right, so a fan with spacing and angle crosses.
class UnidirectionalDartLongFire : public VolleyLongFire {
protected:
    UnidirectionalDartLongFire();

    // Read at each shot.
    virtual Vector3 GetShotDirection() const = 0;
    virtual float GetShotDistance() const { return 1.0f; }

private:
    void DoShoot() final;

    float _shotSpacing = 0.0f;
    float _shotAngle = 0.0f;
};

/// Shoots where the owner faces at each shot.
class ForwardDartLongFire final : public UnidirectionalDartLongFire {
private:
    Vector3 GetShotDirection() const override { return GetOwnerDirection(); }
};

/// Shoots along the define's `DartFixedDirection`, whose length is the distance.
class FixedDirectionDartLongFire final : public UnidirectionalDartLongFire {
private:
    Vector3 GetShotDirection() const override;
};

/// A fan that is aimed in `InitShot`, and keeps that aim whatever its target does.
class AimedDartLongFire : public UnidirectionalDartLongFire {
protected:
    /// Along `fallback` when the point is the start itself.
    void AimAt(Vector3 point, Vector3 fallback);
    /// Straight ahead for null.
    void AimAt(const SkillTarget* target);

private:
    Vector3 GetShotDirection() const final { return _shotDirection; }
    float GetShotDistance() const final { return _shotDistance; }

    Vector3 _shotDirection;
    float _shotDistance = 0.0f;
};

/// Aims at the target that is nearest to the darts' start, the first of equals.
class NearestTargetDartLongFire final : public AimedDartLongFire {
private:
    void InitShot() override;
};

/// Aims at a random one of its targets.
class RandomTargetDartLongFire final : public AimedDartLongFire {
private:
    void InitShot() override;
};

/// Aims at the first target, and after a renewed search at the one that the shots so far count to.
class OrderedTargetDartLongFire final : public AimedDartLongFire {
private:
    void InitShot() override;
};

/// Aims in a random level direction.
class RandomDirectionDartLongFire final : public AimedDartLongFire {
private:
    void InitShot() override;
};

/// Aims at a random point of the ground inside the hit border.
class RandomPosDartLongFire final : public AimedDartLongFire {
private:
    void InitShot() override;
};

} // namespace Wallkeep::AppCore
