#pragma once

#include <string_view>

namespace Wallkeep {
class TypeRegistry;
}

namespace Wallkeep::DuruderuzOdov {

inline constexpr std::string_view ModuleName = "DuruderuzOdov";

/// Adds the run's module. Call it as `DuruderuzOdov::RegisterTypes`.
void RegisterTypes(TypeRegistry& registry);

} // namespace Wallkeep::DuruderuzOdov
