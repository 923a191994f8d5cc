#pragma once

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "base/task.h"
#include "common/messaging/state_machine.h"
#include "models/game_type.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {

class ActorDropWatcher;
class WallTemplateWait;

/// What the three modes have in common: the run's parts and the order in which they start and end,
/// the player's actors, and the states up to StartGame and from GameOver on. A mode brings three of
/// the parts, its `Rules`, and the states in between.
class SinglePlayerGameLogicBase : public ISinglePlayerGameLogic {
public:
    /// The clock's limit, in seconds, while nothing is to end by time.
    static constexpr int NoTimeLimit = 24 * 60 * 60;

    /// Clears a run that has not been cleared.
    ~SinglePlayerGameLogicBase() override;

    ISingleFightController& GetFightController() const final;
    SkillCardItemManager* GetSkillCardItemManager(const Actor& actor) final;
    Transform* GetCurrentPlot() final;
    Actor* CreatePlotActor() final;

    int GetStateId() const final { return _stateMachine.GetCurStateId(); }
    float GetPlaySpeed() const final;
    void SetPlaySpeed(float speed) final;
    const std::vector<Ref<Transform>>& GetPetHeroBornPoints() const final { return _bornPoints; }
    FightingPlayer* GetPlayer() const final { return _player; }

    IExpUpgradeController& GetExpUpgradeController() const final { return *_expUpgradeController; }
    GameConfigPropertyManager& GetGameConfigPropertyManager() const final { return *_config; }
    IFightSettlementManager& GetFightSettlementManager() const final { return *_settlement; }
    FrameDataManager& GetFrameDataManager() const final { return *_frameDataManager; }
    IMonsterSpawnerManager& GetMonsterSpawnerManager() const final { return *_spawners; }
    CardLotteryMachine& GetCardLotteryMachine() const final { return *_cardLotteryMachine; }
    CurioManager& GetCurioManager() const final { return *_curioManager; }
    GameTimeClock& GetTimeClock() const final { return *_timeClock; }

    void Init(int winningStreak, int losingStreak) final;
    Task<> AddPlayerActors(IPlayer& player) final;
    void SetCameraParams(Vector3 sightViewLT, Vector3 sightViewRT) final;
    void SetFightAreaBorder(Vector3 sightViewLT, Vector3 sightViewRT, Vector3 sightViewLB,
                            Vector3 sightViewRB) final;
    void Run(IPlotActorBody* plotActorBody) final;

    void ChangeState(int stateId) final { _stateMachine.ChangeState(stateId); }
    void StartGame() final;
    void Pause() final;
    void Resume() final;
    void GameOver() final;
    void Escape() final;
    void ReportSettlement() final;
    void Clear() final;

    // For the states.

    /// Changes the state in the next logic frame that runs. Once the run has been settled, only the
    /// change to HandleSettleResult still happens: any other would start the run again.
    void PostChangeState(int stateId);
    /// Whether the run has been settled or cleared.
    bool HasEnded() const { return _isSettled || !_life; }
    /// Grants the levels that the game effects give at the start.
    void GrantInitialLevels();
    /// Builds the report, and leads to HandleSettleResult.
    void Settle(bool isEscape);

protected:
    /// What a mode makes of its level. The pointers lead into the level.
    struct Rules {
        int TimeLimit = NoTimeLimit;
        int WinningStreak = 0;
        int LosingStreak = 0;
        float StreakFactor = 0.0f;
        bool SkillDamageIncludeOverflow = true;
        std::span<const std::string> CityWallBuffs;
        const Models::ILevelEventCardConfig* EventCards = nullptr;
        // These may be null.
        const Models::ILevelGuaranteeEventConfig* GuaranteeEvents = nullptr;
        const Models::ILevelSettlementHandlersConfig* SettlementHandlers = nullptr;
        const Models::IGameLevelConfig* SpawnerLevel = nullptr;
    };

    SinglePlayerGameLogicBase(Models::GameType gameType,
                              std::unique_ptr<IFightSettlementManager> settlement,
                              std::unique_ptr<IMonsterSpawnerManager> spawners,
                              std::unique_ptr<IExpUpgradeController> expUpgradeController);

    // `Init` calls these four, in this order.
    virtual Rules ReadRules(int winningStreak, int losingStreak) = 0;
    /// StartGame, and the states from there to GameOver.
    virtual void AddFightingStates() = 0;
    /// By default, the cards in the player's bag.
    virtual std::unique_ptr<ISkillCardPoolSource> CreateCardSource(IPlayer& player) const;
    /// By default, all the player's curios.
    virtual std::unique_ptr<ICurioSource> CreateCurioSource(IPlayer& player) const;

    /// That of the level which the map names.
    virtual const Models::ILevelMonsterStanceConfig& GetStance() const = 0;
    // For a level controller that takes part in `Run` and `Clear`.
    virtual void InitExpUpgradeController() {}
    virtual void CleanExpUpgradeController() {}

    /// Throws `NullReferenceException` when the fight has none.
    const Models::Map& GetMap() const;

    template <class TState, class... Args>
    void AddState(Args&&... args) {
        AddState(std::make_unique<TState>(std::forward<Args>(args)...));
    }

private:
    void AddState(std::unique_ptr<State> state);
    void BuildStateMachine();
    void InitCardsAndCurios();
    void AfterLogicFrame(LogicFrameManager& frames);
    void OpenTreasureBox();
    void NotifyAppliedCard(const ICard& card);

    void CreateCityWall(IPlayer& player);
    void WatchCityWall(Actor& wall);
    void CopyBornPoints(SceneObject& wallTemplate, std::string_view templateName);
    void CreatePlayer(IPlayer& player);
    void CountKill(Actor& target);

    const Models::GameType _gameType;
    mutable ISingleFightController* _fightController = nullptr;
    Rules _rules;
    IPlotActorBody* _plotActorBody = nullptr;
    std::vector<Ref<Transform>> _bornPoints;

    std::shared_ptr<CityWall> _cityWall;
    /// Outlives `Clear`, since the actors' handlers run until the controller has stopped.
    std::unique_ptr<FightingPlayer> _createdPlayer;
    FightingPlayer* _player = nullptr;
    std::unique_ptr<WallTemplateWait> _wallTemplateWait;

    const std::unique_ptr<GameTimeClock> _timeClock;
    const std::unique_ptr<GameConfigPropertyManager> _config;
    const std::unique_ptr<CardLotteryMachine> _cardLotteryMachine;
    const std::unique_ptr<IFightSettlementManager> _settlement;
    const std::unique_ptr<FrameDataManager> _frameDataManager;
    const std::unique_ptr<IMonsterSpawnerManager> _spawners;
    const std::unique_ptr<ActorDropWatcher> _drops;
    const std::unique_ptr<CurioManager> _curioManager;
    const std::unique_ptr<IExpUpgradeController> _expUpgradeController;

    /// These outlive `Clear` too, which may be called while one of them is being entered.
    std::vector<std::unique_ptr<State>> _states;
    StateMachine _stateMachine;
    bool _isSettled = false;
    /// Exists from `Init` to `Clear`. Posted changes watch it.
    std::shared_ptr<SinglePlayerGameLogicBase*> _life;

    Subscription _stateChanges;
    Subscription _appliedCards;
    /// Until the wall's actor is destroyed.
    std::vector<Subscription> _wallAndHeroEvents;
};

} // namespace Wallkeep::DuruderuzOdov
