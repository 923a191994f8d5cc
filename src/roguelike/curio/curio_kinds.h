#pragma once

#include "base/type_registry.h"

namespace Wallkeep::DuruderuzOdov {

/// Registers every kind of trigger and executor. Content names them by their simple names.
void RegisterCurios(TypeModule& types);

// One for each source file of kinds.
void RegisterCardChoiceTriggers(TypeModule& types);
void RegisterOfferTriggers(TypeModule& types);
void RegisterSkillLevelTriggers(TypeModule& types);
void RegisterFightTriggers(TypeModule& types);
void RegisterActorExecutors(TypeModule& types);
void RegisterSkillEffectExecutors(TypeModule& types);
void RegisterRunExecutors(TypeModule& types);

} // namespace Wallkeep::DuruderuzOdov
