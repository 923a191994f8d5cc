#pragma once

#include <any>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "base/block_memory.h"
#include "base/event.h"
#include "base/function_ref.h"
#include "common/containers/logic_set.h"
#include "common/text/point2.h"
#include "common/timers/timer.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/actors/damage.h"
#include "fight_core/actors/displacement_controllers.h"
#include "fight_core/characters/character_effect_data.h"
#include "fight_core/characters/character_reads.h"
#include "fight_core/entities/game_entity.h"
#include "fight_core/entities/node.h"
#include "fight_core/navigation/movable_object.h"
#include "fight_core/quad_tree/quad_object.h"
#include "fight_core/sight/sight_object.h"

namespace Wallkeep::AppCore {

class ActorMotion;
class Actor3DLookAt;
class ActorAnimation;
class ActorMoving;
class BuffRegistry;
class IBuffDurationFilter;
class ISimpleNavigationController;
class SightItemController;
struct ActorFilters;

/// Lets a flat view say where an actor's shots leave. The application implements it.
class IActorFirePoint2DGetter {
public:
    virtual ~IActorFirePoint2DGetter() = default;

    virtual Vector3 Get(const Actor& actor) = 0;
};

/// Everything that stands on the battlefield: heroes, monsters, the city wall, traps, drops. What
/// it is and does comes from its define, attributes, skills, buffs and brain.
///
/// Any event, filter or hit can destroy it on the spot. Its id, define, node, union, state, radius,
/// points and score then stay readable, and what is asked of it does nothing; the attributes, the
/// zone, the brain and the skills are gone. It takes no new buff, skill, halo, ring or link once
/// its tear-down has begun.
class Actor final : public GameEntity<Actor, ActorDefine>,
                    public IMovableObject,
                    public ISightObject,
                    public IQuadObject {
public:
    // Each event passes its own actor first. Of a pair, the attacker's or healer's is raised before
    // the target's, which ends in "By"; each passes the other actor. Handlers stay attached in the
    // pool, so subscribers leave on `OnDestroy` at the latest.

    Event<Actor&> OnBeforeBorn;
    Event<Actor&> OnBorn;
    /// With the attacker.
    Event<Actor&, Actor&> OnDied;
    Event<Actor&> OnWalk;
    Event<Actor&> OnStand;
    Event<Actor&> OnEasy;
    /// With the old state and the new one.
    Event<Actor&, ActorState, ActorState> OnStateChanged;

    Event<Actor&, Skill&> OnSkillAdded;
    Event<Actor&, Skill&> OnSkillRemoved;
    // The skills raise these eight themselves.
    Event<Actor&, Skill&> OnSkillEnterFront;
    Event<Actor&, Skill&> OnSkillLeaveFront;
    Event<Actor&, Skill&, BreakOutResult> OnSkillFire;
    Event<Actor&, Skill&> OnSkillEnterBack;
    Event<Actor&, Skill&> OnSkillLeaveBack;
    Event<Actor&, Skill&> OnSkillEnterCd;
    Event<Actor&, Skill&> OnSkillLeaveCd;
    Event<Actor&, Skill&> OnSkillCancel;
    /// With the hit point.
    Event<Actor&, Skill&, Actor&, Vector3> OnSkillAttack;
    Event<Actor&, Skill&, Actor&, Vector3> OnSkillAttackedBy;
    Event<Actor&, Skill&, Actor&> OnSkillAttackFinish;
    Event<Actor&, Skill&, Actor&> OnSkillAttackedFinishBy;
    Event<Actor&, Skill&> OnSkillFireFinish;

    /// Only when blood is taken. The other damage events are also raised for a miss.
    Event<Actor&, Actor&, const DamageResult&> OnDamage;
    Event<Actor&, Actor&, const DamageResult&> OnDamagedBy;
    /// With the blood gained. The skill and buff forms pass what their caller gives.
    Event<Actor&, Actor&, float> OnTreat;
    Event<Actor&, Actor&, float> OnTreatedBy;
    Event<Actor&, Skill&, Actor&, const DamageResult&> OnSkillDamage;
    Event<Actor&, Skill&, Actor&, const DamageResult&> OnSkillDamagedBy;
    Event<Actor&, Skill&, Actor&, float> OnSkillTreat;
    Event<Actor&, Skill&, Actor&, float> OnSkillTreatedBy;
    Event<Actor&, Buff&, Actor&, const DamageResult&> OnBuffDamage;
    Event<Actor&, Buff&, Actor&, const DamageResult&> OnBuffDamagedBy;
    Event<Actor&, Buff&, Actor&, float> OnBuffTreat;
    Event<Actor&, Buff&, Actor&, float> OnBuffTreatedBy;
    Event<Actor&, Buff&, Actor&, float> OnBuffBloodRestore;
    Event<Actor&, Buff&, Actor&, float> OnBuffBloodRestoreBy;
    /// A victim without a `DiedTime` has been destroyed by now.
    Event<Actor&, Actor&, const DamageSource&> OnKill;
    Event<Actor&, Actor&, const DamageSource&> OnKilledBy;

    Event<Actor&, Buff&> OnBuffAdded;
    Event<Actor&, Buff&> OnBuffRemoved;
    Event<Actor&, Link&> OnLinkAdded;
    Event<Actor&, Link&> OnLinkRemoved;
    Event<Actor&, Halo&> OnHaloAdded;
    Event<Actor&, Halo&> OnHaloRemoved;
    Event<Actor&, Ring&> OnRingAdded;
    Event<Actor&, Ring&> OnRingRemoved;
    Event<Actor&> OnDestPositionChanged;
    /// For the darts that this actor fires.
    Event<Actor&, Dart&> OnDartAdded;
    Event<Actor&, Dart&> OnDartRemoved;
    Event<Actor&, Dart&> OnHitByDart;
    /// With the amount asked for, and whether it broke out.
    Event<Actor&, float, bool> OnAddMagic;
    /// With the old radius and the new one.
    Event<Actor&, float, float> OnRadiusChanged;
    /// Invincibility or the absorb filters stopped a whole hit. With the attacker.
    Event<Actor&, Actor&> OnInvincibleBlock;
    Event<Actor&> OnDartBlock;
    /// Once for each arrival of an actor that follows the plot.
    Event<Actor&> OnArrivedCityWall;
    Event<Actor&> OnBlew;

    // Creation, parts and geometry: actor.cpp

    /// Battles use `ISingleFightController::AddActor`, which also registers the actor. An empty
    /// `ai` and null `baseCharacters` mean the define's. Null for an unknown define or class.
    static Actor* Create(std::string_view defineName, Transform* parent, int unionId,
                         std::string_view ai, std::shared_ptr<const CharactersData> baseCharacters);
    Actor();
    ~Actor() override;
    /// Needs a fight with a navigation grid and a quadtree for the union.
    void DoInit(const ActorDefine& define, Transform* parent, int unionId, std::string_view ai,
                std::shared_ptr<const CharactersData> baseCharacters);
    void Dispose() override;

    std::int64_t GetId() const override { return GameEntity::GetId(); }
    Node& GetNode() override { return _node; }
    const Node& GetNode() const override { return _node; }
    int GetUnion() const { return _life.Union; }

    // These two throw `NullReferenceException` once the actor is destroyed.
    Characters& GetCharacters() const {
        return Require(_parts.Attributes, "The actor's attribute set");
    }
    Zone& GetZone() const { return Require(_parts.Surroundings, "The actor's zone"); }
    AI* GetAI() const { return _parts.Brain; }
    QuadEntity* GetQuadEntity() const { return _parts.Filing; }
    ISimpleNavigationController* GetSimpleNavigationController() const { return _life.Walker; }

    // The actor's tear-down ends these two.
    SightItemController* GetSightItemController() const { return _parts.Sight; }
    void SetSightItemController(SightItemController* controller) { _parts.Sight = controller; }
    void SetAnimation(ActorAnimation* animation);

    float GetRadius() const { return _life.Radius; }
    /// The quadtree's rectangle follows only with the next move.
    void SetRadius(float radius, bool force = false);
    const QuadRect& GetQuadRect() const override { return *_bounds; }
    /// Its type, so that a search for other types passes over it.
    QuadKinds GetQuadKinds() const override { return static_cast<QuadKinds>(GetDefine().Type); }

    Vector3 GetFirePoint() const;
    Vector3 GetFireFrontPoint() const;
    Vector3 GetHitPoint() const;
    Vector3 GetPointByInRangeType(InRangeType type) const;
    /// Replaces both fire points. Not owned.
    void SetFirePoint2DGetter(IActorFirePoint2DGetter* getter) { _view.FirePoint2DGetter = getter; }

    /// Whether the body is nearer than `range`; `InRangeRect` when the define asks for it.
    bool InRange(Vector3 pos, float range, InRangeType type = {}) const;
    /// Always the round test. `distance` is to the body's surface, and is set either way.
    bool InRange(Vector3 pos, float range, float& distance, InRangeType type = {}) const;
    /// Includes the box's faces and ignores the radius.
    bool InRangeRect(Vector3 pos, Vector3 range, InRangeType type = {}) const;

    // What the run and the application note on the actor.

    /// When false, the dead actor stays, hidden, and can be born again.
    bool GetDestroyOnDied() const { return _life.DestroyOnDied; }
    void SetDestroyOnDied(bool destroy) { _life.DestroyOnDied = destroy; }
    int GetWayId() const { return _notes.WayId; }
    void SetWayId(int wayId) { _notes.WayId = wayId; }
    float GetScore() const { return _notes.Score; }
    void SetScore(float score) { _notes.Score = score; }
    const std::string& GetDropActorSpawner() const { return _notes.DropActorSpawner; }
    void SetDropActorSpawner(std::string_view name) { _notes.DropActorSpawner = name; }
    int GetActorDropCount() const { return _notes.ActorDropCount; }
    void SetActorDropCount(int count) { _notes.ActorDropCount = count; }
    std::any& GetUserData() { return _notes.UserData; }
    Vector3 GetDestPosition() const { return _notes.DestPosition; }
    void SetDestPosition(Vector3 position);

    // The multipliers of the actor's spawn line, kept for the actors that it spawns. Storing one
    // does not apply it.
    std::optional<CharacterEffectData> AdditionalBloodEffectData;
    std::optional<CharacterEffectData> AdditionalAttackForceEffectData;
    std::optional<CharacterEffectData> AdditionalBaseDefenseEffectData;
    /// Takes over and applies those that the parent has.
    void ApplyAdditionalEffectData(const Actor& parentActor);

    // Birth, death and the frame step: actor_states.cpp

    ActorState GetState() const { return _life.State; }
    /// Only stores and announces the state.
    void SetState(ActorState state);
    /// Born and not dead.
    bool IsValidState() const {
        return _life.State != ActorState::NotBorn && _life.State != ActorState::Died;
    }

    /// Brings an unborn or dead actor onto the field: at once, or after its `BornTime`.
    void Born();
    /// False when the actor cannot die now. Without `DiedTime` it is destroyed before this returns.
    bool Died(Actor& attacker, const DamageSource& damageSource);
    bool Died() { return Died(*this, {}); }
    /// `Died`, and then the kill events.
    bool Kill(Actor& attacker, const DamageSource& damageSource);
    /// `DelayDestroy` if the define asks for it, else `Destroy`.
    void DelayDestroyIf();

    bool IsArrivedCityWall() const;

    // Walking and being moved: actor_movement.cpp

    bool IsFollowPlot() const { return _life.IsFollowPlot; }
    void SetFollowPlot(bool follow) { _life.IsFollowPlot = follow; }

    bool CanMove() const;
    /// False when the actor cannot move.
    bool WalkTo(Vector3 destination);
    /// To where the target is now.
    bool WalkTo(Actor& target);
    /// Does nothing unless the actor walks or is at ease.
    void Stand(bool disableFollowPlot = false);

    /// Stands and jumps there, inside the hit border.
    void Transfer(Vector3 destination);
    /// Turns on the ground plane.
    void LookAt(Vector3 focus) override;
    void SetDirection(Vector3 direction) override;
    void MoveToGround();

    // Each is ignored for an amount of 0 or less, and while a dart is attached. Immunities are for
    // the caller to test.
    /// Cancels the normal skill's wind-up.
    void Jackup(float height, float time);
    /// Ends a pull.
    void Fallback(float distance, Vector3 direction, float time);
    /// Ends a knock-back, and is ignored during another pull.
    void Pull(float distance, Vector3 direction, float time);

    JackupController& GetJackupController() { return _jackupController; }
    FallbackController& GetFallbackController() { return _fallbackController; }
    PullController& GetPullController() { return _pullController; }
    bool IsJackupStarted() const { return _jackupController.IsStarted(); }
    bool IsFallbackStarted() const { return _fallbackController.IsStarted(); }
    bool IsPullStarted() const { return _pullController.IsStarted(); }

    // Blood and magic: actor_damage.cpp, with the formula in actor_damage_formula.cpp

    /// Runs a hit on this actor: calculation filters, the formula, absorb filters, blood, events,
    /// the kill and the blood steal. A dead or invincible target still costs the draws and feeds
    /// the steal; when either actor is destroyed, nothing happens at all.
    DamageResult Damage(DamageParams damageParams, DamageSource damageSource);
    /// The formula alone. It draws for the miss, then for the break-out.
    DamageResult CalcDamage(DamageParams& damageParams) const;
    /// This actor's critical roll: one draw, unless `isAlwaysBreakOut`. The rates are read for the
    /// group of `reader`, the hit or the skill that rolls for a whole cast.
    BreakOutResult CalcBreakOut(std::string_view characterEffectName, bool isAlwaysBreakOut,
                                CharacterReader reader) const;
    /// For display; the formula does not use it.
    float GetPhysicalDefenseRate() const;

    void Treat(Actor& attacker, float blood);
    // These two raise none of the actor's events, and answer how much was really gained or lost.
    float AddCurrentBlood(float blood);
    float DecCurrentBlood(float blood);
    /// A positive amount always takes one draw, for the magic break-out.
    void AddMagic(float magic);
    void CostMagic(float magic);

    // Filters on the hits that this actor deals and, with "By", on those that it takes. They run in
    // the order of a `PriorityQueue` walk. A change during a pass counts from the next pass, except
    // that a pooled filter is skipped once it is destroyed.
    void AddCalcDamageFilter(ICalcDamageFilter& filter, int priority);
    void RemoveCalcDamageFilter(ICalcDamageFilter& filter);
    void AddCalcDamageByFilter(ICalcDamageFilter& filter, int priority);
    void RemoveCalcDamageByFilter(ICalcDamageFilter& filter);
    void AddDamageFilter(DamageFilterType type, IDamageFilter& filter, int priority);
    void RemoveDamageFilter(DamageFilterType type, IDamageFilter& filter);
    void AddDamageByFilter(DamageFilterType type, IDamageFilter& filter, int priority);
    void RemoveDamageByFilter(DamageFilterType type, IDamageFilter& filter);

    // Relays of events: actor_notifications.cpp. Those that take an attacker are called on the
    // target, and raise the pair.

    void NotifyDamage(const DamageParams& damageParams, const DamageSource& damageSource,
                      const DamageResult& result);
    void NotifySkillDamage(Skill& skill, Actor& attacker, const DamageResult& result);
    void NotifyBuffDamage(Buff& buff, Actor& attacker, const DamageResult& result);
    void NotifySkillTreat(Skill& skill, Actor& attacker, float blood);
    void NotifyBuffTreat(Buff& buff, Actor& attacker, float blood);
    void NotifyBuffBloodRestore(Buff& buff, Actor& attacker, float blood);
    void NotifySkillAttack(Skill& skill, Actor& attacker, Vector3 hitPoint);
    void NotifySkillAttackFinish(Skill& skill, Actor& attacker);
    void NotifySkillFireFinish(Skill& skill) { OnSkillFireFinish(*this, skill); }
    void NotifyHitByDart(Dart& dart) { OnHitByDart(*this, dart); }
    void NotifyDartBlock() { OnDartBlock(*this); }
    void NotifyBlew() { OnBlew(*this); }

    // Buffs: actor_buffs.cpp. The sets are live, oldest first: copy one before you destroy from it.

    /// Null for an unknown define, for a single buff that is held already (whose duration
    /// restarts), for one that is excluded, and for one that has ended by the time this returns.
    Buff* AddBuff(std::string_view defineName, Actor* attacker);
    Buff* AddBuff(std::string_view defineName) { return AddBuff(defineName, this); }
    void AddBuffs(std::span<const std::string> defineNames);
    /// `added` gets each result, null ones too.
    void AddBuffs(std::span<const std::string> defineNames, FunctionRef<void(Buff*)> added);
    /// For the buff's own tear-down. To take a buff off, destroy it.
    void RemoveBuff(Buff& buff);
    void ClearBuffs();

    const LogicSet<Buff*>& GetBuffs() const;
    /// The oldest of that define, or null.
    Buff* GetBuff(std::string_view defineName) const;
    // Null, rather than empty, when this life has never held such a buff.
    const LogicSet<Buff*>* GetBuffsByDefineName(std::string_view defineName) const;
    const LogicSet<Buff*>* GetBuffsByType(const std::type_info& type) const;

    bool ExistsBuffDefine(std::string_view defineName) const;
    bool ExistsBuffCategory(std::string_view category) const;
    /// Of exactly that class: a subclass does not count.
    bool ExistsBuffType(const std::type_info& type) const;
    template <class T>
    bool ExistsBuffType() const {
        return ExistsBuffType(typeid(T));
    }

    void AddBuffDurationFilter(IBuffDurationFilter& filter, int priority);
    void RemoveBuffDurationFilter(IBuffDurationFilter& filter);
    void FilterBuffDuration(Buff& buff, float& duration);

    // Skills: actor_skills.cpp

    Skill* GetNormalSkill() const { return _parts.NormalSkill; }
    /// Does nothing for an empty name, or for the present skill's.
    void ReplaceNormalSkill(std::string_view defineName);

    const std::vector<Skill*>& GetSpecialSkills() const { return _specialSkills; }
    Skill* GetSpecialSkillByDefineName(std::string_view defineName) const;
    Skill* AddSpecialSkill(std::string_view defineName);
    void AddSpecialSkills(std::span<const std::string> defineNames);
    /// Also destroys the skill. Null does nothing.
    void RemoveSpecialSkill(Skill* skill);

    /// Skills of every usage. They add and remove themselves.
    const LogicSet<Skill*>& GetSkills() const { return _skills; }
    void AddSkill(Skill& skill);
    void RemoveSkill(Skill& skill);

    // How many skills are in their front and in their back phase. The skills keep count.
    int GetSkillFrontingCount() const { return _life.SkillFrontingCount; }
    void SetSkillFrontingCount(int count) { _life.SkillFrontingCount = count; }
    int GetSkillBackingCount() const { return _life.SkillBackingCount; }
    void SetSkillBackingCount(int count) { _life.SkillBackingCount = count; }
    bool IsSkillFronting() const { return _life.SkillFrontingCount > 0; }
    bool IsSkillBacking() const { return _life.SkillBackingCount > 0; }
    /// Ends the back phase of the normal skill and of the special ones.
    void SkipBack();

    // Links, halos, rings and darts: actor_attachments.cpp. An `Add` gives null when nothing was
    // made, or when it has ended already. A `Remove` is for the entity's own tear-down.

    /// Takes over the trackers, also when it gives null.
    Link* AddLink(std::string_view defineName, bool includedSelf,
                  std::span<TargetTracker* const> trackers);
    /// `tracker2` may be null.
    Link* AddLink(std::string_view defineName, bool includedSelf, TargetTracker* tracker1,
                  TargetTracker* tracker2);
    void RemoveLink(Link& link);

    /// Halos and rings need a valid state.
    Halo* AddHalo(std::string_view defineName);
    void AddHalos(std::span<const std::string> defineNames);
    void AddHalos(std::span<const std::string> defineNames, FunctionRef<void(Halo*)> added);
    void RemoveHalo(Halo& halo);

    Ring* AddRing(std::string_view defineName, Skill& skill, Vector3 centerPos);
    void AddRings(std::span<const std::string> defineNames, Skill& skill, Vector3 centerPos);
    void AddRings(std::span<const std::string> defineNames, Skill& skill, Vector3 centerPos,
                  FunctionRef<void(Ring*)> added);
    void RemoveRing(Ring& ring);

    /// The darts in flight that this actor fired.
    const LogicSet<Dart*>& GetDarts() const { return _darts; }
    // The fight controller tells a dart's owner, and nobody else.
    void DartAdded(Dart& dart);
    void DartRemoved(Dart& dart);

    /// While a dart carries the actor, it neither walks nor is displaced anew.
    bool HasAttachedDart() const { return _life.AttachedDart != nullptr; }
    /// Ends a knock-up and a knock-back. False for null, and when another dart is attached.
    bool AttachDart(Dart* dart);
    /// Puts the actor on the ground. False unless that dart is the attached one.
    bool DetachDart(Dart* dart);
    bool DetachDart() { return DetachDart(_life.AttachedDart); }

private:
    friend ActorMotion;
    friend DisplacementController;
    friend FallbackController;

    /// Starts afresh with each life, and stays readable after its end. What the frame step reads
    /// fills the first cache line.
    struct Life {
        int Union = 0;
        ActorState State = ActorState::NotBorn;
        float Radius = 0.0f;
        /// The navigation cell under which the quadtree's cache has filed the actor.
        Point2 PlotCellIndex;
        bool IsFiled = false;
        bool IsFollowPlot = false;
        /// Whether the actor has made an effect to follow the plot actor's pace, which may have
        /// ended since. Until then the frame step need not look at `_plotFollowing`.
        bool HasPlotEffect = false;
        /// Whether a displacement controller is started. They keep it, so that the frame step of
        /// an actor that nothing moves reads none of them.
        bool IsDisplaced = false;
        /// Whether the attribute set may have something to recompute. It tells the actor when it
        /// has, and the frame step asks it again after each sweep.
        bool HasDirtyAttributes = false;
        bool DestroyOnDied = true;
        bool IsDying = false;
        /// From the start of the tear-down on.
        bool HasEnded = false;
        int SkillFrontingCount = 0;
        int SkillBackingCount = 0;
        /// The attribute set's walk rate and acceleration, copied as they change, so that a
        /// walking step does not fetch the set.
        float WalkRate = 0.0f;
        float WalkAccRate = 0.0f;
        Dart* AttachedDart = nullptr;
        /// A part of the life, but here rather than among `_parts`, since every frame step calls
        /// it.
        ISimpleNavigationController* Walker = nullptr;
    };
    static_assert(sizeof(Life) <= CacheLineSize);

    /// What the simulation of the actor itself never reads.
    struct Notes {
        int WayId = 0;
        int ActorDropCount = 0;
        float Score = 0.0f;
        Vector3 DestPosition;
        std::string DropActorSpawner;
        std::any UserData;
    };

    /// Keeps an actor that follows the plot at the plot actor's pace.
    struct PlotFollowing {
        Handle<CharacterEffect> WalkRateEffect;
        int ArrivedCityFrameCount = 0;
        bool HasArrivedCityWall = false;
    };

    /// The pooled objects that a life owns, besides its walker. The tear-down returns them one by
    /// one.
    struct Parts {
        Characters* Attributes = nullptr;
        MovableTargetTracker* WalkTarget = nullptr;
        QuadEntity* Filing = nullptr;
        Zone* Surroundings = nullptr;
        Skill* NormalSkill = nullptr;
        AI* Brain = nullptr;
        SightItemController* Sight = nullptr;
    };

    struct ViewComponents {
        Ref<ActorMoving> Moving;
        Ref<Actor3DLookAt> LookAt;
        Ref<ActorAnimation> Animation;
        IActorFirePoint2DGetter* FirePoint2DGetter = nullptr;
    };

    void DoDestroy() override;

    void PlaceRootObject();
    void ShowRootObject(bool visible);
    void ShowTemplate(bool visible);
    void CreateViewComponents();
    void DestroyViewComponents();
    void FreeAutoFreeResources();
    void EnterQuadTree();
    void LeaveSpatialTables();
    Vector3 BodyToWorld(Vector3 offset) const;
    void NodePositionChanged(Node& node, Vector3 oldPosition, Vector3 newPosition, float speed);
    void AttributesDirtied(Characters& characters);
    void CopyWalkRates(const Characters& characters);
    void CharacterChanged(Characters& characters, Models::CharacterType type,
                          std::string_view section, std::string_view name, float oldValue,
                          float newValue);

    void CreateTimers();
    void BornTimerTick();
    void EasyTimerTick();
    void DiedTimerTick();
    void InternalBorn();
    void LeaveBody(const DamageSource& damageSource);
    void Vanish();
    void DoStopFallback();
    void AddChildParts();
    void DiedChildParts();
    void ClearChildParts();
    void ForgetChildPart(Actor& part);
    void LogicFrameUpdate(LogicFrameManager& sender);
    void StartFollowingPlot();
    void FollowPlot(const Actor& plotActor);
    void AdoptBaseWalkRate(float walkRate);

    void CreateWalker();
    void DestroyWalker();
    void WalkToTarget();
    void StartNavigation(ISimpleNavigationController& walker);
    void StopNavigation(ISimpleNavigationController& walker);
    bool CanBeDisplaced(float amount) const;
    /// Each controller calls it when it starts or stops.
    void DisplacementChanged();

    void TakeHit(const DamageParams& damageParams, DamageSource& damageSource,
                 DamageResult& result);
    void Absorb(DamageFilterType type, const DamageParams& damageParams, DamageSource& damageSource,
                float& blood);
    /// Answers the bounded value, also when a listener of the change destroys the actor.
    float StoreCurrentBlood(float blood);

    void ExpelBuffs(Buff& newcomer);
    void DestroySkills();
    void ClearHalos();
    void ClearLinks();
    void ClearRings();
    void AttachedDartDestroy(Dart& dart);

    // What the frame step reads comes first, from a line of its own: with thousands of actors,
    // each line that a step touches is a miss.
    alignas(CacheLineSize) Life _life;
    /// What the quadtree reads of the actor. The bounds of all actors lie together, so that a
    /// search that passes over many actors fetches few cache lines.
    const BlockMemory::UniquePtr<QuadRect> _bounds = BlockMemory::MakeUnique<QuadRect>();
    Node _node;
    PlotFollowing _plotFollowing;
    Parts _parts;
    JackupController _jackupController{*this};
    FallbackController _fallbackController{*this};
    PullController _pullController{*this};

    Notes _notes;
    ViewComponents _view;
    OwnedTimer _bornTimer;
    OwnedTimer _easyTimer;
    OwnedTimer _diedTimer;

    // Made once, and empty between lives.
    const std::unique_ptr<BuffRegistry> _buffs;
    const std::unique_ptr<ActorFilters> _filters;
    std::vector<Skill*> _specialSkills;
    LogicSet<Skill*> _skills;
    LogicSet<Link*> _links;
    LogicSet<Halo*> _halos;
    LogicSet<Ring*> _rings;
    LogicSet<Dart*> _darts;
    LogicSet<Actor*> _childPartActors;
};

} // namespace Wallkeep::AppCore
