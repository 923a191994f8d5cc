#pragma once

#include <vector>

#include "base/checks.h"
#include "base/event.h"
#include "fight_core/controllers/game_logic.h"
#include "platform/engine/object.h"
#include "platform/engine/vector3.h"
#include "roguelike/fwd.h"

namespace Wallkeep {
template <class T>
class Task;
}

namespace Wallkeep::inline Common2 {
class State;
}

namespace Wallkeep::AppCore {
struct DamageResult;
}

namespace Wallkeep::DuruderuzOdov {

/// A game logic that plays a level.
class IMorvaneLogic : public AppCore::IGameLogic {
public:
    /// The level being played. Throws when the fight's map names none for this mode.
    virtual const Models::IGameLevelConfig& GetLevelConfig() const = 0;
    /// Adds the scrolling ground's actor, born at the origin. Null when its define is unknown.
    virtual Actor* CreatePlotActor() = 0;
};

/// One run of any mode, as its parts and the application see it. Main thread only.
///
/// The application publishes a fight controller, creates the logic, sets the two positions and
/// calls, in this order: `Init`, `AddPlayerActors` (which it awaits), `SetCameraParams`,
/// `SetFightAreaBorder`, `CreatePlotActor`, the controller's `Start`, and `Run`. It answers the
/// states that wait for it (see `GameLogicStateId`), and ends with `Clear` and the controller's
/// `Stop`. The logic must outlive the fight's actors, so it is deleted last.
class ISinglePlayerGameLogic : public IMorvaneLogic {
public:
    /// The old id, the new id and the new state, for every change after the entry into Ready. A
    /// change made while a state is being entered comes first; the outer one follows, with the
    /// state that is current by then as its new one.
    Event<ISinglePlayerGameLogic&, int, int, State*> OnStateChanged;
    /// The wall's death ends nothing by itself.
    Event<ISinglePlayerGameLogic&, Actor&> OnCityWallActorDied;
    /// The wall, then the attacker.
    Event<ISinglePlayerGameLogic&, Actor&, Actor&, const AppCore::DamageResult&>
        OnCityWallActorDamagedBy;
    Event<ISinglePlayerGameLogic&> OnGameLogicPause;

    /// The line that the monsters march to.
    Vector3 GuardWirePosition;
    Vector3 CityWallPosition;
    /// Whether `Run` stops in DiscardCard before the game starts.
    bool EnableDiscardCard = false;

    /// -1 before `Init` and after `Clear`.
    virtual int GetStateId() const = 0;

    /// The engine's time scale.
    virtual float GetPlaySpeed() const = 0;
    /// Ignored unless above 0. The mode's next run starts at this speed too.
    virtual void SetPlaySpeed(float speed) = 0;

    /// Empty until the wall's template has loaded.
    virtual const std::vector<Ref<Transform>>& GetPetHeroBornPoints() const = 0;
    /// Null until `AddPlayerActors` has made it, and after `Clear`.
    virtual FightingPlayer* GetPlayer() const = 0;
    /// Throws `NullReferenceException` when there is none.
    FightingPlayer& RequirePlayer() const { return Require(GetPlayer(), "The run's player"); }

    // These live as long as the logic.
    virtual IExpUpgradeController& GetExpUpgradeController() const = 0;
    virtual GameConfigPropertyManager& GetGameConfigPropertyManager() const = 0;
    virtual IFightSettlementManager& GetFightSettlementManager() const = 0;
    virtual FrameDataManager& GetFrameDataManager() const = 0;
    virtual IMonsterSpawnerManager& GetMonsterSpawnerManager() const = 0;
    virtual CardLotteryMachine& GetCardLotteryMachine() const = 0;
    virtual CurioManager& GetCurioManager() const = 0;
    virtual GameTimeClock& GetTimeClock() const = 0;

    /// Prepares the run and enters Ready. Only the standard run heeds the streaks.
    virtual void Init(int winningStreak, int losingStreak) = 0;
    /// Creates the city wall and, once its template has loaded, the fighting player and the pet
    /// heroes. When the task fails there is no player. `player` must outlive the logic.
    virtual Task<void> AddPlayerActors(IPlayer& player) = 0;
    /// Takes the far corners of the ground in view. Sets the monsters' starting line and the fight
    /// controller's hit border.
    virtual void SetCameraParams(Vector3 sightViewLT, Vector3 sightViewRT) = 0;
    /// Takes all four corners. Needs the born points.
    virtual void SetFightAreaBorder(Vector3 sightViewLT, Vector3 sightViewRT, Vector3 sightViewLB,
                                    Vector3 sightViewRB) = 0;
    /// Logs an error and does nothing without a player or outside Ready. The body may be null; it
    /// is not owned, and is used until `Clear`.
    virtual void Run(IPlotActorBody* plotActorBody) = 0;

    /// At once, from any state. An id that the mode lacks changes nothing.
    virtual void ChangeState(int stateId) = 0;
    /// Resumes and starts the game from Ready or DiscardCard; does nothing in other states.
    virtual void StartGame() = 0;
    /// Stops the logic frames, and with them timers, posted changes, spawners and the clock.
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    // Each changes the state at once, from any state.
    virtual void GameOver() = 0;
    virtual void Escape() = 0;
    virtual void ReportSettlement() = 0;

    /// Releases what `Init`, `Run` and the states have set up. Safe at any point of the run, also
    /// in a handler of `OnStateChanged`. The logic cannot be used again.
    virtual void Clear() = 0;
};

} // namespace Wallkeep::DuruderuzOdov
