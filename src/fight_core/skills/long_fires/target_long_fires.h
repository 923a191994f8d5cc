#pragma once

#include <cstddef>

#include "fight_core/skills/long_fires/long_fire.h"

// The emitters that go through their targets once.
namespace Wallkeep::AppCore {

/// Attacks every target at once.
class NoneLongFire final : public LongFire {
private:
    void DoExecute() override;
};

/// Links the owner to each target, and attacks it.
class ConcurrentLinkLongFire final : public LongFire {
private:
    void DoExecute() override;
};

/// Draws one link from the owner through all the targets, and attacks them.
class SequenceLinkLongFire final : public LongFire {
private:
    void DoExecute() override;
};

/// Shoots a dart at each target at once. It always waits for the last of them to end.
class ConcurrentDartLongFire final : public LongFire {
private:
    void DoExecute() override;
    void DoDartDestroy(Dart& dart) override;

    void CountDown();

    /// The darts whose end is still to come.
    std::size_t _count = 0;
};

/// A chain: each hit sends a dart on from the last target to the next.
///
/// Unless the skill waits for its darts, the fire finishes at the last hit and again at the end of
/// each dart that is left then. Buffs that count finishes are balanced for that.
class SequenceDartLongFire final : public LongFire {
private:
    void DoExecute() override;
    void DoDartHit(Dart& dart, Actor& target) override;
    void DoDartDestroy(Dart& dart) override;

    void ShootNext();

    Vector3 _startPos;
};

/// Has a harmless dart carry each target to the owner, starting in the frame's next update.
class AttractToSelfDartFire final : public LongFire {
public:
    void DoInit(LongSkill& skill) override;

private:
    static constexpr std::size_t MaxTargetsPerFrame = 50;

    void DoExecute() override;
    void DoDartHit(Dart& /*dart*/, Actor& /*target*/) override {}
    bool HasPendingDarts() const override { return _index < GetTargets().size(); }
    void DoDestroy() override;

    void LogicFrameUpdate(LogicFrameManager& frames);
    void Attract(const SkillTarget& target);

    std::size_t _index = 0;
    bool _start = false;
};

} // namespace Wallkeep::AppCore
