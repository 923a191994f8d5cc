/*
 * Runs one fight from setup to teardown over a state machine. `Init` wires the parts and enters
 * Ready; `Run` sets up those that need the fight and moves on to the discard step or the game.
 * After each logic frame the spawners advance and a treasure box may open. `Settle` ends the
 * fighting and posts the change that leads to the result. `_life` spans the time from `Init` to
 * `Clear`, and tells the destructor and posted changes whether the run still exists.
 */
#include "roguelike/game_logic/single_player_game_logic_base.h"

#include <algorithm>
#include <map>

#include "base/numerics.h"
#include "base/process_state.h"
#include "common/core/logger.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/controllers/fight_services.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/frame/logic_looper.h"
#include "models/chapters/level_config.h"
#include "platform/engine/frame_loop.h"
#include "roguelike/curio/curio_manager.h"
#include "roguelike/curio/curio_source.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/frame_data/frame_data_manager.h"
#include "roguelike/game_logic/actor_drop_watcher.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/game_logic_states.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/plot_actor_body.h"
#include "roguelike/game_logic/union.h"
#include "roguelike/game_logic/wall_template_wait.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/models/player_damage_statistician.h"
#include "roguelike/models/treasure_box.h"
#include "roguelike/monster_spawners/monster_spawner_manager_interface.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"
#include "roguelike/skill_card_lottery/card.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/skill_card_pool_source.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using AppCore::FightCoreHelper;
using StateId = GameLogicStateId;

/// How far the fight area reaches behind the heroes and beyond the view.
constexpr float FightAreaMargin = 2.0f;

/// The speed that each mode was last played at.
struct PlaySpeeds {
    // A mode without an entry gets 1.0, while a stored speed is left as it is. The reference lets
    // `SetPlaySpeed` write through it.
    static float& Of(Models::GameType gameType) {
        return ProcessWide<PlaySpeeds>::Get().ByMode.try_emplace(gameType, 1.0f).first->second;
    }

    std::map<Models::GameType, float> ByMode;
};

int GetIdOf(const State* state) {
    return state ? state->GetId() : StateId::Unknown;
}

} // namespace

// `_drops` receives the logic while it is still under construction, so a virtual call made on it
// from there would not reach a subclass yet.
SinglePlayerGameLogicBase::SinglePlayerGameLogicBase(
    Models::GameType gameType, std::unique_ptr<IFightSettlementManager> settlement,
    std::unique_ptr<IMonsterSpawnerManager> spawners,
    std::unique_ptr<IExpUpgradeController> expUpgradeController)
    : _gameType(gameType),
      _timeClock(std::make_unique<GameTimeClock>()),
      _config(std::make_unique<GameConfigPropertyManager>()),
      _cardLotteryMachine(std::make_unique<CardLotteryMachine>()),
      _settlement(std::move(settlement)),
      _frameDataManager(std::make_unique<FrameDataManager>()),
      _spawners(std::move(spawners)),
      _drops(std::make_unique<ActorDropWatcher>(*this)),
      _curioManager(std::make_unique<CurioManager>()),
      _expUpgradeController(std::move(expUpgradeController)) {}

// Covers a run that nobody cleared. Inside a destructor the call runs this class's `Clear`, even
// if a subclass overrides it.
SinglePlayerGameLogicBase::~SinglePlayerGameLogicBase() {
    if (_life) {
        Clear();
    }
}

// Looked up on first use and then kept, so a controller published later is not noticed by this
// logic.
ISingleFightController& SinglePlayerGameLogicBase::GetFightController() const {
    if (!_fightController) {
        _fightController = &FightCoreHelper::GetFightController();
    }
    return *_fightController;
}

const Models::Map& SinglePlayerGameLogicBase::GetMap() const {
    return Require(GetFightController().GetMap(), "The fight's map");
}

SkillCardItemManager* SinglePlayerGameLogicBase::GetSkillCardItemManager(const Actor& actor) {
    return _player ? _player->GetPetHeroManager().GetSkillCardItemManager(actor) : nullptr;
}

Transform* SinglePlayerGameLogicBase::GetCurrentPlot() {
    return _plotActorBody ? _plotActorBody->GetCurrentPlot() : nullptr;
}

float SinglePlayerGameLogicBase::GetPlaySpeed() const {
    return Engine::FrameLoop::Instance().GetTimeScale();
}

void SinglePlayerGameLogicBase::SetPlaySpeed(float speed) {
    if (speed > 0.0f) {
        Engine::FrameLoop::Instance().SetTimeScale(speed);
        PlaySpeeds::Of(_gameType) = speed;
    }
}

void SinglePlayerGameLogicBase::Init(int winningStreak, int losingStreak) {
    // After `Clear`, `_life` is empty again but `_states` still holds the states, so testing both
    // also rejects a logic that has finished its run.
    if (_life || !_states.empty()) {
        throw InvalidOperationException("A game logic serves one run.");
    }
    // Set before the steps that may throw, so the destructor also clears a half-finished `Init`.
    _life = std::make_shared<SinglePlayerGameLogicBase*>(this);

    // The time limit, the settlement handlers and the event cards below come from these rules, so
    // they are read first.
    _rules = ReadRules(winningStreak, losingStreak);
    _config->Init();
    LogicFrameManager::Instance().OnAfterUpdate.Add(
        Bind<&SinglePlayerGameLogicBase::AfterLogicFrame>(this));
    _timeClock->Init(_rules.TimeLimit);
    _drops->Init();
    _settlement->Init(_rules.SettlementHandlers, *this);
    BuildStateMachine();
    SetPlaySpeed(PlaySpeeds::Of(_gameType));
    InitCardsAndCurios();
}

void SinglePlayerGameLogicBase::AddState(std::unique_ptr<State> state) {
    // `_states` owns the state, and the machine only gets a plain pointer to it. The states must
    // therefore stay in place while they are registered.
    _stateMachine.RegisterState(_states.emplace_back(std::move(state)).get());
}

void SinglePlayerGameLogicBase::BuildStateMachine() {
    for (const int id : {StateId::ReadyStateId, StateId::DiscardCardStateId,
                         StateId::ReportSettleResultFailStateId, StateId::SettleStateId}) {
        AddState<RunState>(*this, id);
    }
    AddFightingStates();
    AddState<GameOverState>(*this, StateId::GameOverStateId);
    AddState<EscapeState>(*this, StateId::EscapeStateStateId);
    AddState<HandleSettleResultState>(*this, StateId::HandleSettleResultStateId);
    AddState<ReportSettleResultState>(*this, StateId::ReportSettleResultStateId);
    AddState<WaitSettleResultReportRspState>(*this, StateId::WaitSettleResultReportRspStateId);

    ChangeState(StateId::ReadyStateId);
    // Subscribed only now, so that the entry into Ready stays unreported.
    _stateChanges = _stateMachine.OnStateChanged.Subscribe(
        [this](StateMachine&, const State* oldState, State* newState) {
            OnStateChanged(*this, GetIdOf(oldState), GetIdOf(newState), newState);
        });
}

void SinglePlayerGameLogicBase::InitCardsAndCurios() {
    IPlayer& player = Require(FightCoreHelper::Instance().MyPlayer, "The application's player");
    // Subscribed ahead of the machine's `Init`, so a card applied during that call would be passed
    // on too.
    _appliedCards = _cardLotteryMachine->OnAfterApplyCard.Subscribe(
        [this](CardLotteryMachine&, const ICard& card, FightingPlayer&, const PrizeList&, bool) {
            NotifyAppliedCard(card);
        });
    // The card source is a temporary that dies at the end of this statement, so the machine may
    // use it only during the call. The same holds for the curio source below.
    _cardLotteryMachine->Init(*this, *_rules.EventCards, _rules.GuaranteeEvents, player,
                              *CreateCardSource(player));
    _curioManager->Init(*this, *CreateCurioSource(player));
}

std::unique_ptr<ISkillCardPoolSource> SinglePlayerGameLogicBase::CreateCardSource(
    IPlayer& player) const {
    return std::make_unique<PlayerBagSkillCardPoolSource>(player);
}

std::unique_ptr<ICurioSource> SinglePlayerGameLogicBase::CreateCurioSource(IPlayer& player) const {
    return std::make_unique<ZiRidCurioSource>(player);
}

// With 5 columns of width 1 and a spacing of 0.5, the gaps take 2 and half the width is 3.5. The
// hit border then runs from -3.5 over a width of 7, centred on X = 0. `GuardWirePosition` must be
// set before, as the border starts at its Z.
void SinglePlayerGameLogicBase::SetCameraParams(Vector3 sightViewLT, Vector3 sightViewRT) {
    const Models::ILevelMonsterStanceConfig& stance = GetStance();
    const float gaps = stance.Spacing * static_cast<float>(WrappingSubtract(stance.Columns, 1));
    const float halfWidth = (gaps + stance.ColumnWidth * static_cast<float>(stance.Columns)) * 0.5f;

    _spawners->SetStartingLine(halfWidth, sightViewLT, sightViewRT, stance.Columns);
    GetFightController().HitBorder = {-halfWidth, GuardWirePosition.Z, 2.0f * halfWidth,
                                      sightViewRT.Z - GuardWirePosition.Z};
}

void SinglePlayerGameLogicBase::SetFightAreaBorder(Vector3 sightViewLT, Vector3 sightViewRT,
                                                   Vector3 sightViewLB, Vector3 sightViewRB) {
    const Transform& mainHeroPoint = Require(At(_bornPoints, 0), "The first born point");
    // The view may be wider at one end than at the other, so the outer corners count: left corners
    // at -6 and -4 give -6. The bottom comes from the first born point instead of the view, so a
    // point at Z = -3 puts it at -5.
    const float left = std::min(sightViewLT.X, sightViewLB.X);
    const float right = std::max(sightViewRT.X, sightViewRB.X);
    const float bottom = mainHeroPoint.GetPosition().Z - FightAreaMargin;
    const float top = std::max(sightViewLT.Z, sightViewRT.Z) + FightAreaMargin;

    ISingleFightController& fight = GetFightController();
    fight.FightAreaBorder = fight.MaxFightAreaBorder = Rect::FromMinMax(left, bottom, right, top);
}

Actor* SinglePlayerGameLogicBase::CreatePlotActor() {
    Actor* actor = GetFightController().AddActor(GetLevelConfig().PlotActor, Union::Player);
    if (actor) {
        // Placed before `Born`, so whatever the actor does at birth already starts from the
        // origin.
        actor->GetNode().SetPosition(Vector3::Zero);
        actor->GetNode().SetDirection(Vector3::Forward);
        actor->Born();
    }
    return actor;
}

void SinglePlayerGameLogicBase::Run(IPlotActorBody* plotActorBody) {
    if (!_player) {
        Logger::Instance().LogError("No Yet Add Player Before GameLogic Running");
        return;
    }
    // `Run` leaves Ready below, so this also turns away a second call.
    if (GetStateId() != StateId::ReadyStateId) {
        Logger::Instance().LogError("GameLogic In Running. Run Again Not Allowed");
        return;
    }
    _plotActorBody = plotActorBody;

    _player->GetPlayerDamageStatistician().SkillDamageIncludeOverflow =
        _rules.SkillDamageIncludeOverflow;
    _config->Run(*this, *_rules.EventCards, _rules.WinningStreak, _rules.LosingStreak,
                 _rules.StreakFactor);
    _spawners->Init(*this, _rules.SpawnerLevel);
    InitExpUpgradeController();
    _settlement->Run();
    // A missing manager throws here, after the parts above were set up. `Clear` takes them down
    // again.
    Require(FightCoreHelper::Instance().SingleFightManager, "The match manager").StartFight();
    _frameDataManager->Init(*this);
    _curioManager->Run();

    // A curio may just have asked for the discard step.
    if (EnableDiscardCard) {
        // The logic frames stand still during the discard step. `StartGame` lifts this pause once
        // the step is answered.
        Pause();
        ChangeState(StateId::DiscardCardStateId);
    } else {
        StartGame();
    }
}

void SinglePlayerGameLogicBase::StartGame() {
    if (GetStateId() == StateId::ReadyStateId || GetStateId() == StateId::DiscardCardStateId) {
        // Also lifts a pause made during Ready, and comes first so that the new state is entered
        // with the frames released.
        Resume();
        ChangeState(StateId::StartGameStateId);
    }
}

// Handlers find the frames already stopped. `Resume` has no event of its own.
void SinglePlayerGameLogicBase::Pause() {
    LogicFrameManager::Instance().Pause = true;
    OnGameLogicPause(*this);
}

void SinglePlayerGameLogicBase::Resume() {
    LogicFrameManager::Instance().Pause = false;
}

void SinglePlayerGameLogicBase::GameOver() {
    ChangeState(StateId::GameOverStateId);
}

void SinglePlayerGameLogicBase::Escape() {
    ChangeState(StateId::EscapeStateStateId);
}

void SinglePlayerGameLogicBase::ReportSettlement() {
    ChangeState(StateId::ReportSettleResultStateId);
}

void SinglePlayerGameLogicBase::PostChangeState(int stateId) {
    // The weak pointer turns a change posted before `Clear` into nothing afterwards, even when the
    // logic has been deleted by then.
    AppCore::LogicLooper::Instance().Post([life = std::weak_ptr(_life), stateId] {
        if (const auto alive = life.lock()) {
            SinglePlayerGameLogicBase& logic = **alive;
            // Changes still queued when the run settles are dropped, so they cannot pull it back
            // into the fight. Only the change that `Settle` posts passes; a direct `ChangeState`
            // is not held back.
            if (!logic._isSettled || stateId == StateId::HandleSettleResultStateId) {
                logic.ChangeState(stateId);
            }
        }
    });
}

void SinglePlayerGameLogicBase::GrantInitialLevels() {
    const float levels = _config->Evaluate(EffectType::ExtraInitialLevel, {}, 0.0f, false);
    _expUpgradeController->FastUpgrade(SaturatingRoundTo(levels), DrawCardParam::ForLevelUp(), 0);
}

// The flag goes up first, so changes already queued are dropped. The clock is paused before the
// settlement, so the time up to now is counted by then. `Resume` is needed because posted changes
// wait while the frames are paused, and the fight may settle during a pause.
void SinglePlayerGameLogicBase::Settle(bool isEscape) {
    _isSettled = true;
    _timeClock->Pause();
    _settlement->Settle(isEscape);
    PostChangeState(StateId::HandleSettleResultStateId);
    Resume();
    _spawners->UnInit();
}

void SinglePlayerGameLogicBase::Clear() {
    // Set on the engine directly, as `SetPlaySpeed` would overwrite the speed remembered for the
    // mode.
    Engine::FrameLoop::Instance().SetTimeScale(1.0f);
    _life.reset();
    LogicFrameManager::Instance().OnAfterUpdate.Remove(
        Bind<&SinglePlayerGameLogicBase::AfterLogicFrame>(this));
    // Dropped before the states go, so a change raised while they are unregistered reaches no
    // handler. The state objects stay in `_states`, since `Clear` may be called from within one of
    // them.
    _stateChanges.Reset();
    _stateMachine.UnregisterAllStates();

    _frameDataManager->UnInit();
    _curioManager->UnInit();
    _settlement->UnInit();
    _appliedCards.Reset();
    _cardLotteryMachine->Clean();
    CleanExpUpgradeController();
    _drops->UnInit();
    _config->UnInit();
    _timeClock->Clear();
    // After `Settle` this is the second `UnInit`, and before `Run` there was no `Init`, so the
    // spawners must bear both.
    _spawners->UnInit();
    // `_player` is null before the player clears itself, so code called from there that asks the
    // logic for its player gets null.
    if (FightingPlayer* player = std::exchange(_player, nullptr)) {
        player->Clear();
    }
    _plotActorBody = nullptr;
    if (_wallTemplateWait) {
        _wallTemplateWait->Cancel();
    }
}

// Hooked up from `Init` to `Clear`, so the spawners are also updated before `Run` has initialised
// them and after `Settle` has released them.
void SinglePlayerGameLogicBase::AfterLogicFrame(LogicFrameManager&) {
    _spawners->UpdateLogic();
    OpenTreasureBox();
}

void SinglePlayerGameLogicBase::OpenTreasureBox() {
    if (!_player || _player->StoredTBoxes.empty() || GetStateId() == StateId::GameOverStateId) {
        return;
    }
    // Without a valid wall the boxes stay queued. Otherwise one box opens per frame, so three
    // stored boxes take three frames.
    if (const Actor* wall = _player->TryGetActor(); wall && wall->IsValidState()) {
        const std::unique_ptr<ITreasureBox> box = std::move(_player->StoredTBoxes.front());
        // Taken off the queue before it opens, so a box that stores another one does not disturb
        // the removal.
        _player->StoredTBoxes.pop();
        box->Open(*this, *_player);
    }
}

void SinglePlayerGameLogicBase::NotifyAppliedCard(const ICard& card) {
    // A card without a target hero is reported too, with a null actor.
    const PetHero* hero = card.GetApplyTargetPetHero();
    GetFightController().NotifyApplySkillCard(hero ? hero->TryGetActor() : nullptr,
                                              card.GetCardLevelDefine());
}

} // namespace Wallkeep::DuruderuzOdov
