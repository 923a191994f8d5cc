#pragma once

#include "base/type_registry.h"

namespace Wallkeep::AppCore {

/// Lists `Buff` and all its kinds.
void RegisterBuffs(TypeModule& types);

// Only defines refer to most kinds, so a family keeps its classes in its source, and lists them
// there.
void RegisterDamageModifierBuffs(TypeModule& types);
void RegisterAbsorbingBuffs(TypeModule& types);
void RegisterFireTriggerBuffs(TypeModule& types);
void RegisterBloodAndMagicBuffs(TypeModule& types);
void RegisterConditionalEffectBuffs(TypeModule& types);
void RegisterDartBuffs(TypeModule& types);
void RegisterChainBuffs(TypeModule& types);
void RegisterReplacingBuffs(TypeModule& types);
void RegisterMarkerBuffs(TypeModule& types);
void RegisterPlacingBuffs(TypeModule& types);
void RegisterMateBuffs(TypeModule& types);
void RegisterSkillCardBuffs(TypeModule& types);

} // namespace Wallkeep::AppCore
