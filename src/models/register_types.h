#pragma once

#include "models/fwd.h"

namespace Wallkeep::inline Common2 {
class ContentReferences;
}

namespace Wallkeep::Models {

/// Adds the module "Models". It comes after the fight core's, whose define files load first.
void RegisterTypes(TypeRegistry& registry);

/// Adds the kinds of the models' defines, maps, chapters and levels, and the fields of their
/// content that name other content.
void AddReferences(ContentReferences& references);

} // namespace Wallkeep::Models
