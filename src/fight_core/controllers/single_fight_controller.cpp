/*
 * Carries one battle from its claim on the process to its tear-down. The constructor claims, finds
 * the map and seeds; AddActor then files actors by id and by union, and their OnDestroy leads back
 * to Unregister. TearDown does the ending in one go and StoptCoroutine spreads it over frames,
 * both in the order LeaveFrameLoop, Release from the last actor to the first, ClearUp. The frame
 * loop, the looper and the delayed-destroy queue are shared with other battles, so these steps
 * first ask whether a successor has been published.
 */
#include "fight_core/controllers/single_fight_controller.h"

#include <mutex>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/finally.h"
#include "base/format.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/pools/object_pool.h"
#include "common/random/logic_random.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/static_actor_manager.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/frame/logic_looper.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/quad_tree/plot_info_in_quad_tree.h"
#include "models/maps/map_manager.h"

namespace Wallkeep::AppCore {
namespace {

/// Gives each actor a slightly different scale, so that overlapping ones are drawn in a stable
/// order. The simulation never reads it.
class ActorScaleOffsets {
public:
    // The z counter starts 32 steps ahead of y and keeps that lead. The first call gives y = 1 *
    // 0.2 / 1024 - 0.1, about -0.0998, and z = 33 * 0.2 / 1024 - 0.1, about -0.0936.
    Vector3 Next() {
        const float y = Advance(_actorSceneObjectYScale);
        const float z = Advance(_actorSceneObjectZScale);
        return {0.0f, y, z};
    }

private:
    static constexpr std::uint32_t Period = 1024;

    // Maps the counter's 0 to 1023 onto -0.1 up to just below 0.1, so 512 gives 0; after 1024
    // calls the values repeat.
    static float Advance(std::uint32_t& counter) {
        counter = (counter + 1) % Period;
        return static_cast<float>(counter) * 0.2f * (1.0f / Period) - 0.1f;
    }

    std::uint32_t _actorSceneObjectYScale = 0;
    std::uint32_t _actorSceneObjectZScale = 32;
};

/// The controller that lives, if one does.
struct LiveFight {
    // Makes the check for an owner and the claim one step, even for controllers made on different
    // threads.
    std::mutex Mutex;
    const SingleFightController* Owner = nullptr;
};

/// What a tear-down runs under: its entities find their own controller, whichever is published,
/// and as in a frame nothing that it returns is lent again.
class [[nodiscard]] TearDownScope {
public:
    explicit TearDownScope(ISingleFightController& controller)
        : _published(std::exchange(FightCoreHelper::Instance().FightController, &controller)) {}
    TearDownScope(const TearDownScope&) = delete;
    // Puts back what was published before, so scopes can nest. The members go after this body, so
    // the hold on reuse ends last.
    ~TearDownScope() { FightCoreHelper::Instance().FightController = _published; }

private:
    ISingleFightController* const _published;
    ObjectPool::ReuseHold _hold;
};

/// The map of that name, or none for the empty name. A name that the maps lack is a mistake of the
/// caller or of the content, said here rather than by the first read of the map.
std::shared_ptr<const Models::Map> FindMap(std::string_view mapName) {
    const Models::MapManager& maps = Models::MapManager::Instance();
    auto map = maps.GetMapByName(mapName);
    if (map || mapName.empty()) {
        return map;
    }
    const std::string& file = maps.GetFileName();
    std::vector<std::string_view> names;
    for (const std::string& name : maps.GetMaps().GetKeys()) {
        names.emplace_back(name);
    }
    const std::vector<std::string_view> near = NearestNames(mapName, names);
    throw InvalidDataException(Format("{0} has no map '{1}'{2}",
                                      file.empty() ? "The table of maps" : file, ShownName{mapName},
                                      near.empty() ? "." : OfferChoices(near, names)));
}

} // namespace

// The lease is a member and is taken before this body. A throw from here destroys that lease but
// doesn't run ~Claim, so the first owner stays recorded.
SingleFightController::Claim::Claim(const SingleFightController& owner) : _owner(owner) {
    LiveFight& live = ProcessWide<LiveFight>::Get();
    const std::lock_guard lock(live.Mutex);
    if (live.Owner) {
        throw InvalidOperationException(
            Format("A second SingleFightController was made while one lives. {0}", Rule));
    }
    live.Owner = &owner;
    LogicFrameManager::Instance().BindToThisThread();
}

SingleFightController::Claim::~Claim() {
    LiveFight& live = ProcessWide<LiveFight>::Get();
    const std::lock_guard lock(live.Mutex);
    if (live.Owner == &_owner) {
        live.Owner = nullptr;
    }
}

SingleFightController::SingleFightController(AppClient::IApp& app, std::string_view mapName,
                                             std::int64_t fightId)
    : _app(app),
      _id(fightId),
      _map(FindMap(mapName)),
      _staticActorManager(std::make_unique<StaticActorManager>()) {
    // The seed is the id cut to 32 bits, so the ids 5 and 4294967301 both seed with 5. A name that
    // FindMap refuses has thrown before this point, and the unwinding gives the claim back.
    LogicRandom::Init(GetSeedId());
    LogicUniqueId::Init();
}

SingleFightController::~SingleFightController() {
    // A battle that was filled but never started still has its unions. ClearUp empties them, so a
    // finished Stop isn't repeated here.
    if (_started || !_unionActors.IsEmpty()) {
        try {
            TearDown();
        } catch (...) {
            // An exception that left a destructor would end the process, so the failure is logged
            // instead.
            Logger::Instance().LogException(std::current_exception());
        }
    }
    // Whatever a failure has left behind must not call back.
    for (Actor* actor : _actors.GetValues()) {
        actor->OnDestroy -= Bind<&SingleFightController::Unregister>(this);
    }
    ForgetDarts();
    if (auto& published = FightCoreHelper::Instance().FightController; published == this) {
        published = nullptr;
    }
}

void SingleFightController::Start() {
    if (!std::exchange(_started, true)) {
        LogicFrameManager::Instance().StartUpdate(_app);
    }
}

// Leaves a battle that was never started to the destructor. It also does nothing once
// StoptCoroutine has left the frame loop, since that clears _started.
void SingleFightController::Stop() {
    if (_started) {
        TearDown();
    }
}

/// Every actor goes and everything is cleared, though a listener throws: the first failure comes
/// out at the end.
void SingleFightController::TearDown() {
    // AddActor refuses while this is set, so a handler that runs during the tear-down can't add an
    // actor after the list of actors has been taken.
    _stopping = true;
    const ScopeExit stopped([this] { _stopping = false; });
    FirstFailure failure;
    failure.Run([this] { LeaveFrameLoop(); });
    for (const Handle<Actor> actor : GetActorsLastFirst()) {
        failure.Run([&] { Release(actor); });
    }
    failure.Run([this] { ClearUp(); });
    failure.Rethrow();
}

// Spreads the tear-down over logic frames. With 5 actors and a countPerFrame of 2 it pauses after
// the second and the fourth, then releases the fifth and clears up. An actor that went along with
// an earlier one doesn't count. If a handler throws, ClearUp isn't reached, and the destructor
// still finds the unions and does the rest.
LogicRoutine SingleFightController::StoptCoroutine(int countPerFrame) {
    if (!_started) {
        co_return;
    }
    _stopping = true;
    const ScopeExit stopped([this] { _stopping = false; });
    LeaveFrameLoop();
    int count = 0;
    for (const Handle<Actor> actor : GetActorsLastFirst()) {
        if (Release(actor) && ++count >= countPerFrame) {
            count = 0;
            co_yield NextLogicFrame{};
        }
    }
    ClearUp();
}

/// The frame loop, its looper and its queue then serve the battle that has taken this one's place.
bool SingleFightController::IsSuperseded() const {
    // With nothing published the answer is no, and this battle still stops the shared loop itself.
    const ISingleFightController* published = FightCoreHelper::Instance().FightController;
    return published && published != this;
}

void SingleFightController::LeaveFrameLoop() {
    if (!std::exchange(_started, false)) {
        return;
    }
    // Has to be asked before the scope opens: inside it this controller is the published one, and
    // the answer would be no.
    if (!IsSuperseded()) {
        const TearDownScope scope(*this);
        LogicFrameManager::Instance().StopUpdate();
        return;
    }
    // Stopping the loop would drop what the successor has posted. Its `Start` lifts the pause.
    const auto* successor =
        dynamic_cast<const SingleFightController*>(&FightCoreHelper::GetFightController());
    // A successor that already runs needs its frames, so the loop is left going.
    if (successor && !successor->_started) {
        LogicFrameManager::Instance().Pause = true;
    }
    DestroyLeavingActors();
}

// Works off this battle's own leaving actors and leaves the shared queue alone. Each handle is
// popped before its actor is destroyed, so actors noted meanwhile are still reached; those already
// gone are skipped.
void SingleFightController::DestroyLeavingActors() {
    const TearDownScope scope(*this);
    while (!_leavingActors.empty()) {
        Actor* actor = _leavingActors.front().Get();
        _leavingActors.pop_front();
        if (actor) {
            actor->Destroy();
        }
    }
}

// Returns a copy, because releasing an actor changes _actors, and handles, because one actor's end
// can take others with it.
std::vector<Handle<Actor>> SingleFightController::GetActorsLastFirst() const {
    std::vector<Handle<Actor>> actors;
    for (Actor* actor : _actors.GetValues().Reversed()) {
        actors.emplace_back(actor);
    }
    return actors;
}

/// False for an actor that has gone with an earlier one.
bool SingleFightController::Release(Handle<Actor> life) {
    Actor* actor = life.Get();
    if (!actor || !_actors.ContainsKey(actor->GetId())) {
        return false;
    }
    // Covers just this actor, so when StoptCoroutine pauses between releases the published
    // controller is back in place.
    const TearDownScope scope(*this);
    // Unregistering first lets the removal handlers see an actor that isn't destroyed yet, and
    // takes this controller off OnDestroy. The actor is destroyed even if a handler throws.
    TryFinally([&] { Unregister(*actor); }, [&] { actor->Destroy(); });
    return true;
}

void SingleFightController::ClearUp() {
    // What the actors queued and posted as they went must not reach the next battle.
    DestroyLeavingActors();
    if (!IsSuperseded()) {
        const TearDownScope scope(*this);
        Actor::ApplyAllDelayDestroy();
        LogicLooper::Instance().Clear();
    }
    ForgetDarts();
    _unionActors.Clear();
    _quadTrees.Clear();
    _plotInfoInQuadTrees.Clear();
    _staticActorManager->Clear();
    // The listeners go after the actors, so that they can still hear of the removals.
    OnActorAdded.Clear();
    OnActorRemoved.Clear();
    OnDartAdded.Clear();
    OnDartRemoved.Clear();
    RootObject = nullptr;
    _navigation.reset();
    _sightManager.reset();
}

void SingleFightController::SetNavigation(std::shared_ptr<INavigation> navigation) {
    if (navigation == _navigation) {
        return;
    }
    _navigation = std::move(navigation);
    if (_navigation) {
        const IPlotInfoManager& grid = _navigation->GetPlotInfoManager();
        // The static actors take their bounds and step from the navigation's grid. Setting the
        // same navigation again returns earlier and doesn't set them up anew; setting null leaves
        // them as they were.
        _staticActorManager->Init(grid.GetMin(), grid.GetMax(), grid.GetStep());
    }
}

void SingleFightController::SetSightManager(std::shared_ptr<ISightManager> sightManager) {
    _sightManager = std::move(sightManager);
}

IQuadTree* SingleFightController::GetQuadTree(int unionId) const {
    const auto* tree = _quadTrees.TryGetValue(unionId);
    return tree ? tree->get() : nullptr;
}

PlotInfoInQuadTree* SingleFightController::GetPlotInfoInQuadTree(int unionId) const {
    const auto* cache = _plotInfoInQuadTrees.TryGetValue(unionId);
    return cache ? cache->get() : nullptr;
}

void SingleFightController::SetQuadTree(int unionId, std::shared_ptr<IQuadTree> quadTree,
                                        Vector2 worldStep) {
    const QuadRect world = Require(quadTree, "The union's quadtree").GetWorldRect();
    auto cache = std::make_shared<PlotInfoInQuadTree>();
    // Init needs the tree before it is moved into the table below. The cache spans the tree's
    // whole world rectangle, and LookFor searches through these caches, so a union needs both
    // entries.
    cache->Init(quadTree, {world.MinX, world.MinY}, {world.MaxX, world.MaxY}, worldStep);
    _quadTrees.Add(unionId, std::move(quadTree));
    _plotInfoInQuadTrees.Add(unionId, std::move(cache));
}

// False means that the visitor stopped the walk; with no trees the result is true.
bool SingleFightController::ForeachQuadTrees(FunctionRef<bool(int, IQuadTree&)> visit) const {
    for (const auto& [unionId, tree] : _quadTrees) {
        if (!visit(unionId, *tree)) {
            return false;
        }
    }
    return true;
}

Actor* SingleFightController::AddActor(std::string_view defineName, int unionId, Transform* parent,
                                       std::string_view ai,
                                       std::shared_ptr<const CharactersData> baseCharacters) {
    if (_stopping) {
        Logger::Instance().LogError("Can not add actor when fight is stopping!");
        return nullptr;
    }
    // Also when the creation fails: the run tells an empty union from one that never was.
    _unionActors.GetOrAdd(unionId);
    Actor* actor = Actor::Create(defineName, parent, unionId, ai, std::move(baseCharacters));
    if (!actor) {
        return nullptr;
    }
    // Taken after the creation has succeeded, so a failed one uses up no offset, and applied
    // before Register, so OnActorAdded handlers see the final scale.
    const Vector3 scaleOffset = ProcessWide<ActorScaleOffsets>::Get().Next();
    if (Transform* root = actor->GetTransform()) {
        root->SetLocalScale(root->GetLocalScale() + scaleOffset);
    }
    Register(*actor);
    return actor;
}

// The tables and the subscription come before the event, so a handler can look the actor up or
// even destroy it and Unregister still runs.
void SingleFightController::Register(Actor& actor) {
    _actors.Add(actor.GetId(), &actor);
    _unionActors.GetOrAdd(actor.GetUnion()).Add(actor.GetId(), &actor);
    actor.OnDestroy += Bind<&SingleFightController::Unregister>(this);
    OnActorAdded(*this, actor);
}

void SingleFightController::Unregister(Actor& actor) {
    // The handlers still find the actor in its union.
    const ScopeExit leaveUnion([&, id = actor.GetId()] {
        if (ActorTable* fellows = _unionActors.TryGetValue(actor.GetUnion())) {
            fellows->Remove(id);
        }
    });
    // Just the call that takes the actor out of _actors announces the removal; a repeated call
    // finds nothing and stays silent.
    if (_actors.Remove(actor.GetId())) {
        actor.OnDestroy -= Bind<&SingleFightController::Unregister>(this);
        if (actor.IsDelayDestroying()) {
            NoteLeaving(actor);
        }
        OnActorRemoved(*this, actor);
    }
}

// Drops dead handles from the front so that the queue doesn't keep growing in a long battle. Dead
// ones behind a living actor wait: gone, gone, alive, gone becomes alive, gone, new.
void SingleFightController::NoteLeaving(Actor& actor) {
    while (!_leavingActors.empty() && !_leavingActors.front()) {
        _leavingActors.pop_front();
    }
    _leavingActors.emplace_back(&actor);
}

const SingleFightController::ActorTable* SingleFightController::GetActorsByUnion(
    int unionId) const {
    return _unionActors.TryGetValue(unionId);
}

// A union that was never added counts as fully visited and gives true.
bool SingleFightController::ForeachActorsByUnion(int unionId,
                                                 FunctionRef<bool(Actor&)> visit) const {
    if (const ActorTable* actors = GetActorsByUnion(unionId)) {
        for (Actor* actor : actors->GetValues()) {
            if (!visit(*actor)) {
                return false;
            }
        }
    }
    return true;
}

void SingleFightController::NotifyApplySkillCard(Actor* actor,
                                                 const SkillCardLevelDefine& levelDefine) {
    OnNotifyApplySkillCard(*this, actor, levelDefine);
}

void SingleFightController::WatchedActor::Set(Actor* actor) {
    if (actor == _actor) {
        return;
    }
    _watch.Reset();
    // An actor whose destruction is already announced would not reach the watch below, so it is
    // treated as null rather than kept as a stale pointer.
    _actor = actor && !actor->IsDestructionAnnounced() ? actor : nullptr;
    if (_actor) {
        // The handler captures this, so a WatchedActor must stay at its address while it watches.
        _watch = _actor->OnDestroy.Subscribe([this](Actor&) { Set(nullptr); });
    }
}

} // namespace Wallkeep::AppCore
