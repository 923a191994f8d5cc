#pragma once

#include "fight_core/buffs/buff.h"

// Kinds that work by being held. Other code asks `Actor::ExistsBuffType`, which tests the exact
// class.
namespace Wallkeep::AppCore {

/// Hits take no blood from the carrier.
class InvincibleBuff final : public Buff {};

// Attacks of that damage type pass the carrier by.
class MagicImmunityBuff final : public Buff {};
class PhysicalImmunityBuff final : public Buff {};

// Skills do not displace the carrier in that way.
class JackupImmunityBuff final : public Buff {};
class FallbackImmunityBuff final : public Buff {};
class PullImmunityBuff final : public Buff {};

/// The carrier cannot be healed.
class DisableTreatBuff final : public Buff {};

/// Marks a carrier that walks through dynamic blocks, which no battle has at present.
class IgnoreDyBlockBuff final : public Buff {
public:
    void DisableIgnoreDyBlock() {}
};

/// Halts the carrier, which may walk again at once.
class StopAIWalkBuff : public Buff {
protected:
    void DoAdded() override;
};

/// Halts the carrier and refuses its walks.
class StopWalkBuff final : public StopAIWalkBuff {};

/// Halts the carrier and keeps its brain from thinking.
class DazeBuff final : public StopAIWalkBuff {};

/// Cancels the wind-up of the carrier's normal skill, and keeps it from firing.
class DisableNormalSkillBuff : public Buff {
protected:
    void DoAdded() override;
};

/// The same, for a time that grows with the carrier's `Duration` attribute.
class DisableNormalSkillWithDurationBuff final : public DisableNormalSkillBuff {
protected:
    float GetDuration() const override;
};

} // namespace Wallkeep::AppCore
