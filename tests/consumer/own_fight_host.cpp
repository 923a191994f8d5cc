#include <cstdio>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app_client/client_app.h"
#include "app_client/scene_object_pool.h"
#include "base/exception.h"
#include "base/process_state.h"
#include "common/core/logger.h"
#include "common/defines/define_manager.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/controllers/single_fight_controller.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/frame/logic_looper.h"
#include "fight_core/frame/logic_work_manager.h"
#include "models/chapters/roguelike_chapter_manager.h"
#include "models/maps/map.h"
#include "models/maps/map_manager.h"
#include "models/tables/pet_level_manager.h"
#include "models/tables/player_level_manager.h"
#include "models/tables/quality_level_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/game_logic/single_player_game_logic_factory.h"
#include "sample/app/host/console_log_writer.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/run/application.h"
#include "sample/app/run/local_player.h"
#include "sample/app/run/local_server.h"
#include "sample/app/run/start_host.h"

// A host that builds its fight from the libraries, with an application and a driver of its own
// and none of the sample's run pieces, and breaks the one-fight rule that the fight core keeps:
// each mistake must end in the exception that names the rule, and the fight must play on as if it
// had not been made.
namespace {

using namespace Wallkeep;

constexpr std::string_view Rule = "A process plays one fight at a time";

int failures = 0;

/// What `call` threw, as "ClassName: message", or "" when it returned.
template <class Call>
std::string Catch(Call call) {
    try {
        call();
    } catch (...) {
        return ToString(std::current_exception());
    }
    return {};
}

void Expect(std::string_view mistake, const std::string& failure,
            std::initializer_list<std::string_view> words) {
    bool isNamed = failure.starts_with("InvalidOperationException: ");
    for (const std::string_view word : words) {
        isNamed = isNamed && failure.find(word) != std::string::npos;
    }
    std::printf("%s: %s\n  %s\n", isNamed ? "named" : "FAILED", std::string(mistake).c_str(),
                failure.empty() ? "(nothing was thrown)" : failure.c_str());
    failures += isNamed ? 0 : 1;
}

/// The host's own engine, whose one update steps the fight's frame loop, and the sample's stand-ins
/// for the game server and the player.
class OwnApp final : public AppClient::IApp {
public:
    Sample::LocalServer Server;
    Sample::LocalPlayer Player;

    OwnApp() {
        Player.Load("Player.json");
        AppClient::ClientApp::SetApplication(this);
        AppClient::SceneObjectPool::Init(100, 0, false);
        AppCore::LogicLooper::Instance().Start();
        AppCore::LogicWorkManager::Instance().Start(1);
        AppCore::FightCoreHelper& helper = AppCore::FightCoreHelper::Instance();
        helper.IsSimulator = true;
        helper.FrameCountPerUpdate = 1;
        helper.MyPlayer = &Player;
        helper.SingleFightManager = &Server;
        helper.PlayerController = &Server;
        helper.privilegeRefreshCountGetter = &Server;
        helper.drawEventCardGuaranteeIsExist = &Server;
    }
    OwnApp(const OwnApp&) = delete;
    OwnApp& operator=(const OwnApp&) = delete;
    ~OwnApp() override {
        AppCore::FightCoreHelper& helper = AppCore::FightCoreHelper::Instance();
        helper.MyPlayer = nullptr;
        helper.SingleFightManager = nullptr;
        helper.PlayerController = nullptr;
        helper.privilegeRefreshCountGetter = nullptr;
        helper.drawEventCardGuaranteeIsExist = nullptr;
        AppCore::LogicWorkManager::Instance().Stop();
        AppCore::LogicLooper::Instance().Stop();
        AppClient::ClientApp::SetApplication(nullptr);
    }

    void Update() { OnUpdate(*this); }
};

/// The host's own driver: a fight on a map of the sample's content, with its game logic in Ready.
class OwnFight {
public:
    OwnFight(OwnApp& app, std::string_view mapName, std::int64_t fightId)
        : _fight(app, mapName, fightId),
          _logic(DuruderuzOdov::SinglePlayerGameLogicFactory::Create(_fight.GetMap()->GameType)) {
        AppCore::FightCoreHelper::Instance().FightController = &_fight;
        _fight.GameLogic = _logic.get();
        _logic->Init(0, 0);
        _fight.Start();
    }
    OwnFight(const OwnFight&) = delete;
    OwnFight& operator=(const OwnFight&) = delete;
    ~OwnFight() {
        _logic->Clear();
        _fight.Stop();
    }

    static std::uint32_t GetFrameId() {
        return AppCore::LogicFrameManager::Instance().GetFrameId();
    }

private:
    AppCore::SingleFightController _fight;
    std::unique_ptr<DuruderuzOdov::ISinglePlayerGameLogic> _logic;
};

void LoadContent() {
    Sample::StartHost(std::make_shared<Sample::FolderConfigLoader>(CONTENT));
    Sample::RegisterGameTypes();
    DefineManager::Instance().Start();
    Models::MapManager::Instance().Start("Maps.json");
    Models::RoguelikeChapterManager::Instance().Start("RoguelikeChapters.json",
                                                      "RoguelikeLevels.json");
    Models::PlayerLevelManager::Instance().Start("PlayerLevels.json");
    Models::PetLevelManager::Instance().Start("PetLevels.json");
    Models::QualityLevelManager::Instance().Start("QualityLevels.json");
}

void MakeMistakesOfOneFight() {
    OwnApp app;
    std::optional<OwnFight> fight(std::in_place, app, "Orchard", 1);
    app.Update();

    Expect("ResetProcessState() while the fight lives", Catch([] { ResetProcessState(); }),
           {"while a fight controller is alive"});
    Expect("a second SingleFightController while the first lives",
           Catch([&] { AppCore::SingleFightController second(app, "Orchard", 2); }),
           {"A second SingleFightController was made while one lives.", Rule});
    Expect("a step from another thread", Catch([&] {
               std::exception_ptr failure;
               std::thread([&] {
                   try {
                       app.Update();
                   } catch (...) {
                       failure = std::current_exception();
                   }
               }).join();
               if (failure) {
                   std::rethrow_exception(failure);
               }
           }),
           {"another thread than the one that made the fight controller", Rule});

    // Nothing was touched: each step is still one frame.
    app.Update();
    if (OwnFight::GetFrameId() != 2) {
        std::printf("FAILED: after the mistakes the fight is at frame %u, not 2\n",
                    OwnFight::GetFrameId());
        ++failures;
    }
    // Once it has gone, another is taken.
    fight.reset();
    fight.emplace(app, "Orchard", 2);
    app.Update();
    if (OwnFight::GetFrameId() != 1) {
        std::puts("FAILED: the next fight did not start at frame 1");
        ++failures;
    }
}

} // namespace

/// Prints each mistake and what it met, and fails unless each was named.
int main() {
    try {
        Logger::Instance().AddWriter(LogTarget::Console,
                                     std::make_unique<Sample::ConsoleLogWriter>(stderr, stderr));
        LoadContent();
        MakeMistakesOfOneFight();
        ResetProcessState();
    } catch (...) {
        std::printf("FAILED: %s\n", ToString(std::current_exception()).c_str());
        return EXIT_FAILURE;
    }
    std::printf("own fight host: %s\n", failures == 0 ? "every mistake named" : "FAILED");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
