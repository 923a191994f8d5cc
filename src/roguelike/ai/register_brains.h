/*
 * Declares the call that adds the brains to a type module.
 */
#pragma once

namespace Wallkeep {
class TypeModule;
}

namespace Wallkeep::DuruderuzOdov {

void RegisterBrains(TypeModule& types);

} // namespace Wallkeep::DuruderuzOdov
