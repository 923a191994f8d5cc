#pragma once

#include "base/type_registry.h"

namespace Wallkeep::DuruderuzOdov {

/// Lists the event cards and the draw-parameter modifier. Defines name them by their class names.
void RegisterCards(TypeModule& types);

// Only defines refer to the event cards, so a family keeps its classes in its source, and lists
// them there.
void RegisterBuffEventCards(TypeModule& types);
void RegisterLevelEventCards(TypeModule& types);
void RegisterBloodEventCards(TypeModule& types);
void RegisterDrawEventCards(TypeModule& types);
void RegisterSkillEventCards(TypeModule& types);

} // namespace Wallkeep::DuruderuzOdov
