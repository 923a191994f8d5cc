#pragma once

#include "models/fwd.h"

namespace Wallkeep::Models {

/// Adds the module "Models". It comes after the fight core's, whose define files load first.
void RegisterTypes(TypeRegistry& registry);

} // namespace Wallkeep::Models
