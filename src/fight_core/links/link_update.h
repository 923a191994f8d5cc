#pragma once

#include "app_client/pooled_scene_object_async_loader.h"
#include "fight_core/entities/entity_component.h"
#include "fight_core/fwd.h"
#include "platform/engine/line_renderer.h"

namespace Wallkeep::AppCore {

/// Keeps the line renderer of a link's template on the link's points, once the template has loaded.
class LinkUpdate final : public EntityComponent<Link> {
public:
    void Init(Link& link) override;
    void Destroy() override;

    void SetWidth(float width);

private:
    void DoUpdate() override;
    void DoDestroy() override { StopWaiting(); }

    void TemplateLoaded(AppClient::PooledSceneObjectAsyncLoader& loader);
    void StopWaiting();

    Ref<AppClient::PooledSceneObjectAsyncLoader> _loader;
    Ref<Engine::LineRenderer> _lineRenderer;
    float _width = 0.0f;
};

} // namespace Wallkeep::AppCore
