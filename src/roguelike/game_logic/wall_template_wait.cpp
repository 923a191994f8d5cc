/*
 * Turns the pool's load callback into a task that yields the wall's loaded template. The
 * constructor either fails the task at once or registers for the load; from then on, whichever
 * comes first, the load's end or the wall's, decides the outcome. `_wallEnd` also serves as the
 * mark that a registration is pending: it is set just before registering and reset by each way of
 * ending.
 */
#include "roguelike/game_logic/wall_template_wait.h"

#include "app_client/pooled_scene_object_async_loader.h"
#include "app_client/resource_loader.h"
#include "app_client/scene_object_pool.h"
#include "base/format.h"
#include "base/text.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/controllers/fight_core_helper.h"

namespace Wallkeep::DuruderuzOdov {

namespace SceneObjectPool = AppClient::SceneObjectPool;

WallTemplateWait::WallTemplateWait(Actor& wall)
    : _wall(&wall), _resName(wall.GetDefine().EntityTemplate) {
    // Without a template object there is no load to wait for. `Finish` then finds no placeholder
    // and fails the task, and nothing is registered.
    if (!wall.GetTemplate()) {
        Finish(nullptr);
        return;
    }
    // Set before registering: should the pool call back at once, `Finish` resets it, and no stale
    // mark is left behind.
    _wallEnd = wall.OnDestroy.Subscribe([this](Actor&) { Cancel(); });
    // The placeholder's loader reports no failure. The pool does, and calls that loader first.
    SceneObjectPool::RegisterAssetLoadedComplete(_resName, Bind<&WallTemplateWait::Finish>(this));
}

WallTemplateWait::~WallTemplateWait() {
    // The pool's callback is bound to `this`, so it must not stay registered past this point.
    StopWaiting();
}

void WallTemplateWait::Cancel() {
    // Unregisters first, so that a load ending later no longer reaches `Finish`.
    StopWaiting();
    _outcome.TrySetCanceled();
}

void WallTemplateWait::Finish(SceneObject* /*asset*/) {
    // Resets the mark without unregistering, as this call uses up the registration. A later
    // `Cancel` or destructor then has nothing to undo.
    _wallEnd.Reset();
    SceneObject* placeholder = _wall ? _wall->GetTemplate() : nullptr;
    const auto* loader = placeholder
                             ? placeholder->GetComponent<AppClient::PooledSceneObjectAsyncLoader>()
                             : nullptr;
    // The callback's argument is ignored; what counts is the prefab held by the placeholder's
    // loader. A failed load therefore shows as a missing prefab.
    if (loader && loader->GetPrefab()) {
        _outcome.TrySetResult(loader->GetPrefab());
    } else {
        _outcome.TrySetException(std::make_exception_ptr(InvalidDataException(DescribeFailure())));
    }
}

/// Names the field of the wall's define to mend: the switch that kept the simulator from making
/// the template, or else the template's name.
std::string WallTemplateWait::DescribeFailure() const {
    // The handle may no longer lead to an actor. The define's name then reads "?", while
    // `_resName`, copied at construction, still names the template.
    const AppCore::ActorDefine* define = _wall ? &_wall->GetDefine() : nullptr;
    const ShownName defineName{define ? std::string_view(define->Name) : std::string_view("?")};
    if (define && !define->EntityTemplate.empty() && !define->CreateTemplateInSimulator &&
        AppCore::FightCoreHelper::Instance().IsSimulator) {
        return Format(
            "ClientActorDefines.json: {0}.CreateTemplateInSimulator: the simulator makes "
            "no template '{1}' for the city wall unless this is true, and the run needs "
            "the template's born points.",
            defineName, ShownName{_resName});
    }
    // With no loader, or none that can list its templates, the message ends in a period instead of
    // a suggestion.
    const AppClient::IResourceLoader* const loader = AppClient::ResourceLoader::Find();
    const auto templates = loader ? loader->GetTemplatePaths() : std::nullopt;
    return Format(
        "ClientActorDefines.json: {0}.EntityTemplate: The city wall's template '{1}' "
        "could not be loaded{2}",
        defineName, ShownName{_resName},
        templates ? OfferNearestPath(_resName, *templates) : std::string("."));
}

void WallTemplateWait::StopWaiting() {
    if (_wallEnd) {
        _wallEnd.Reset();
        SceneObjectPool::UnregisterAssetLoadedComplete(_resName,
                                                       Bind<&WallTemplateWait::Finish>(this));
    }
}

} // namespace Wallkeep::DuruderuzOdov
