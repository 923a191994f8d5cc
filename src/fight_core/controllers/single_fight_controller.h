#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "base/process_state.h"

#include "common/pools/handle.h"
#include "common/timers/logic_coroutine.h"
#include "fight_core/controllers/fight_controller.h"

namespace Wallkeep::AppCore {

/// One battle. The application creates it, publishes it in `FightCoreHelper`, lets the scene and
/// the game logic fill it, and starts it.
///
/// A process plays one battle at a time, on one thread: the fight's clocks, pools and registries
/// are process-wide and unlocked. From its construction to its destruction a controller holds them,
/// so a second controller made while one lives, `ResetProcessState()`, and a logic frame run on
/// another thread than the one that made the controller each throw `InvalidOperationException`,
/// before anything is touched.
class SingleFightController final : public ISingleFightController {
public:
    /// What the refusals say.
    static constexpr std::string_view Rule =
        "A process plays one fight at a time: a SingleFightController holds the fight's "
        "process-wide state from its construction to its destruction, and its logic frames run on "
        "the thread that made it. Processes play fights side by side.";

    /// Kept for the application.
    int StateId = 0;

    /// Seeds the fight's generator and restarts its ids, and binds the logic frames to this thread.
    /// `app` must outlive the controller. The empty `mapName` makes a battle on no map; a name that
    /// `MapManager` lacks throws `InvalidDataException` ("Maps.json has no map 'X'."), before
    /// anything is seeded. Throws `InvalidOperationException` while another controller lives.
    SingleFightController(AppClient::IApp& app, std::string_view mapName, std::int64_t fightId);
    /// Releases what is left of the battle, whether or not it was started or stopped.
    ~SingleFightController() override;

    std::int64_t GetId() const override { return _id; }
    int GetSeedId() const override { return static_cast<int>(_id); }
    const Models::Map* GetMap() const override { return _map.get(); }

    void Start() override;
    void Stop() override;
    LogicRoutine StoptCoroutine(int countPerFrame) override;
    bool IsStopping() const override { return _stopping; }

    INavigation* GetNavigation() const override { return _navigation.get(); }
    void SetNavigation(std::shared_ptr<INavigation> navigation) override;
    ISightManager* GetSightManager() const override { return _sightManager.get(); }
    void SetSightManager(std::shared_ptr<ISightManager> sightManager) override;
    StaticActorManager& GetStaticActorManager() const override { return *_staticActorManager; }

    const QuadTreeTable& GetQuadTrees() const override { return _quadTrees; }
    const PlotInfoTable& GetPlotInfoInQuadTrees() const override { return _plotInfoInQuadTrees; }
    IQuadTree* GetQuadTree(int unionId) const override;
    PlotInfoInQuadTree* GetPlotInfoInQuadTree(int unionId) const override;
    void SetQuadTree(int unionId, std::shared_ptr<IQuadTree> quadTree, Vector2 worldStep) override;
    bool ForeachQuadTrees(FunctionRef<bool(int, IQuadTree&)> visit) const override;

    Actor* AddActor(std::string_view defineName, int unionId, Transform* parent = nullptr,
                    std::string_view ai = {},
                    std::shared_ptr<const CharactersData> baseCharacters = nullptr) override;
    const ActorTable& GetActors() const override { return _actors; }
    Actor* GetActorById(std::int64_t id) const override { return _actors.GetValueOrDefault(id); }
    const ActorTable* GetActorsByUnion(int unionId) const override;
    bool ForeachActorsByUnion(int unionId, FunctionRef<bool(Actor&)> visit) const override;

    Actor* GetPlotActor() const override { return _plotActor.Get(); }
    void SetPlotActor(Actor* actor) override { _plotActor.Set(actor); }
    Actor* GetCityWallActor() const override { return _cityWallActor.Get(); }
    void SetCityWallActor(Actor* actor) override { _cityWallActor.Set(actor); }

    Dart* AddDart(std::string_view defineName, Actor& actor, const SkillDefine* skillDefine,
                  Vector3 startPos, TargetTracker* tracker, int order) override;
    const DartTable& GetDarts() const override { return _darts; }

    void NotifyApplySkillCard(Actor* actor, const SkillCardLevelDefine& levelDefine) override;

    bool CheckTarget(const Actor* self, const Actor* target, UnionType unionType,
                     ActorType actorType, bool ignoreSight = false,
                     bool includeDied = false) const override;
    bool CheckTarget(int unionId, const Actor* target, UnionType unionType, ActorType actorType,
                     bool ignoreSight = false, bool includeDied = false) const override;
    bool LookFor(Actor& self, Vector3 pos, float range, UnionType unionType, ActorType actorType,
                 TargetVisitor visit, InRangeType inRangeType = {}, bool ignoreSight = false,
                 bool includeDied = false) const override;
    Actor* LookFor(Actor& self, Vector3 pos, float range, UnionType unionType, ActorType actorType,
                   InRangeType inRangeType = {}, bool ignoreSight = false, bool includeDied = false,
                   int maxCount = 0, std::span<const ActorType> targetTypeOrders = {},
                   const Actor* excludeTarget = nullptr) const override;

private:
    /// The process's one live battle.
    class Claim {
    public:
        explicit Claim(const SingleFightController& owner);
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim();

    private:
        const SingleFightController& _owner;
        ProcessStateLease _lease{"a fight controller"};
    };

    /// An actor that is forgotten on its `OnDestroy`.
    class WatchedActor {
    public:
        Actor* Get() const { return _actor; }
        void Set(Actor* actor);

    private:
        Actor* _actor = nullptr;
        Subscription _watch;
    };

    void Register(Actor& actor);
    void Unregister(Actor& actor);
    void NoteLeaving(Actor& actor);
    void DartDestroy(Dart& dart);

    std::vector<Handle<Actor>> GetActorsLastFirst() const;
    bool Release(Handle<Actor> life);
    void TearDown();
    void LeaveFrameLoop();
    void DestroyLeavingActors();
    void ClearUp();
    void ForgetDarts();
    bool IsSuperseded() const;

    // First, so that a second battle is refused before anything is touched.
    const Claim _claim{*this};
    AppClient::IApp& _app;
    const std::int64_t _id;
    const std::shared_ptr<const Models::Map> _map;
    const std::unique_ptr<StaticActorManager> _staticActorManager;
    std::shared_ptr<INavigation> _navigation;
    std::shared_ptr<ISightManager> _sightManager;
    QuadTreeTable _quadTrees;
    PlotInfoTable _plotInfoInQuadTrees;
    ActorTable _actors;
    LogicDictionary<int, ActorTable> _unionActors;
    /// This battle's share of the delayed-destroy queue, which all battles have in common.
    std::deque<Handle<Actor>> _leavingActors;
    DartTable _darts;
    WatchedActor _plotActor;
    WatchedActor _cityWallActor;
    bool _started = false;
    bool _stopping = false;
};

} // namespace Wallkeep::AppCore
