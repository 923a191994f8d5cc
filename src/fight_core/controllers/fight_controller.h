#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "base/event.h"
#include "base/function_ref.h"
#include "common/containers/logic_dictionary.h"
#include "fight_core/fwd.h"
#include "platform/engine/object.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::inline Common2 {
class LogicRoutine;
}

namespace Wallkeep::AppCore {

/// The owner of one battle, as all fight code sees it through `FightCoreHelper`. Logic thread only,
/// except that the work batch's threads may call the const members.
///
/// Registries keep the order of addition. A destruction changes them at once, so code that may
/// destroy while it walks one walks a copy.
class ISingleFightController {
public:
    /// By id.
    using ActorTable = LogicDictionary<std::int64_t, Actor*>;
    using DartTable = LogicDictionary<std::int64_t, Dart*>;
    /// By union.
    using QuadTreeTable = LogicDictionary<int, std::shared_ptr<IQuadTree>>;
    using PlotInfoTable = LogicDictionary<int, std::shared_ptr<PlotInfoInQuadTree>>;
    /// Takes a target and its distance, less its radius. False ends the search.
    using TargetVisitor = FunctionRef<bool(Actor& target, float distance)>;

    // `Stop` drops the handlers of these four.
    Event<ISingleFightController&, Actor&> OnActorAdded;
    Event<ISingleFightController&, Actor&> OnActorRemoved;
    Event<ISingleFightController&, Dart&> OnDartAdded;
    Event<ISingleFightController&, Dart&> OnDartRemoved;

    /// With the hero that took the card; null for an event card.
    Event<ISingleFightController&, Actor*, const SkillCardLevelDefine&> OnNotifyApplySkillCard;

    Ref<FightRootObject> RootObject;
    /// Not owned. The application sets it.
    IGameLogic* GameLogic = nullptr;

    // Rectangles of the ground, whose y is the world's z. The game logic sets them.
    Rect HitBorder;
    Rect FightAreaBorder;
    Rect MaxFightAreaBorder;

    /// Kept for the application.
    std::int64_t RemainingTime = 0;

    virtual ~ISingleFightController() = default;

    virtual std::int64_t GetId() const = 0;
    /// The low half of the id, which seeds the fight's generator.
    virtual int GetSeedId() const = 0;
    /// Null when the map's name was unknown.
    virtual const Models::Map* GetMap() const = 0;

    /// Starts the frame loop.
    virtual void Start() = 0;
    /// Stops the frame loop, destroys the actors from the last added to the first, and forgets what
    /// the scene registered. Does nothing unless the battle has been started.
    virtual void Stop() = 0;
    /// `Stop` in steps of `countPerFrame` actors, for the caller to advance. The routine must not
    /// outlive the controller.
    virtual LogicRoutine StoptCoroutine(int countPerFrame) = 0;
    /// While either of the two is under way.
    virtual bool IsStopping() const = 0;

    virtual INavigation* GetNavigation() const = 0;
    /// Lays the grid of static actors over the navigation's own, which must have been generated.
    virtual void SetNavigation(std::shared_ptr<INavigation> navigation) = 0;
    virtual ISightManager* GetSightManager() const = 0;
    virtual void SetSightManager(std::shared_ptr<ISightManager> sightManager) = 0;
    virtual StaticActorManager& GetStaticActorManager() const = 0;

    virtual const QuadTreeTable& GetQuadTrees() const = 0;
    virtual const PlotInfoTable& GetPlotInfoInQuadTrees() const = 0;
    // Null for a union without a tree.
    virtual IQuadTree* GetQuadTree(int unionId) const = 0;
    virtual PlotInfoInQuadTree* GetPlotInfoInQuadTree(int unionId) const = 0;
    /// Also builds the tree's cell cache. A second tree for one union throws `ArgumentException`.
    virtual void SetQuadTree(int unionId, std::shared_ptr<IQuadTree> quadTree,
                             Vector2 worldStep) = 0;
    /// False when `visit` ended the walk by answering false.
    virtual bool ForeachQuadTrees(FunctionRef<bool(int unionId, IQuadTree&)> visit) const = 0;

    /// The actor is not born yet. An empty `ai` and null `baseCharacters` mean the define's. Null
    /// for an unknown define, and while the battle is stopping.
    virtual Actor* AddActor(std::string_view defineName, int unionId, Transform* parent = nullptr,
                            std::string_view ai = {},
                            std::shared_ptr<const CharactersData> baseCharacters = nullptr) = 0;
    virtual const ActorTable& GetActors() const = 0;
    virtual Actor* GetActorById(std::int64_t id) const = 0;
    /// Null, rather than empty, for a union to which nobody has tried to add an actor.
    virtual const ActorTable* GetActorsByUnion(int unionId) const = 0;
    /// False when `visit` ended the walk by answering false.
    virtual bool ForeachActorsByUnion(int unionId, FunctionRef<bool(Actor&)> visit) const = 0;

    // Each of these reads as null once its actor is destroyed.
    /// The actor whose walk rate is the speed at which the ground scrolls.
    virtual Actor* GetPlotActor() const = 0;
    virtual void SetPlotActor(Actor* actor) = 0;
    virtual Actor* GetCityWallActor() const = 0;
    virtual void SetCityWallActor(Actor* actor) = 0;

    /// Takes over `tracker`, also when it gives null for an unknown define. `skillDefine` may be
    /// null.
    virtual Dart* AddDart(std::string_view defineName, Actor& actor, const SkillDefine* skillDefine,
                          Vector3 startPos, TargetTracker* tracker, int order) = 0;
    virtual const DartTable& GetDarts() const = 0;

    virtual void NotifyApplySkillCard(Actor* actor, const SkillCardLevelDefine& levelDefine) = 0;

    // In the look-ups below `ignoreSight` has no effect, and `includeDied` only in the first. The
    // tests that `unionType` names must all hold, so `Same | NotSame` admits nobody.

    /// Whether the target's state, union and type suit `self`. False when either is null.
    virtual bool CheckTarget(const Actor* self, const Actor* target, UnionType unionType,
                             ActorType actorType, bool ignoreSight = false,
                             bool includeDied = false) const = 0;
    /// The same for any actor of a union, so the flag `Self` is not looked at.
    virtual bool CheckTarget(int unionId, const Actor* target, UnionType unionType,
                             ActorType actorType, bool ignoreSight = false,
                             bool includeDied = false) const = 0;

    /// Offers each suitable actor in range once, in the order of the unions' quadtrees, and tells
    /// whether it got to the end. `visit` must not move, add or destroy actors.
    ///
    /// `Self` alone offers the searcher, wherever it is. Several numbered unions find nobody.
    virtual bool LookFor(Actor& self, Vector3 pos, float range, UnionType unionType,
                         ActorType actorType, TargetVisitor visit, InRangeType inRangeType = {},
                         bool ignoreSight = false, bool includeDied = false) const = 0;

    /// The best target, or null: by the place of its type in `targetTypeOrders`, then by distance,
    /// then by id. A positive `maxCount` compares only that many, the first that are offered.
    virtual Actor* LookFor(Actor& self, Vector3 pos, float range, UnionType unionType,
                           ActorType actorType, InRangeType inRangeType = {},
                           bool ignoreSight = false, bool includeDied = false, int maxCount = 0,
                           std::span<const ActorType> targetTypeOrders = {},
                           const Actor* excludeTarget = nullptr) const = 0;
};

} // namespace Wallkeep::AppCore
