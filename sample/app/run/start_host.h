#pragma once

#include <memory>

namespace Wallkeep::inline Common2 {
class IConfigLoader;
}

namespace Wallkeep::Sample {

/// Starts what lies below the game, once in a process: the logger, the lower libraries' types, the
/// serializers, the timers, and the loading of configuration from `content`. The caller adds the
/// log writers.
void StartCommonServices(std::shared_ptr<IConfigLoader> content);

/// The same for a process without the launcher: it also registers the engine's types, and loads
/// templates from `content`.
void StartHost(std::shared_ptr<IConfigLoader> content);

} // namespace Wallkeep::Sample
