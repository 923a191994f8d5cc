#include "sample/app/run/application.h"

#include <algorithm>
#include <string_view>

#include "app_client/scene_object_pool.h"
#include "base/exception.h"
#include "base/finally.h"
#include "base/format.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "common/messaging/message_looper.h"
#include "common/pools/byte_array_pool.h"
#include "common/pools/collection_pool.h"
#include "common/timers/logic_time.h"
#include "fight_core/characters/actor_level_manager.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/definitions/abysm_challenge_config.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "fight_core/definitions/hero_weapon_manager.h"
#include "fight_core/frame/logic_looper.h"
#include "fight_core/frame/logic_work_manager.h"
#include "fight_core/register_types.h"
#include "models/chapters/abyss_challenge_chapter_manager.h"
#include "models/chapters/deadman_chapter_manager.h"
#include "models/chapters/roguelike_chapter_manager.h"
#include "models/maps/map_manager.h"
#include "models/register_types.h"
#include "models/tables/pet_level_manager.h"
#include "models/tables/player_level_manager.h"
#include "models/tables/quality_level_manager.h"
#include "platform/engine/frame_loop.h"
#include "roguelike/actor_drop/drop_actor_spawner_manager.h"
#include "roguelike/monster_spawners/spawner_timeline_manager.h"
#include "roguelike/register_types.h"

namespace Wallkeep::Sample {
namespace {

using AppCore::FightCoreHelper;

constexpr int MaxDelayFreeCountPerFrame = 100;
constexpr std::string_view MapsFile = "Maps.json";

/// Content given one folder too high, as the folder that holds the game's folder, holds none of
/// the game's files, each of which would be said to be missing: this is said once, with the folder
/// below that holds them. A source that cannot list its files is left to say each.
void RequireGameFiles() {
    const auto files = ConfigManager::Instance().ListFiles("");
    const auto isGameFile = [](std::string_view file) {
        return file.ends_with(".json") && file.find('/') == std::string_view::npos;
    };
    if (!files || std::ranges::any_of(*files, isGameFile)) {
        return;
    }
    std::string_view holder;
    for (const std::string_view file : *files) {
        const std::size_t slash = file.rfind('/');
        if (slash == std::string_view::npos || file.substr(slash + 1) != MapsFile) {
            continue;
        }
        const std::string_view folder = file.substr(0, slash);
        if (holder.empty() || std::ranges::count(folder, '/') < std::ranges::count(holder, '/')) {
            holder = folder;
        }
    }
    if (holder.empty()) {
        throw InvalidDataException(
            Format("The content holds none of the game's files, such as {0}.", MapsFile));
    }
    throw InvalidDataException(
        Format("The content holds none of the game's files, such as {0}; its folder '{1}' does, "
               "and is the one to give as the content.",
               MapsFile, ShownName{holder}));
}

void LoadLevels() {
    Models::MapManager::Instance().Start(MapsFile);
    Models::RoguelikeChapterManager::Instance().Start("RoguelikeChapters.json",
                                                      "RoguelikeLevels.json");
    Models::DeadmanChapterManager::Instance().Start("DeadmanChapters.json", "DeadmanLevels.json");
    Models::AbyssChallengeChapterManager::Instance().Start("AbyssChallengeChapters.json",
                                                           "AbyssChallengeLevels.json");
}

void LoadTables() {
    Models::PlayerLevelManager::Instance().Start("PlayerLevels.json");
    Models::PetLevelManager::Instance().Start("PetLevels.json");
    Models::QualityLevelManager::Instance().Start("QualityLevels.json");
    AppCore::ActorLevelManager::Instance().Start("ActorLevels.json");
    AppCore::HeroWeaponManager::Instance().Start("HeroWeapons.json");
    DuruderuzOdov::DropActorSpawnerManager::Instance().Start();
    // Read now, though only a challenge draws its groups: the lotteries' prizes are checked
    // against it with the rest of the content.
    AppCore::ClientBuffLevelLibrary::Find({});
    // Read now, though a run reads them when its level starts: the names that every level of
    // every mode gives for them are checked with the rest of the content.
    DuruderuzOdov::ReadSpawnerFile(AppCore::ConfigConsts::MonsterSpawner,
                                   AppCore::ContentTables::MonsterSpawners);
    DuruderuzOdov::ReadSpawnerFile(AppCore::ConfigConsts::AbysChallengeMonsterSpawner,
                                   AppCore::ContentTables::ChallengeSpawners);
}

void AddReferences(ContentReferences& references) {
    references.AddReference(ContentTables::Player, "Pets[].Pet", "pet");
}

/// Without them every define file would load as if it named no class, and the first content that
/// names one would be blamed for it.
void RequireGameTypes() {
    if (!TypeRegistry::Instance().FindModule(DuruderuzOdov::ModuleName)) {
        throw InvalidOperationException(
            "The game's types are not registered: call RegisterGameTypes() once, after StartHost "
            "and before the first Application.");
    }
}

} // namespace

/// The lotteries of "DropSchemes.json": `{"Scheme": {"Item": 10, "OtherItem": 5}}`.
class Application::DropSchemes final : public AppCore::IForeachDropDefineSchemes {
public:
    void ForeachItemsProbability(
        std::string_view lotteryName,
        FunctionRef<void(std::string_view name, int weight)> visit) override {
        if (const Items* items = Require(_schemes, FileName).TryGetValue(lotteryName)) {
            for (const auto& [name, weight] : *items) {
                visit(name, weight);
            }
        }
    }

private:
    using Items = std::vector<std::pair<std::string, int>>;
    using Schemes = LogicDictionary<std::string, Items>;

    static constexpr std::string_view FileName = "DropSchemes.json";

    const std::shared_ptr<const Schemes> _schemes = Load();

    static std::shared_ptr<const Schemes> Load() {
        auto schemes = ConfigManager::Instance().Get<Schemes>(FileName, false);
        if (schemes) {
            ContentReferences::Instance().AddFile(FileName, AppCore::ContentTables::DropSchemes);
        }
        return schemes;
    }
};

void RegisterGameTypes() {
    TypeRegistry& types = TypeRegistry::Instance();
    AppCore::RegisterTypes(types);
    Models::RegisterTypes(types);
    DuruderuzOdov::RegisterTypes(types);

    ContentReferences& references = ContentReferences::Instance();
    AppCore::AddReferences(references);
    Models::AddReferences(references);
    AddReferences(references);
}

/// They stop when the last of the application and its run lets them go.
class Application::Services {
public:
    LocalServer Server;
    std::unique_ptr<DropSchemes> Schemes;
    /// Set once the application has started them all.
    bool IsRunning = false;

    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services();
};

Application::Services::~Services() {
    if (!IsRunning) {
        return;
    }
    FightCoreHelper& helper = FightCoreHelper::Instance();
    helper.SingleFightManager = nullptr;
    helper.PlayerController = nullptr;
    helper.privilegeRefreshCountGetter = nullptr;
    helper.drawEventCardGuaranteeIsExist = nullptr;
    helper.foreachDropDefineSchemes = nullptr;

    AppCore::LogicWorkManager::Instance().Stop();
    AppCore::LogicLooper::Instance().Stop();
}

Application::Application(int workerCount) : Application(workerCount, [] {}) {}

Application::Application(int workerCount, FunctionRef<void()> claimed)
    : _services(std::make_shared<Services>()), Server(_services->Server) {
    claimed();
    RequireGameTypes();
    RequireGameFiles();
    _services->Schemes = std::make_unique<DropSchemes>();
    // Bad content throws here, before anything points to this object.
    DefineManager::Instance().Start();
    LoadLevels();
    LoadTables();

    AppClient::ClientApp::SetApplication(this);
    AppClient::SceneObjectPool::Init(MaxDelayFreeCountPerFrame, 0, false);
    AppCore::LogicLooper::Instance().Start();
    AppCore::LogicWorkManager::Instance().Start(workerCount);

    FightCoreHelper& helper = FightCoreHelper::Instance();
    helper.IsSimulator = true;
    helper.FrameCountPerUpdate = 1;
    helper.PlayerController = &Server;
    helper.privilegeRefreshCountGetter = &Server;
    helper.drawEventCardGuaranteeIsExist = &Server;
    helper.foreachDropDefineSchemes = _services->Schemes.get();
    SetSettlementServer(Server);
    _services->IsRunning = true;
}

Application::~Application() {
    // The services stop as the run ends, or once the call of the run that destroys the
    // application has returned.
    _claim.EndRun(std::move(_services));
    AppClient::ClientApp::SetApplication(nullptr);
}

void Application::SetSettlementServer(ISettlementServer& server) {
    CheckThread("Application::SetSettlementServer");
    _settlementServer = &server;
    FightCoreHelper::Instance().SingleFightManager = &server;
}

void Application::Update() {
    _claim.CheckUpdate("Application::Update");
    // Held apart from the application, which a callback of the frame may destroy.
    static thread_local bool isUpdating = false;
    if (isUpdating) {
        RefuseNestedCall("Application::Update", "Application::Update");
    }
    isUpdating = true;
    const ScopeExit updated([] { isUpdating = false; });
    Engine::FrameLoop::Instance().Step(LogicTime::IntervalSeconds);
    // Outside the engine's step, which would only log a failure.
    OnUpdate(*this);
    AppClient::SceneObjectPool::Update();
    MessageLooper::Instance().RunOnce();
}

void Application::DumpLeaks() {
    ObjectPool::Instance().DumpLeaks();
    CollectionPools::DumpLeaks();
    ByteArrayPool::Instance().DumpLeaks();
}

} // namespace Wallkeep::Sample
