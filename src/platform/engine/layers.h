#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The names that the host gives to the layers of scene objects. Main thread only.
namespace Wallkeep::Engine::Layers {

/// Throws `ArgumentOutOfRangeException` for a layer that does not exist.
void SetName(int layer, std::string name);

/// The lowest layer of that name.
std::optional<int> Find(std::string_view name);

} // namespace Wallkeep::Engine::Layers
