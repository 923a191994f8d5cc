/*
 * Lays out a row of ground pieces for an actor and scrolls it endlessly. `InitAsync` and
 * `RunAsync` wait for the actor's loaded model; then `Init` places the mounts and starts loading
 * their pieces, and `Run` hooks the row into the logic frames. Each logic frame sets the
 * destinations and may send the front piece to the back, while `DoUpdate` scrolls the plots in
 * engine time. `TearDown` undoes all this before the body serves another actor.
 */
#include "presentation/ground/plot_actor_body.h"

#include <algorithm>
#include <utility>

#include "app_client/pooled_scene_object_async_loader.h"
#include "app_client/scene_object_extensions.h"
#include "app_client/scene_object_pool.h"
#include "common/timers/logic_time.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "platform/engine/frame_loop.h"
#include "presentation/ground/scroll_plot.h"
#include "presentation/scene/fight_scene.h"

namespace Wallkeep::Presentation {

namespace {

namespace SceneObjectPool = AppClient::SceneObjectPool;
using AppCore::LogicFrameManager;

/// Freeing the placeholder drops the handler, and with it whoever waits.
Task<PlotActorBody*> WaitForBody(const Actor& actor) {
    using Loader = AppClient::PooledSceneObjectAsyncLoader;
    const TaskCompletionSource<PlotActorBody*> body;
    const SceneObject* const placeholder = actor.GetTemplate();
    if (Loader* const loader = placeholder ? placeholder->GetComponent<Loader>() : nullptr) {
        loader->OnCompleted += [body, life = Handle<const Actor>(&actor)](Loader& done) {
            // For an actor that is gone or going, the task stays open, so that `InitAsync` does
            // not go on to use its reference.
            if (life && !life->IsDestructionAnnounced()) {
                body.TrySetResult(done.GetPrefab()->GetComponent<PlotActorBody>());
            }
        };
    } else {
        // Without a loader no completion would ever come, so the waiter gets null at once.
        body.TrySetResult(nullptr);
    }
    return body.GetTask();
}

} // namespace

Task<> PlotActorBody::InitAsync(Actor& plotActor) {
    PlotActorBody* const body = co_await WaitForBody(plotActor);
    if (Transform* const root = plotActor.GetTransform()) {
        root->SetLocalScale(Vector3::One);
    }
    if (body) {
        body->Init(plotActor);
    }
}

Task<PlotActorBody*> PlotActorBody::RunAsync(Actor& plotActor, float minZ) {
    PlotActorBody* const body = co_await WaitForBody(plotActor);
    if (body) {
        body->Run(minZ);
    }
    co_return body;
}

void PlotActorBody::Init(Actor& actor) {
    // A body that still serves an actor gives back its old row first.
    if (_actor) {
        TearDown();
    }
    _actor = &actor;
    _onActorDestroy = actor.OnDestroy.Subscribe([this](Actor&) { TearDown(); });

    const ActorDefine& define = actor.GetDefine();
    _plotZLength = define.PlotZLength;
    for (int i = 0; i < define.PlotsCount; ++i) {
        // Needs `_plotZLength` set already. An initial Z of -10 and a length of 20 put three
        // mounts at -10, 10 and 30.
        const float z = i == 0 ? define.PlotInitialZ : GetPlaceBehind(*_plots.back(), 1).Z;
        AddMount({0.0f, define.PlotYOffset, z});
    }
    LoadPieces(define.PlotTemplate).Forget();
}

void PlotActorBody::AddMount(Vector3 position) {
    SceneObject& mount = Require(
        SceneObjectPool::Allocate("PlotMount", &GetTransform(), false, true), "The ground's mount");
    // A mount from the pool may still carry the component from earlier use, so its lerp and
    // position are set anew.
    auto& plot = AppClient::GetOrAddComponent<ScrollPlot>(mount);
    plot.SetMovingLerp(AppCore::MovingLerpFactory::Create());
    plot.ResetPosition(position);
    _plots.emplace_back(&plot);
}

Task<> PlotActorBody::LoadPieces(std::string assetName) {
    // The row may be recycled or torn down during any of the waits.
    const Ref<PlotActorBody> self = this;
    const std::uint64_t generation = _generation;
    // A copy, because `LogicFrameUpdate` rotates the member during the waits; walking that could
    // fill one mount twice and miss another.
    const std::vector<Ref<ScrollPlot>> plots = _plots;
    for (const Ref<ScrollPlot>& plot : plots) {
        const Task<SceneObject*> load = FightScene::Instance().AllocateSceneObjectAsync(assetName);
        SceneObject* const piece = co_await load;
        // `self` is tested first, since reading `_generation` needs a living body. A piece that
        // comes too late goes back to the pool.
        if (!self || _generation != generation) {
            if (piece) {
                SceneObjectPool::Free(piece);
            }
            co_return;
        }
        if (piece) {
            piece->GetTransform().SetParent(&plot->GetTransform());
            piece->GetTransform().ResetLocal();
        }
    }
}

void PlotActorBody::Run(float minZ) {
    _minZ = minZ;
    // A repeated call just changes the limit, so the handler is not added twice.
    if (!std::exchange(_isScrolling, true)) {
        LogicFrameManager::Instance().OnAfterUpdate.Add(
            Bind<&PlotActorBody::LogicFrameUpdate>(this));
    }
}

Transform* PlotActorBody::GetCurrentPlot() {
    return _plots.size() >= 2 ? &_plots[1]->GetTransform() : nullptr;
}

Vector3 PlotActorBody::GetPlaceBehind(const ScrollPlot& plot, std::size_t pieces) const {
    // Measured from the destination, not from the place shown, so smoothing does not alter the
    // spacing.
    return plot.GetDstPosition() + Vector3(0.0f, 0.0f, _plotZLength * static_cast<float>(pieces));
}

void PlotActorBody::LogicFrameUpdate(LogicFrameManager&) {
    if (_plots.empty()) {
        return;
    }
    const float speed = _actor->GetCharacters().GetWalkRate();
    ScrollPlot& front = *_plots.front();
    front.UpdateLogicPosition(speed * LogicTime::IntervalSeconds, speed);
    for (std::size_t i = 1; i < _plots.size(); ++i) {
        // Placed from the front piece rather than moved by itself, so gaps cannot build up: with a
        // length of 20, the others lie 20 and 40 behind it.
        _plots[i]->UpdateLogicPosition(GetPlaceBehind(front, i), speed);
    }

    if (_plots.size() >= 2 && front.GetTransform().GetPosition().Z < _minZ) {
        // Comes before the rotation, while `back` is still the last piece. A row A, B, C then
        // becomes B, C, A, with A one length behind C.
        front.ResetPosition(GetPlaceBehind(*_plots.back(), 1));
        std::rotate(_plots.begin(), _plots.begin() + 1, _plots.end());
    }
}

void PlotActorBody::DoUpdate() {
    if (_plots.size() >= 2) {
        for (const Ref<ScrollPlot>& plot : _plots) {
            plot->Scroll(Engine::GetDeltaTime());
        }
    }
}

void PlotActorBody::TearDown() {
    // Makes a `LoadPieces` that is still waiting give up when it resumes.
    ++_generation;
    _actor = nullptr;
    _onActorDestroy.Reset();
    if (std::exchange(_isScrolling, false)) {
        LogicFrameManager::Instance().OnAfterUpdate.Remove(
            Bind<&PlotActorBody::LogicFrameUpdate>(this));
    }
    for (const Ref<ScrollPlot>& plot : std::exchange(_plots, {})) {
        if (plot) {
            // The pieces are freed before their mount, which would otherwise take them along into
            // the pool and its next use.
            for (const Transform* const child : plot->GetTransform().GetChildren()) {
                SceneObjectPool::Free(&child->GetSceneObject());
            }
            SceneObjectPool::Free(&plot->GetSceneObject());
        }
    }
}

} // namespace Wallkeep::Presentation
