#include "sample/app/run/run_driver.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/finally.h"
#include "base/format.h"
#include "base/record.h"
#include "base/task.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/random/random.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/controllers/single_fight_controller.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/quad_tree/quad_tree.h"
#include "models/chapters/roguelike_level.h"
#include "models/maps/map.h"
#include "models/maps/map_manager.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/single_player_game_logic_factory.h"
#include "roguelike/game_logic/union.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "sample/app/run/application.h"
#include "sample/app/run/run_claims.h"
#include "sample/app/run/run_view.h"

namespace Wallkeep::Sample {

using namespace DuruderuzOdov;
using AppCore::FightCoreHelper;
using Models::GameType;

void RunOptions::DescribeFields(FieldTable<RunOptions>& fields) {
    WALLKEEP_FIELD(fields, MapName);
    WALLKEEP_FIELD(fields, WinningStreak);
    WALLKEEP_FIELD(fields, LosingStreak)
        .Within(std::numeric_limits<int>::min(), Models::MostLosingStreak);
    // 0 ends the run as it sets out; a negative time would too, and means nothing.
    WALLKEEP_FIELD(fields, DeadmanSeconds).Within(0, std::numeric_limits<int>::max());
}

/// All that a run holds. While a call of the run is in progress it outlives the driver, so that a
/// callback may destroy the driver: the run then ends when that call returns. Its steps stop
/// wherever the run has been ended under them, and touch nothing more.
class RunDriver::Run {
public:
    /// Null once the driver has gone.
    RunDriver* Driver;
    Random Choices;

    Run(RunDriver& driver, Application& app, IPlayer& player, RunOptions options);
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    /// Throws unless the run takes calls from here. `call` names the caller.
    void Check(std::string_view call) const;
    /// Begins a call that advances the run, which takes one at a time.
    void Enter(std::string_view call);
    /// Ends that call, and then the run, if it was ended meanwhile.
    void Leave();
    /// Ends the run now, or when the call in progress returns, and until then holds `keep`. What
    /// the end throws is thrown unless `isLogged`, as in a destructor.
    void AskToEnd(bool isLogged, std::shared_ptr<void> keep = nullptr);

    AppCore::ISingleFightController& GetFight() const { return *_fight; }
    ISinglePlayerGameLogic& GetLogic() const { return *_logic; }
    bool IsOver() const { return _logic->GetStateId() == GameLogicStateId::SettleStateId; }
    bool IsEnded() const { return _isEnded; }

    void AddPlayer();
    void Start();
    void Respond();
    void TakeDraws();
    void Step();
    void Play();

private:
    enum class Stage { Ready, PlayerAdded, Started };

    void RequireStage(Stage stage, std::string_view call) const;
    std::size_t PickFrom(const PrizeList& offer);

    void BuildField();
    void CreateLogic();
    void QueueDraws(std::int64_t levelsGained, const DrawCardParam& param);
    void EndNow();
    /// The run's own update of its application, which a callback may destroy.
    void UpdateApp();

    void Discard();
    void RespondToFight();
    bool IsLostOrTimeUp() const;

    // Before all that the run makes, so that a run that breaks the rule makes nothing.
    RunClaim _claim;
    Application& _app;
    IPlayer& _player;
    const RunOptions _options;
    std::unique_ptr<AppCore::ISingleFightController> _fight;
    /// After the fight's own, so that a reset during the run is refused in the run's name.
    ProcessStateLease _lease{"a run"};
    std::unique_ptr<ISinglePlayerGameLogic> _logic;
    IPlotActorBody* _ground = nullptr;
    Stage _stage = Stage::Ready;
    /// The call in progress, if any.
    std::string_view _call;
    int _depth = 0;
    /// What the application that went during the call in progress keeps for the run's end.
    std::shared_ptr<void> _kept;
    bool _isEnded = false;
    bool _isEndPending = false;
    bool _isEndLogged = false;
};

RunDriver::Run::Run(RunDriver& driver, Application& app, IPlayer& player, RunOptions options)
    : Driver(&driver),
      Choices(static_cast<int>(options.FightId)),
      _claim(app, [this](std::shared_ptr<void> keep) { AskToEnd(true, std::move(keep)); }),
      _app(app),
      _player(player),
      _options(std::move(options)),
      _fight(std::make_unique<AppCore::SingleFightController>(app, _options.MapName,
                                                              _options.FightId)) {
    if (!_fight->GetMap()) {
        throw InvalidDataException(Format("{0} has no map '{1}'.",
                                          Models::MapManager::Instance().GetFileName(),
                                          ShownName{_options.MapName}));
    }
    FightCoreHelper::Instance().FightController = _fight.get();
    FightCoreHelper::Instance().MyPlayer = &player;
    try {
        if (_options.View) {
            _options.View->Open(*_fight);
        }
        BuildField();
        CreateLogic();
    } catch (...) {
        // The failure that stopped the set-up is the one to say.
        AskToEnd(true);
        throw;
    }
}

void RunDriver::Run::Check(std::string_view call) const {
    _claim.Check(call);
    if (_isEnded) {
        throw InvalidOperationException(Format("{0} was called after the run had ended.", call));
    }
}

void RunDriver::Run::Enter(std::string_view call) {
    Check(call);
    if (_depth > 0) {
        RefuseNestedCall(call, _call);
    }
    _call = call;
    _claim.Call = call;
    ++_depth;
}

void RunDriver::Run::Leave() {
    if (--_depth > 0) {
        return;
    }
    _claim.Call = {};
    if (_isEndPending) {
        const std::shared_ptr<void> kept = std::move(_kept);
        EndNow();
    }
}

void RunDriver::Run::AskToEnd(bool isLogged, std::shared_ptr<void> keep) {
    _isEnded = true;
    _isEndLogged = _isEndLogged || isLogged;
    if (_depth > 0) {
        _isEndPending = true;
        if (keep) {
            _kept = std::move(keep);
        }
    } else {
        EndNow();
    }
}

void RunDriver::Run::EndNow() {
    _isEndPending = false;
    // Either the driver's end or its application's, whichever comes first.
    if (!_fight) {
        return;
    }
    FirstFailure failure;
    if (_logic) {
        failure.Run([this] { _logic->Clear(); });
    }
    failure.Run([this] { _fight->Stop(); });
    // The logic goes last, for it hears of every actor that the controller destroys.
    _fight.reset();
    _logic.reset();
    if (_options.View) {
        failure.Run([this] { _options.View->Close(); });
    }
    FightCoreHelper::Instance().MyPlayer = nullptr;
    if (!failure.Get()) {
        return;
    }
    if (_isEndLogged) {
        Logger::Instance().LogException(failure.Get());
    } else {
        failure.Rethrow();
    }
}

void RunDriver::Run::UpdateApp() {
    _claim.IsUpdating = true;
    TryFinally([this] { _app.Update(); }, [this] { _claim.IsUpdating = false; });
}

void RunDriver::Run::RequireStage(Stage stage, std::string_view call) const {
    if (_stage == stage) {
        return;
    }
    constexpr std::string_view Order = "A run takes AddPlayer, then Start, then its steps.";
    switch (stage) {
        case Stage::Ready:
            throw InvalidOperationException(
                Format("{0} was called once the run had its player. {1}", call, Order));
        case Stage::PlayerAdded:
            throw InvalidOperationException(
                Format(_stage == Stage::Ready ? "{0} was called before AddPlayer. {1}"
                                              : "{0} was called once the run had started. {1}",
                       call, Order));
        case Stage::Started:
            throw InvalidOperationException(Format(
                "{0} was called before Start, and the run would never end. {1}", call, Order));
    }
}

std::size_t RunDriver::Run::PickFrom(const PrizeList& offer) {
    // A copy, which the pick may outlive: it may destroy the driver that holds it.
    const CardPick pick = Driver ? Driver->Pick : nullptr;
    if (!pick) {
        throw InvalidOperationException(
            "RunDriver::Pick is empty: it must choose from each offer.");
    }
    const std::size_t index = pick(offer);
    if (index >= offer.size()) {
        throw ArgumentOutOfRangeException(
            Format("RunDriver::Pick chose the card at {0} of an offer of {1}; it must choose an "
                   "index below {1}.",
                   index, offer.size()));
    }
    return index;
}

void RunDriver::Run::BuildField() {
    const RunScene& scene = _options.Scene;
    const Vector2 max(scene.FieldHalfSize, scene.FieldHalfSize);
    const Vector2 min(-max.X, -max.Y);
    const Vector2 step(scene.CellSize, scene.CellSize);

    const auto navigation = AppCore::NavigationFactory::CreateNavgation();
    navigation->GenWayPoint(min, max, step, 0, 0.0f);
    navigation->BuildNavigationMap();
    _fight->SetNavigation(navigation);

    for (int unionId = Union::Player; unionId <= Union::NPC; ++unionId) {
        const auto tree = AppCore::QuadTreeFactory::CreateQuadTree();
        tree->InitQuadTree({min.X, min.Y, max.X, max.Y}, scene.QuadTreeDepth);
        _fight->SetQuadTree(unionId, tree, step);
    }
}

void RunDriver::Run::CreateLogic() {
    _logic = SinglePlayerGameLogicFactory::Create(_fight->GetMap()->GameType);
    _fight->GameLogic = _logic.get();
    _logic->CityWallPosition = _options.Scene.CityWallPosition;
    _logic->GuardWirePosition = _options.Scene.GuardWirePosition;
    _logic->Init(_options.WinningStreak, _options.LosingStreak);

    _logic->GetExpUpgradeController().OnLevelChanged +=
        [this](IExpUpgradeController&, int oldLevel, int newLevel, const DrawCardParam& param) {
            QueueDraws(std::int64_t{newLevel} - oldLevel, param);
        };
}

/// One draw for each level gained, and none for a level lost. The lottery bounds its queue.
void RunDriver::Run::QueueDraws(std::int64_t levelsGained, const DrawCardParam& param) {
    constexpr std::int64_t MostDraws = std::numeric_limits<int>::max();
    _logic->GetCardLotteryMachine().AddDraw(
        static_cast<int>(std::clamp<std::int64_t>(levelsGained, 0, MostDraws)), param);
}

void RunDriver::Run::AddPlayer() {
    RequireStage(Stage::Ready, "RunDriver::AddPlayer");
    _stage = Stage::PlayerAdded;
    const Task<> added = _logic->AddPlayerActors(_player);
    while (!added.IsCompleted()) {
        UpdateApp();
        if (_isEnded) {
            return;
        }
    }
    added.GetResult();

    const RunScene& scene = _options.Scene;
    const Vector3 farLeft(-scene.ViewHalfWidth, 0.0f, scene.ViewFar);
    const Vector3 farRight(scene.ViewHalfWidth, 0.0f, scene.ViewFar);
    const Vector3 nearLeft(-scene.ViewHalfWidth, 0.0f, scene.ViewNear);
    const Vector3 nearRight(scene.ViewHalfWidth, 0.0f, scene.ViewNear);
    _logic->SetCameraParams(farLeft, farRight);
    _logic->SetFightAreaBorder(farLeft, farRight, nearLeft, nearRight);
    Actor* const plotActor = _logic->CreatePlotActor();
    if (_isEnded) {
        return;
    }
    _fight->SetPlotActor(plotActor);
    if (plotActor && _options.View) {
        _ground = _options.View->ShowGround(*plotActor);
    }
}

void RunDriver::Run::Start() {
    RequireStage(Stage::PlayerAdded, "RunDriver::Start");
    _stage = Stage::Started;
    // Starting the frames clears their pause, which `Run` may ask for.
    _fight->Start();
    if (!_isEnded) {
        _logic->Run(_ground);
    }
    if (!_isEnded) {
        _logic->GetCardLotteryMachine().DrawAndUseWeapenBaseCard(_logic->RequirePlayer());
    }
}

void RunDriver::Run::Respond() {
    switch (const int state = _logic->GetStateId()) {
        case GameLogicStateId::DiscardCardStateId:
            Discard();
            if (!_isEnded) {
                _logic->StartGame();
            }
            break;
        case GameLogicStateId::HandleSettleResultStateId:
        case GameLogicStateId::ReportSettleResultFailStateId:
            _logic->ReportSettlement();
            break;
        case GameLogicStateId::WaitSettleResultReportRspStateId:
            _app.GetSettlementServer().Answer();
            break;
        default:
            if (state >= GameLogicStateId::StartGameStateId &&
                state < GameLogicStateId::GameOverStateId) {
                RespondToFight();
            }
    }
}

void RunDriver::Run::RespondToFight() {
    using Challenge = AbysmChallengeGameLogicStateId;
    if (IsLostOrTimeUp()) {
        _logic->GameOver();
    } else if (_fight->GetMap()->GameType == GameType::AbyssChallenge &&
               _logic->GetStateId() == Challenge::ConfigureMonsterStateId) {
        _logic->ChangeState(Challenge::ChooseSkillCardStateId);
        TakeDraws();
        if (!_isEnded) {
            _logic->Resume();
        }
    } else {
        TakeDraws();
    }
}

void RunDriver::Run::TakeDraws() {
    PrizeList offer;
    while (!_isEnded && _logic->GetPlayer() &&
           _logic->GetCardLotteryMachine().GetRemainDraws() > 0) {
        CardLotteryMachine& lottery = _logic->GetCardLotteryMachine();
        lottery.Draw(offer, true);
        if (!_isEnded && !offer.empty()) {
            const std::size_t index = PickFrom(offer);
            if (!_isEnded) {
                lottery.ChooseCard(offer[index], _logic->RequirePlayer(), offer);
            }
        }
    }
}

void RunDriver::Run::Discard() {
    CardLotteryMachine& lottery = _logic->GetCardLotteryMachine();
    PrizeList offer;
    lottery.DrawSkillCardForDiscard(offer,
                                    _logic->GetGameConfigPropertyManager().DiscardCardRangeCount);
    if (!_isEnded && !offer.empty()) {
        const std::size_t index = PickFrom(offer);
        if (!_isEnded) {
            lottery.Discard(*offer[index]->card, offer, _logic->RequirePlayer());
        }
    }
}

bool RunDriver::Run::IsLostOrTimeUp() const {
    const Actor* wall = _fight->GetCityWallActor();
    if (!wall || wall->GetState() == AppCore::ActorState::Died) {
        return true;
    }
    return _fight->GetMap()->GameType == GameType::Deadman &&
           _logic->GetTimeClock().GetNow() >= std::int64_t{_options.DeadmanSeconds} * 1000;
}

void RunDriver::Run::Step() {
    Respond();
    if (!_isEnded) {
        UpdateApp();
    }
}

void RunDriver::Run::Play() {
    RequireStage(Stage::Started, "RunDriver::Play");
    while (!_isEnded && !IsOver()) {
        Step();
    }
}

RunDriver::RunDriver(Application& app, IPlayer& player, RunOptions options)
    : _run(std::make_shared<Run>(*this, app, player, std::move(options))) {
    Pick = [&choices = _run->Choices](const PrizeList& offer) {
        return choices.Next(static_cast<int>(offer.size()));
    };
}

RunDriver::~RunDriver() {
    _run->Driver = nullptr;
    _run->AskToEnd(true);
}

/// Runs `body` as the run's one call in progress. The run stays while it runs, though a callback
/// destroys the driver.
template <class Body>
void RunDriver::Advance(std::string_view call, Body body) {
    const std::shared_ptr<Run> run = _run;
    run->Enter(call);
    TryFinally([&] { body(*run); }, [&] { run->Leave(); });
}

AppCore::ISingleFightController& RunDriver::GetFight() const {
    _run->Check("RunDriver::GetFight");
    return _run->GetFight();
}

ISinglePlayerGameLogic& RunDriver::GetLogic() const {
    _run->Check("RunDriver::GetLogic");
    return _run->GetLogic();
}

void RunDriver::AddPlayer() {
    Advance("RunDriver::AddPlayer", [](Run& run) { run.AddPlayer(); });
}

void RunDriver::Start() {
    Advance("RunDriver::Start", [](Run& run) { run.Start(); });
}

void RunDriver::Respond() {
    Advance("RunDriver::Respond", [](Run& run) { run.Respond(); });
}

void RunDriver::TakeDraws() {
    Advance("RunDriver::TakeDraws", [](Run& run) { run.TakeDraws(); });
}

void RunDriver::Step() {
    Advance("RunDriver::Step", [](Run& run) { run.Step(); });
}

bool RunDriver::IsOver() const {
    _run->Check("RunDriver::IsOver");
    return _run->IsOver();
}

bool RunDriver::IsEnded() const {
    return _run->IsEnded();
}

void RunDriver::Play() {
    Advance("RunDriver::Play", [](Run& run) { run.Play(); });
}

void RunDriver::End() {
    _run->Check("RunDriver::End");
    _run->AskToEnd(false);
}

} // namespace Wallkeep::Sample
