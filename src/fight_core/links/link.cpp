/*
 * Ties a drawn line to its owner, its tracked points and an optional time limit. The drawing
 * itself is left to a component on the scene object, which reads the points back from the link.
 * Destruction runs against that dependency: first the component, then the trackers, then the
 * owner's list.
 */
#include "fight_core/links/link.h"

#include <algorithm>
#include <utility>

#include "app_client/scene_object_extensions.h"
#include "common/defines/define_manager.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/links/link_update.h"

namespace Wallkeep::AppCore {

Link* Link::Create(std::string_view defineName, Transform* parent, Actor& actor, bool includedSelf,
                   std::span<TargetTracker* const> trackers) {
    return DefineManager::Instance().CreateEntity<Link, LinkDefine>(defineName, parent, actor,
                                                                    includedSelf, trackers);
}

void Link::DoInit(const LinkDefine& define, Transform* parent, Actor& actor, bool includedSelf,
                  std::span<TargetTracker* const> trackers) {
    GameEntity::DoInit(define, parent, true);
    _actor = &actor;
    _includedSelf = includedSelf;
    _trackers.assign(trackers.begin(), trackers.end());
    if (SceneObject* root = GetSceneObject()) {
        _update = &AppClient::GetOrAddComponent<LinkUpdate>(*root);
        // The component reads the trackers and the self flag from the link, so both are set before
        // this.
        _update->Init(*this);
    }
    if (define.Duration > 0.0f) {
        _durationTimer =
            StartLogicTimer("Link.DurationTimer", IntervalOfPositiveSeconds(define.Duration),
                            Bind<&Link::Destroy>(this));
    }
}

void Link::DoDestroy() {
    _durationTimer.Reset();
    if (const auto update = std::exchange(_update, nullptr)) {
        update->Destroy();
    }
    // The link owns its trackers and ends them here, once nothing draws from them any more.
    for (TargetTracker* tracker : _trackers) {
        tracker->Destroy();
    }
    _trackers.clear();
    GetActor().RemoveLink(*this);
    _actor = nullptr;
    GameEntity::DoDestroy();
}

void Link::SetWidth(float width) {
    // A link without a scene object has no component, and its width is ignored.
    if (_update) {
        _update->SetWidth(width);
    }
}

} // namespace Wallkeep::AppCore
