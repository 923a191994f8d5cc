#pragma once

namespace Wallkeep {
class TypeRegistry;
}
namespace Wallkeep::inline Common2 {
class ContentReferences;
}

namespace Wallkeep::AppCore {

/// Adds the module "AppCore". Call it as `AppCore::RegisterTypes`.
void RegisterTypes(TypeRegistry& registry);

/// Adds the kinds of the fight's defines and tables, and the fields of the fight's content that
/// name them.
void AddReferences(ContentReferences& references);

} // namespace Wallkeep::AppCore
