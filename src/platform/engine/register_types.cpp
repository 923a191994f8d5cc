#include "platform/engine/register_types.h"

#include "base/type_registry.h"
#include "platform/engine/clip_player.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/physics.h"
#include "platform/engine/trail_renderer.h"

namespace Wallkeep::Engine {

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule("Engine");
    types.Add<ClipPlayer, Component>("Engine.ClipPlayer");
    types.Add<LineRenderer, Component>("Engine.LineRenderer");
    types.Add<BoxCollider, Component>("Engine.BoxCollider");
    types.Add<TrailRenderer, Component>("Engine.TrailRenderer");
}

} // namespace Wallkeep::Engine
