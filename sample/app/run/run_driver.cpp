#include "sample/app/run/run_driver.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "base/format.h"
#include "base/record.h"
#include "base/task.h"
#include "base/text.h"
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

RunDriver::RunDriver(Application& app, IPlayer& player, RunOptions options)
    : Pick(
          [this](const PrizeList& offer) { return _choices.Next(static_cast<int>(offer.size())); }),
      _claim(app, [this] { End(); }),
      _app(app),
      _player(player),
      _options(std::move(options)),
      _choices(static_cast<int>(_options.FightId)),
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
        End();
        throw;
    }
}

RunDriver::~RunDriver() {
    End();
}

AppCore::ISingleFightController& RunDriver::GetFight() const {
    _claim.Check("RunDriver::GetFight");
    return *_fight;
}

ISinglePlayerGameLogic& RunDriver::GetLogic() const {
    _claim.Check("RunDriver::GetLogic");
    return *_logic;
}

void RunDriver::RequireStage(Stage stage, std::string_view call) const {
    _claim.Check(call);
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

std::size_t RunDriver::PickFrom(const PrizeList& offer) {
    if (!Pick) {
        throw InvalidOperationException(
            "RunDriver::Pick is empty: it must choose from each offer.");
    }
    const std::size_t index = Pick(offer);
    if (index >= offer.size()) {
        throw ArgumentOutOfRangeException(
            Format("RunDriver::Pick chose the card at {0} of an offer of {1}; it must choose an "
                   "index below {1}.",
                   index, offer.size()));
    }
    return index;
}

void RunDriver::BuildField() {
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

void RunDriver::CreateLogic() {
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
void RunDriver::QueueDraws(std::int64_t levelsGained, const DrawCardParam& param) {
    constexpr std::int64_t MostDraws = std::numeric_limits<int>::max();
    _logic->GetCardLotteryMachine().AddDraw(
        static_cast<int>(std::clamp<std::int64_t>(levelsGained, 0, MostDraws)), param);
}

void RunDriver::AddPlayer() {
    RequireStage(Stage::Ready, "RunDriver::AddPlayer");
    _stage = Stage::PlayerAdded;
    const Task<> added = _logic->AddPlayerActors(_player);
    while (!added.IsCompleted()) {
        _app.Update();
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
    _fight->SetPlotActor(plotActor);
    if (plotActor && _options.View) {
        _ground = _options.View->ShowGround(*plotActor);
    }
}

void RunDriver::Start() {
    RequireStage(Stage::PlayerAdded, "RunDriver::Start");
    _stage = Stage::Started;
    // Starting the frames clears their pause, which `Run` may ask for.
    _fight->Start();
    _logic->Run(_ground);
    _logic->GetCardLotteryMachine().DrawAndUseWeapenBaseCard(_logic->RequirePlayer());
}

void RunDriver::End() {
    // Either the driver's end or its application's, whichever comes first.
    if (!_fight) {
        return;
    }
    if (_logic) {
        _logic->Clear();
    }
    _fight->Stop();
    // The logic goes last, for it hears of every actor that the controller destroys.
    _fight.reset();
    _logic.reset();
    if (_options.View) {
        _options.View->Close();
    }
    FightCoreHelper::Instance().MyPlayer = nullptr;
}

void RunDriver::Respond() {
    _claim.Check("RunDriver::Respond");
    switch (const int state = _logic->GetStateId()) {
        case GameLogicStateId::DiscardCardStateId:
            Discard();
            _logic->StartGame();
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

void RunDriver::RespondToFight() {
    using Challenge = AbysmChallengeGameLogicStateId;
    if (IsLostOrTimeUp()) {
        _logic->GameOver();
    } else if (_fight->GetMap()->GameType == GameType::AbyssChallenge &&
               _logic->GetStateId() == Challenge::ConfigureMonsterStateId) {
        _logic->ChangeState(Challenge::ChooseSkillCardStateId);
        TakeDraws();
        _logic->Resume();
    } else {
        TakeDraws();
    }
}

void RunDriver::TakeDraws() {
    _claim.Check("RunDriver::TakeDraws");
    CardLotteryMachine& lottery = _logic->GetCardLotteryMachine();
    PrizeList offer;
    while (_logic->GetPlayer() && lottery.GetRemainDraws() > 0) {
        lottery.Draw(offer, true);
        if (!offer.empty()) {
            lottery.ChooseCard(offer[PickFrom(offer)], _logic->RequirePlayer(), offer);
        }
    }
}

void RunDriver::Discard() {
    CardLotteryMachine& lottery = _logic->GetCardLotteryMachine();
    PrizeList offer;
    lottery.DrawSkillCardForDiscard(offer,
                                    _logic->GetGameConfigPropertyManager().DiscardCardRangeCount);
    if (!offer.empty()) {
        lottery.Discard(*offer[PickFrom(offer)]->card, offer, _logic->RequirePlayer());
    }
}

bool RunDriver::IsLostOrTimeUp() const {
    const Actor* wall = _fight->GetCityWallActor();
    if (!wall || wall->GetState() == AppCore::ActorState::Died) {
        return true;
    }
    return _fight->GetMap()->GameType == GameType::Deadman &&
           _logic->GetTimeClock().GetNow() >= std::int64_t{_options.DeadmanSeconds} * 1000;
}

void RunDriver::Step() {
    _claim.Check("RunDriver::Step");
    Respond();
    _app.Update();
}

bool RunDriver::IsOver() const {
    _claim.Check("RunDriver::IsOver");
    return _logic->GetStateId() == GameLogicStateId::SettleStateId;
}

void RunDriver::Play() {
    RequireStage(Stage::Started, "RunDriver::Play");
    while (!IsOver()) {
        Step();
    }
}

} // namespace Wallkeep::Sample
