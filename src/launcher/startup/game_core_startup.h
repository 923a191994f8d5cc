#pragma once

namespace Wallkeep::GameMain::GameCoreStartup {

/// Hands over to the application module: loads its signed code and makes one instance of its
/// start-up template, over the next frames. Nothing is passed to it; it finds the launcher's
/// services itself. A failure is logged, and there is no retry.
void Start();

} // namespace Wallkeep::GameMain::GameCoreStartup
