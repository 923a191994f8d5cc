#pragma once

#include <span>
#include <string>
#include <string_view>

#include "fight_core/actors/damage_type.h"

namespace Wallkeep::AppCore {

class Actor;
class Buff;
class Dart;
class Halo;
class Ring;
class Skill;

/// The outcome of a critical roll.
struct BreakOutResult {
    bool HasBreakOut = false;
    /// The multiplier; 0 without a break-out.
    float BreakOut = 0.0f;
};

/// Describes one hit. Its list and texts are views, as a rule into a definition, and need only
/// outlive the call that takes it.
struct DamageParams {
    /// Who is credited with the hit. Required.
    Actor* Attacker = nullptr;
    AppCore::DamageType DamageType{};
    AppCore::SpellType SpellType{};
    /// Added after the multipliers.
    float FixedDamage = 0.0f;
    /// The amount before the multipliers. The formula adds the damage factors to it in place.
    float BaseDamage = 0.0f;

    bool EnableBreakOut = false;
    bool IsAlwaysBreakOut = false;
    /// The skill rolled once for its whole cast, so the hit neither rolls nor multiplies.
    bool IsUnifiedBreakOut = false;
    BreakOutResult UnifiedBreakOutResult{};
    bool EnableMiss = false;
    bool EnableBloodSteal = false;

    std::span<const DamageFactor> DamageFactors{};
    /// Multiplies magic damage.
    float RestrainFactor = 1.0f;
    /// The attribute section that `DamageDeepenFactor` adds to.
    std::string_view CharacterSection{};
    /// The name under which named attribute values are read.
    std::string_view CharacterEffectName{};
    float DamageDeepenFactor = 0.0f;
    /// Multiplies physical damage.
    float MulDamageFactor = 1.0f;

    static constexpr DamageParams CreateDefault() { return {}; }
};

/// What dealt a hit or a kill; any of them may be null.
struct DamageSource {
    AppCore::Skill* Skill = nullptr;
    AppCore::Dart* Dart = nullptr;
    AppCore::Buff* Buff = nullptr;
    AppCore::Halo* Halo = nullptr;
    AppCore::Ring* Ring = nullptr;

    /// The definition name of the first member that is set; else empty.
    std::string ToString() const;
};

struct DamageResult {
    /// The amount after the absorb filters.
    float Blood = 0.0f;
    /// What the target really lost.
    float BloodActual = 0.0f;
    float BloodSteal = 0.0f;
    /// The critical number to show: after the multiplier, before the target's break-out defence.
    float BreakOut = 0.0f;
    bool HasMiss = false;
    bool HasBreakOut = false;
};

/// `WillDied` filters follow the `Normal` ones, and only for an amount that would kill.
enum class DamageFilterType { Normal, WillDied };

/// Changes the description of a hit before the formula.
class ICalcDamageFilter {
public:
    virtual ~ICalcDamageFilter() = default;

    virtual void Filter(Actor& target, DamageParams& damageParams, DamageSource& damageSource) = 0;
};

/// Absorbs or changes the amount of a hit after the formula.
class IDamageFilter {
public:
    virtual ~IDamageFilter() = default;

    virtual void Filter(Actor& target, Actor& attacker, float& blood, DamageType damageType,
                        DamageSource& damageSource) = 0;
};

} // namespace Wallkeep::AppCore
