/*
 * Clears a stored list of trail renderers, and logs an error with the object's name when that
 * cannot be finished.
 */
#include "app_client/trail_renderer_clean.h"

#include "base/format.h"
#include "platform/engine/log.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::AppClient {

void TrailRendererClean::DescribeFields(FieldTable<TrailRendererClean>& fields) {
    WALLKEEP_FIELD(fields, _renders);
}

void TrailRendererClean::Clear() {
    if (!TryClear()) {
        Engine::Log::Error(
            Format("TrailRendererClean._renders is not assigned: {0}", GetSceneObject().GetName()));
    }
}

bool TrailRendererClean::TryClear() {
    // A list that is present but empty counts as success.
    if (!_renders) {
        return false;
    }
    for (const auto& trail : *_renders) {
        if (!trail) {
            return false;
        }
        trail->Clear();
    }
    return true;
}

} // namespace Wallkeep::AppClient
