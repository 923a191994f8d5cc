#pragma once

#include "fight_core/skills/long_fires/volley_long_fire.h"

// The emitters that lay out a pattern of their own. Each turn starts from the direction that the
// last one gave, so rounding adds up over a pattern; replays rely on that.
namespace Wallkeep::AppCore {

/// Shoots each dart at a random one of its targets; with none left, beside the last it shot at.
class RandomTargetPosDartLongFire final : public VolleyLongFire {
public:
    RandomTargetPosDartLongFire();
    void DoInit(LongSkill& skill) override;

private:
    void DoShoot() override;

    void ShootAt(const SkillTarget& target);
    void ShootBesideLastTarget();

    Vector3 _lastTargetPos;
    /// That target's diameter.
    float _lastTargetRadius = 0.0f;
};

/// Sweeps round. Each volley begins at +z, whichever way the owner faces, or in a random direction.
class RotateDirectionLongFire final : public VolleyLongFire {
public:
    RotateDirectionLongFire();

private:
    void InitVolley() override;
    void DoShoot() override;

    Vector3 _shotDirection;
    float _angle = 0.0f;
};

/// Shoots a star: both ways along an axis, then along the next.
class SymmetryDirectionDartLongFire final : public VolleyLongFire {
public:
    SymmetryDirectionDartLongFire();

private:
    void InitVolley() override;
    void DoShoot() override;

    Vector3 _startDirection;
    Vector3 _shotDirection;
};

/// Shoots outwards from a circle, all at once.
class SurroundDartLongFire final : public LongFire {
private:
    void DoExecute() override;
};

/// Releases darts on the spot, for their motion to carry. It does not repeat.
class FollowDartLongFire final : public LongFire {
public:
    void DoInit(LongSkill& skill) override;

private:
    void DoExecute() override;
    bool HasPendingDarts() const override { return _shottedCount < _totalCount; }
    void DoDestroy() override;

    void Shoot();
    void DartShotTimerTick();

    int _totalCount = 0;
    int _shottedCount = 0;
    OwnedTimer _dartShotTimer;
};

} // namespace Wallkeep::AppCore
