#pragma once

#include "base/function_ref.h"

namespace Wallkeep::inline Common2 {

/// Runs `step` and logs what it throws, for code that has no caller to throw to. It throws nothing
/// itself, even when the log fails, so it can be the outermost call of a thread.
void RunLogged(FunctionRef<void()> step) noexcept;

} // namespace Wallkeep::inline Common2
