#pragma once

#include "base/enums.h"

namespace Wallkeep {
template <class T>
class FieldTable;
}

namespace Wallkeep::AppCore {

enum class DamageType { Physical, Magic };
WALLKEEP_ENUM(DamageType, Physical, Magic);

/// The element of a hit.
enum class SpellType { Undefined, Fire, Ice, Electric };
WALLKEEP_ENUM(SpellType, Undefined, Fire, Ice, Electric);

/// `Blood` and `Magic` are the target's maximum; `AttackForce` is the attacker's, less the target's
/// base defence.
enum class DamageFactorType { Undefined, Blood, Magic, AttackForce };
WALLKEEP_ENUM(DamageFactorType, Undefined, Blood, Magic, AttackForce);

/// A share of a characteristic that adds to a hit's base damage.
struct DamageFactor {
    DamageFactorType Type{};
    float Value = 0.0f;

    static void DescribeFields(FieldTable<DamageFactor>& fields);
};

} // namespace Wallkeep::AppCore
