/*
 * Maps layer numbers to names in one process-wide table, where a layer's number is its index.
 */
#include "platform/engine/layers.h"

#include <algorithm>
#include <array>

#include "base/process_state.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::Engine {

namespace {

struct LayerTable {
    // Layer 0 starts with a name and the others start empty.
    std::array<std::string, SceneObject::LayerCount> Names{"Default"};
};

} // namespace

void Layers::SetName(int layer, std::string name) {
    At(ProcessWide<LayerTable>::Get().Names, layer) = std::move(name);
}

std::optional<int> Layers::Find(std::string_view name) {
    const auto& names = ProcessWide<LayerTable>::Get().Names;
    const auto found = std::ranges::find(names, name);
    // An empty name would otherwise match the first unnamed layer.
    if (name.empty() || found == names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - names.begin());
}

} // namespace Wallkeep::Engine
