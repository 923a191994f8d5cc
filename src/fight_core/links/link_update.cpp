/*
 * Draws a link by copying its points into a line renderer on each update. The renderer exists only
 * after the template has loaded; until then updates do nothing and the width is merely remembered.
 * Loading sets the number of points, which the updates then rely on.
 */
#include "fight_core/links/link_update.h"

#include <utility>

#include "fight_core/actors/actor.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/links/link.h"

namespace Wallkeep::AppCore {

using AppClient::PooledSceneObjectAsyncLoader;

void LinkUpdate::Init(Link& link) {
    EntityComponent::Init(link);
    // The component may be one that the scene object already had, so an earlier width must not
    // carry over.
    _width = 0.0f;
    if (const SceneObject* placeholder = link.GetTemplate()) {
        _loader = placeholder->GetComponent<PooledSceneObjectAsyncLoader>();
    }
    if (_loader) {
        _loader->OnCompleted += Bind<&LinkUpdate::TemplateLoaded>(this);
    }
}

void LinkUpdate::Destroy() {
    StopWaiting();
    if (const auto line = std::exchange(_lineRenderer, nullptr)) {
        // Without points the renderer shows no line, even if the template object lives on.
        line->SetPointCount(0);
    }
    EntityComponent::Destroy();
}

void LinkUpdate::StopWaiting() {
    if (const auto loader = std::exchange(_loader, nullptr)) {
        loader->OnCompleted -= Bind<&LinkUpdate::TemplateLoaded>(this);
    }
}

void LinkUpdate::TemplateLoaded(PooledSceneObjectAsyncLoader& loader) {
    _lineRenderer = loader.GetPrefab()->GetComponent<Engine::LineRenderer>();
    if (!_lineRenderer) {
        return;
    }
    const Link& link = *GetEntity();
    const auto trackerCount = static_cast<int>(link.GetTrackers().size());
    // Drops whatever points the template came with.
    _lineRenderer->SetPointCount(0);
    // Must match what `DoUpdate` writes: three trackers and the owner make 4 points, with indices
    // 0 to 3.
    _lineRenderer->SetPointCount(link.IsIncludedSelf() ? trackerCount + 1 : trackerCount);
    // Applies a width that was set while the template was still loading.
    SetWidth(_width);
}

void LinkUpdate::SetWidth(float width) {
    _width = width;
    if (Engine::LineRenderer* line = _lineRenderer.Get()) {
        line->StartWidth = width;
        line->EndWidth = width;
    }
}

void LinkUpdate::DoUpdate() {
    const Link* link = GetEntity();
    Engine::LineRenderer* line = _lineRenderer.Get();
    if (!link || !line) {
        return;
    }
    int index = 0;
    if (link->IsIncludedSelf()) {
        // The owner takes index 0 and shifts the trackers up by one.
        line->SetPoint(index++, link->GetActor().GetFirePoint());
    }
    for (TargetTracker* tracker : link->GetTrackers()) {
        line->SetPoint(index++, tracker->GetPosition());
    }
}

} // namespace Wallkeep::AppCore
