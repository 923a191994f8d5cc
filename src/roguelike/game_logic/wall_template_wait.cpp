#include "roguelike/game_logic/wall_template_wait.h"

#include "app_client/pooled_scene_object_async_loader.h"
#include "app_client/scene_object_pool.h"
#include "base/format.h"
#include "fight_core/actors/actor.h"

namespace Wallkeep::DuruderuzOdov {

namespace SceneObjectPool = AppClient::SceneObjectPool;

WallTemplateWait::WallTemplateWait(Actor& wall)
    : _wall(&wall), _resName(wall.GetDefine().EntityTemplate) {
    if (!wall.GetTemplate()) {
        Finish(nullptr);
        return;
    }
    _wallEnd = wall.OnDestroy.Subscribe([this](Actor&) { Cancel(); });
    // The placeholder's loader reports no failure. The pool does, and calls that loader first.
    SceneObjectPool::RegisterAssetLoadedComplete(_resName, Bind<&WallTemplateWait::Finish>(this));
}

WallTemplateWait::~WallTemplateWait() {
    StopWaiting();
}

void WallTemplateWait::Cancel() {
    StopWaiting();
    _outcome.TrySetCanceled();
}

void WallTemplateWait::Finish(SceneObject* /*asset*/) {
    _wallEnd.Reset();
    SceneObject* placeholder = _wall ? _wall->GetTemplate() : nullptr;
    const auto* loader = placeholder
                             ? placeholder->GetComponent<AppClient::PooledSceneObjectAsyncLoader>()
                             : nullptr;
    if (loader && loader->GetPrefab()) {
        _outcome.TrySetResult(loader->GetPrefab());
    } else {
        _outcome.TrySetException(std::make_exception_ptr(InvalidDataException(
            Format("The city wall's template '{0}' could not be loaded.", _resName))));
    }
}

void WallTemplateWait::StopWaiting() {
    if (_wallEnd) {
        _wallEnd.Reset();
        SceneObjectPool::UnregisterAssetLoadedComplete(_resName,
                                                       Bind<&WallTemplateWait::Finish>(this));
    }
}

} // namespace Wallkeep::DuruderuzOdov
