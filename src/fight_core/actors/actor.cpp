/*
 * Assembles a fight actor, keeps its derived state up to date while it lives, and takes it apart
 * in a fixed order. Node moves refresh the bounds and the quadtree cell, while attribute changes
 * refresh the radius and the cached walk rates. Range checks, fire points and the root's scale all
 * build on that radius. Both event paths depend on set-up order: the actor must be filed before
 * its cell can change, and its attributes must exist before it subscribes to them.
 */
#include "fight_core/actors/actor.h"

#include <cmath>
#include <utility>

#include "app_client/auto_free_resource.h"
#include "app_client/scene_object_extensions.h"
#include "app_client/scene_object_pool.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor_animation.h"
#include "fight_core/actors/actor_filters.h"
#include "fight_core/actors/actor_look_at.h"
#include "fight_core/actors/actor_moving.h"
#include "fight_core/actors/buff_registry.h"
#include "fight_core/actors/static_actor_manager.h"
#include "fight_core/ai/ai.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/quad_tree/plot_info_in_quad_tree.h"
#include "fight_core/quad_tree/quad_tree.h"
#include "fight_core/sight/sight_item_controller.h"
#include "fight_core/zones/zone.h"

namespace Wallkeep::AppCore {

namespace {

/// The part is dropped afterwards, because its own tear-down may still ask the actor for it.
template <class Pointer>
void DestroyAndDrop(Pointer& part) {
    if (part) {
        part->Destroy();
    }
    part = nullptr;
}

INavigation& GetNavigation(const ISingleFightController& fight) {
    return Require(fight.GetNavigation(), "The fight's navigation");
}

Point2 GetPlotCellIndex(const ISingleFightController& fight, Vector3 position) {
    return GetNavigation(fight).GetPlotInfoManager().GetCellIndex(position);
}

PlotInfoInQuadTree& GetPlotCache(const ISingleFightController& fight, int unionId) {
    return Require(fight.GetPlotInfoInQuadTree(unionId), "The quadtree of the actor's union");
}

} // namespace

Actor* Actor::Create(std::string_view defineName, Transform* parent, int unionId,
                     std::string_view ai, std::shared_ptr<const CharactersData> baseCharacters) {
    return DefineManager::Instance().CreateEntity<Actor, ActorDefine>(
        defineName, parent, unionId, ai, std::move(baseCharacters));
}

Actor::Actor()
    : _buffs(std::make_unique<BuffRegistry>()), _filters(std::make_unique<ActorFilters>()) {
    // Bound from construction, so the node can report moves before the actor is filed;
    // NodePositionChanged checks IsFiled for that reason. Dispose unbinds it, not DoDestroy.
    _node.SetOwnerPositionHandler(Bind<&Actor::NodePositionChanged>(this));
}

Actor::~Actor() = default;

void Actor::Dispose() {
    _node.SetOwnerPositionHandler(nullptr);
    GameEntity::Dispose();
}

void Actor::DoInit(const ActorDefine& define, Transform* parent, int unionId, std::string_view ai,
                   std::shared_ptr<const CharactersData> baseCharacters) {
    // A fight that cannot file the actor must fail before the actor has joined anything.
    GetNavigation(GetFightController());
    // Both results are dropped, as only the checks inside matter. EnterQuadTree needs the same two
    // objects near the end, when timers and subscriptions already exist.
    GetPlotCache(GetFightController(), unionId);

    GameEntity::DoInit(define, parent, true);
    _life = {};
    _life.Union = unionId;
    _life.IsFollowPlot = define.IsFollowPlot;
    _notes = {};
    _view.FirePoint2DGetter = nullptr;
    _plotFollowing = {};
    _parts = {};
    _parts.WalkTarget = MovableTargetTracker::Create(nullptr, TargetTrackerPositionMode::Node);
    _node.Init();

    if (!define.ECSActorPath.empty() && !GetSceneObject()) {
        SetSceneObject(AppClient::SceneObjectPool::Allocate(define.Name, parent, false, true));
    }
    PlaceRootObject();

    _parts.Attributes =
        Characters::Create(baseCharacters ? std::move(baseCharacters) : define.BaseCharacters);
    // The attribute is a bonus on the defined radius: 0.5 with a bonus of 0.2 gives 0.5 * 1.2 =
    // 0.6. It is forced so that the root is scaled and the event raised even if the reset radius
    // happens to be equal. The bounds below need the result.
    SetRadius(define.Radius * (_parts.Attributes->GetActorRadius() + 1.0f), true);
    *_bounds = {_node.GetPosition(), _life.Radius};
    // EnterQuadTree inserts this entity and LeaveSpatialTables removes it, so it has to exist from
    // before the one until after the other.
    _parts.Filing = QuadEntity::Create(*this);
    _parts.Surroundings = Zone::Create(*this);

    ReplaceNormalSkill(define.NormalSkill);
    AddSpecialSkills(define.SpecialSkills);
    CreateViewComponents();
    CreateTimers();

    if (!define.DisableUpdate) {
        LogicFrameManager::Instance().OnUpdate.Add(Bind<&Actor::LogicFrameUpdate>(this));
    }
    _parts.Attributes->OnCharacterChanged += Bind<&Actor::CharacterChanged>(this);
    _parts.Attributes->OnDirtied += Bind<&Actor::AttributesDirtied>(this);
    // The set was filled before the actor subscribed, so the flag is raised by hand.
    _life.HasDirtyAttributes = true;
    CopyWalkRates(*_parts.Attributes);

    // The caller's choice wins over the definition's. With both empty the actor has no brain, and
    // DestroyAndDrop later skips the null.
    if (const std::string_view brain = ai.empty() ? define.AI : ai; !brain.empty()) {
        _parts.Brain = AI::Create(brain, GetTransform(), *this);
    }
    EnterQuadTree();
    if (SceneObject* const view = GetTemplate()) {
        view->GetTransform().SetLocalScale(Vector3::One);
    }
    StartFollowingPlot();
    CreateWalker();
}

// Buffs fire skills as they go, so the order below is part of a fight's outcome.
void Actor::DoDestroy() {
    // Set before anything is taken down: if a step below leads back to ApplyAdditionalEffectData,
    // it returns at once and the records dropped next stay empty.
    _life.HasEnded = true;
    AdditionalBloodEffectData.reset();
    AdditionalAttackForceEffectData.reset();
    AdditionalBaseDefenseEffectData.reset();
    _filters->Clear();

    ClearChildParts();
    DetachDart();
    // Needs the filing entity, which is therefore destroyed only much later.
    LeaveSpatialTables();
    _view.FirePoint2DGetter = nullptr;
    _notes.UserData.reset();
    DestroyAndDrop(_parts.Brain);

    // Must test the same flag as DoInit, so that the update is removed exactly when it was added.
    if (!GetDefine().DisableUpdate) {
        LogicFrameManager::Instance().OnUpdate.Remove(Bind<&Actor::LogicFrameUpdate>(this));
    }
    // The attributes themselves live on until the buffs and skills are gone, but from here their
    // changes no longer reach the actor. Its radius and walk rates stay as they are while buffs
    // are cleared.
    _parts.Attributes->OnCharacterChanged -= Bind<&Actor::CharacterChanged>(this);
    _parts.Attributes->OnDirtied -= Bind<&Actor::AttributesDirtied>(this);
    DestroyAndDrop(_parts.WalkTarget);
    DestroyViewComponents();
    _bornTimer.Reset();
    _easyTimer.Reset();
    _diedTimer.Reset();

    ClearHalos();
    ClearLinks();
    ClearBuffs();
    ClearRings();
    _darts.Clear();
    DestroySkills();
    DestroyAndDrop(_parts.Surroundings);
    DestroyAndDrop(_parts.Sight);

    _jackupController.Stop();
    _fallbackController.Stop();
    _pullController.Stop();
    DestroyAndDrop(_parts.Filing);
    DestroyAndDrop(_parts.Attributes);
    DestroyWalker();

    // Searches the scene object's children, so it runs ahead of the base class's tear-down.
    FreeAutoFreeResources();
    GameEntity::DoDestroy();
}

void Actor::PlaceRootObject() {
    if (Transform* const root = GetTransform()) {
        root->SetPosition(_node.GetPosition());
        root->SetForward(_node.GetDirection());
    }
}

void Actor::ShowRootObject(bool visible) {
    if (SceneObject* const root = GetSceneObject()) {
        root->SetActive(visible);
    }
}

void Actor::ShowTemplate(bool visible) {
    if (SceneObject* const view = GetTemplate()) {
        view->SetActive(visible);
    }
}

void Actor::CreateViewComponents() {
    SceneObject* const root = GetSceneObject();
    // These parts exist only for an actor with a scene object, no ECS path and no simulator
    // running. Elsewhere the pointers may be null, and users must check them.
    if (!root || !GetDefine().ECSActorPath.empty() || FightCoreHelper::Instance().IsSimulator) {
        return;
    }
    _view.Moving = &AppClient::GetOrAddComponent<ActorMoving>(*root);
    _view.Moving->Init(*this);
    _view.LookAt = &AppClient::GetOrAddComponent<Actor3DLookAt>(*root);
    _view.LookAt->Init(*this);
}

void Actor::SetAnimation(ActorAnimation* animation) {
    // Handed in from outside, unlike the other view parts, yet DestroyViewComponents destroys
    // whichever one is set at that time.
    _view.Animation = animation;
}

void Actor::DestroyViewComponents() {
    DestroyAndDrop(_view.LookAt);
    DestroyAndDrop(_view.Animation);
    DestroyAndDrop(_view.Moving);
}

void Actor::FreeAutoFreeResources() {
    if (const SceneObject* const root = GetSceneObject()) {
        for (auto* resource : root->GetComponentsInChildren<AppClient::AutoFreeResource>(true)) {
            resource->Free(false);
        }
    }
}

void Actor::EnterQuadTree() {
    const ISingleFightController& fight = GetFightController();
    // The cell is remembered because a later CellChange must name the one the entity was filed
    // under.
    _life.PlotCellIndex = GetPlotCellIndex(fight, _node.GetPosition());
    GetPlotCache(fight, _life.Union).InsertEntity(_life.PlotCellIndex, *_parts.Filing);
    // Raised last: a move reported earlier updates the bounds and leaves the tree alone.
    _life.IsFiled = true;
}

void Actor::LeaveSpatialTables() {
    // Cleared first, and even when there is no fight, so that later node moves no longer touch the
    // tree or the filing entity.
    _life.IsFiled = false;
    // Read directly and tested for null, since an actor may be torn down when the fight is already
    // gone.
    const ISingleFightController* const fight = FightCoreHelper::Instance().FightController;
    if (!fight) {
        return;
    }
    if (GetDefine().IsStatic) {
        fight->GetStaticActorManager().RemoveActor(GetDefine().Name, _node.GetPosition());
    }
    if (IQuadTree* const tree = fight->GetQuadTree(_life.Union)) {
        tree->RemoveEntity(*_parts.Filing);
    }
}

void Actor::NodePositionChanged(Node&, Vector3, Vector3, float) {
    *_bounds = {_node.GetPosition(), _life.Radius};
    if (!_life.IsFiled) {
        return;
    }
    const ISingleFightController& fight = GetFightController();
    const Point2 cell = GetPlotCellIndex(fight, _node.GetPosition());
    // Only crossing a cell border costs a tree update. A move inside cell (3, 4) changes nothing;
    // one into (4, 4) reports (3, 4) as old and (4, 4) as new, and the stored index follows after
    // the call.
    if (cell != _life.PlotCellIndex) {
        GetPlotCache(fight, _life.Union).CellChange(_life.PlotCellIndex, cell, *_parts.Filing);
        _life.PlotCellIndex = cell;
    }
}

void Actor::AttributesDirtied(Characters&) {
    _life.HasDirtyAttributes = true;
}

void Actor::CharacterChanged(Characters& characters, Models::CharacterType type, std::string_view,
                             std::string_view, float, float newValue) {
    if (type == Models::CharacterType::ActorRadius) {
        CharacterReads::Note(type, CharacterReadSection::None, CharacterReader::AnyChange);
        // Has to stay the same formula as in DoInit. For a defined radius of 0.5, a bonus rising
        // from 0.2 to 0.5 takes the radius from 0.6 to 0.75.
        SetRadius((newValue + 1.0f) * GetDefine().Radius);
    } else if (type == Models::CharacterType::WalkRate ||
               type == Models::CharacterType::WalkAccRate) {
        // The plain values, whichever section or name changed. The set stores them silently only
        // while it is made and torn down, and the actor has copied them after the one and does
        // not walk after the other.
        CopyWalkRates(characters);
    }
}

void Actor::CopyWalkRates(const Characters& characters) {
    _life.WalkRate = characters.GetWalkRate();
    _life.WalkAccRate = characters.GetWalkAccRate();
}

void Actor::SetRadius(float radius, bool force) {
    // An exact comparison: setting the same value again neither rescales the root nor raises the
    // event.
    if (radius == _life.Radius && !force) {
        return;
    }
    // Stored before the event, so handlers read the new radius from the actor and get the old one
    // as an argument.
    const float oldRadius = std::exchange(_life.Radius, radius);
    if (Transform* const root = GetTransform()) {
        // The scale is the diameter, so a radius of 0.6 gives 1.2 on each axis. BodyToWorld uses
        // the same factor.
        root->SetLocalScale(Vector3::One * (2.0f * radius));
    }
    OnRadiusChanged(*this, oldRadius, radius);
}

Vector3 Actor::BodyToWorld(Vector3 offset) const {
    // Offsets are given in body diameters, so they grow with the actor: (0, 1, 0.5) at radius 0.6
    // becomes (0, 1.2, 0.6) in the node's space before it is turned into a world position.
    return _node.LocalToWorld(offset * (2.0f * _life.Radius));
}

Vector3 Actor::GetFirePoint() const {
    // A getter, when set, replaces the defined point here and in GetFireFrontPoint alike, so both
    // then give the same position.
    return _view.FirePoint2DGetter ? _view.FirePoint2DGetter->Get(*this)
                                   : BodyToWorld(GetDefine().FirePoint);
}

Vector3 Actor::GetFireFrontPoint() const {
    return _view.FirePoint2DGetter ? _view.FirePoint2DGetter->Get(*this)
                                   : BodyToWorld(GetDefine().FrontFirePoint);
}

Vector3 Actor::GetHitPoint() const {
    return BodyToWorld(GetDefine().HitPoint);
}

Vector3 Actor::GetPointByInRangeType(InRangeType type) const {
    switch (type) {
        case InRangeType::Default:
            return _node.GetPosition();
        case InRangeType::HitPoint:
            return GetHitPoint();
    }
    // A type not handled above measures from the world origin, not from the actor.
    return Vector3::Zero;
}

bool Actor::InRange(Vector3 pos, float range, InRangeType type) const {
    // The box test ignores the body's radius, so the same range reaches less far along an axis
    // than the round test does.
    if (GetDefine().EnableRectNavRange) {
        return InRangeRect(pos, {range, range, range}, type);
    }
    float distance = 0.0f;
    return InRange(pos, range, distance, type);
}

bool Actor::InRange(Vector3 pos, float range, float& distance, InRangeType type) const {
    // Measured to the body's surface, so it is negative inside the body, and it is written
    // whatever the outcome. With radius 0.5 and range 5, a centre 5.4 away leaves 4.9 and is in
    // range; 5.5 leaves exactly 5 and is not. This overload is round even when the definition asks
    // for boxes.
    distance = Vector3::Distance(pos, GetPointByInRangeType(type)) - _life.Radius;
    return distance < range;
}

bool Actor::InRangeRect(Vector3 pos, Vector3 range, InRangeType type) const {
    const Vector3 offset = pos - GetPointByInRangeType(type);
    // Each range is a half-width along a world axis, so the box does not turn with the actor.
    // Unlike the round test, a point exactly on the edge is in range.
    return std::abs(offset.X) <= range.X && std::abs(offset.Y) <= range.Y &&
           std::abs(offset.Z) <= range.Z;
}

void Actor::SetDestPosition(Vector3 position) {
    if (position != _notes.DestPosition) {
        // Stored before the event, so a handler that reads the destination sees the new one.
        _notes.DestPosition = position;
        OnDestPositionChanged(*this);
    }
}

void Actor::ApplyAdditionalEffectData(const Actor& parentActor) {
    if (_life.HasEnded) {
        return;
    }
    // DoDestroy resets these same three, so a further record must be added in both places.
    for (const auto record :
         {&Actor::AdditionalBloodEffectData, &Actor::AdditionalAttackForceEffectData,
          &Actor::AdditionalBaseDefenseEffectData}) {
        if (const auto& inherited = parentActor.*record) {
            // Keeping the record as well as applying it lets this actor pass it on when it is a
            // parent itself. One that the parent lacks leaves this actor's own untouched.
            this->*record = inherited;
            GetCharacters().AddEffect(*inherited);
        }
    }
}

} // namespace Wallkeep::AppCore
