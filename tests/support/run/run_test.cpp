/*
 * Keeps a whole game configuration in memory and runs a fight on it frame by frame. Patches are
 * merged into `Content`, which stands in for the files the config manager loads. `CreateRun`
 * reloads that content, then builds the application and the run on top of it. `Step` updates the
 * application alone, whereas `Play` and `PlayUntil` go through the run driver as well.
 */
#include "tests/support/run/run_test.h"

#include <map>

#include "base/json.h"
#include "base/type_registry.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "common/defines/entity_type_define_query.h"
#include "fight_core/actors/actor.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "sample/app/host/json_config_serializer.h"
#include "tests/support/base/merge_json.h"

namespace Wallkeep {
namespace {

std::string GetEntityName(const TypeInfo& type) {
    const auto& entity = Require(type.FindAttribute<EntityAttribute>(), "The entity attribute");
    return std::string(entity.UseFullName ? type.GetFullName() : type.GetName());
}

} // namespace

class RunTest::Content final : public IConfigLoader {
public:
    // Keyed by file name. The transparent comparison lets `Load` search with a `string_view`
    // without building a string.
    std::map<std::string, Json, std::less<>> Files;

    std::optional<std::string> Load(std::string_view file) override {
        const auto found = Files.find(file);
        return found == Files.end() ? std::nullopt : std::optional(found->second.ToString());
    }
};

RunTest::RunTest() : _content(std::make_shared<Content>()) {
    // The types come first, because the attributes looked up from here on are found through them.
    Sample::RegisterGameTypes();
    const DefaultEntityTypeDefineQuery defines{ModuleNames()};
    for (const DefineFileNameInfo& file : defines.GetDefinesFileName()) {
        // Each define file starts as an empty object, so one that nobody patches still loads.
        Patch(file.FileName, "{}");
    }
    AddBasicContent();
    ReloadContent();
}

RunTest::~RunTest() = default;

void RunTest::TearDown() {
    EndRun();
    // Drops what the test itself logged, so that the warnings checked below come from the leak
    // dump alone.
    ClearLog();
    Sample::Application::DumpLeaks();
    EXPECT_THAT(GetWarnings(), testing::IsEmpty());
}

void RunTest::Patch(std::string_view file, std::string_view json) {
    // Creates the entry if the file is new. Nothing is reloaded here, unlike in `AddDefines`
    // during a run.
    Json& stored = _content->Files[std::string(file)];
    stored = Merge(stored, Json::Parse(json));
}

void RunTest::PatchLevels(std::string_view json) {
    for (const char* file :
         {"RoguelikeLevels.json", "DeadmanLevels.json", "AbyssChallengeLevels.json"}) {
        Patch(file, json);
    }
}

void RunTest::AddDefines(const std::type_info& defineType, const std::type_info& entityType,
                         std::string_view json) {
    const TypeRegistry& types = TypeRegistry::Instance();
    const auto* attribute = types.Get(defineType).FindAttribute<DefineAttribute>();
    Json& file = _content->Files[Require(attribute, "The define's file").FileName];

    const Json patch = Json::Parse(json);
    file = Merge(file, patch);
    for (const JsonMember& added : patch.GetMembers()) {
        // Looks at the merged define, not at the patch, so an "EntityType" given by an earlier
        // call is kept. `void` stands for a define type without a default entity.
        Json define = file.At(added.Name);
        if (entityType != typeid(void) && !define.Find("EntityType")) {
            define.Set("EntityType", GetEntityName(types.Get(entityType)));
            file.Set(added.Name, std::move(define));
        }
    }
    // Before a run this is not needed, as `CreateRun` reloads everything.
    if (_run) {
        DefineManager::Instance().Start();
    }
}

void RunTest::AddActors(std::string_view json) {
    AddDefines<AppCore::ActorDefine, AppCore::Actor>(json);
}

// Makes a card with a single level, each naming the other: "Base1" lists the level "Base1_0",
// whose "SkillCard" is "Base1". The caller's JSON is merged over the plain values and wins where
// both set a key.
void RunTest::AddCard(const std::string& name, std::string_view card, std::string_view level) {
    const std::string levelName = name + "_0";
    const Json plainCard = Json::Object(
        {{"Levels", Json::Array({levelName})}, {"MaxQuantity", 1}, {"WeightFactor", 1}});
    const Json plainLevel = Json::Object({{"SkillCard", name}});
    AddDefines<Models::SkillCardDefine>(
        Json::Object({{name, Merge(plainCard, Json::Parse(card))}}).ToString());
    AddDefines<AppCore::SkillCardLevelDefine>(
        Json::Object({{levelName, Merge(plainLevel, Json::Parse(level))}}).ToString());
}

void RunTest::GiveCard(const std::string& name, int level) {
    Models::SkillCardRecord& record = Player.Add(Player.SkillCardRecords, name);
    record.SetDefineName(name);
    record.SetLevel(level);
}

void RunTest::ReloadContent() {
    ConfigManager::Instance().Stop();
    ConfigManager::Instance().Start(_content, std::make_shared<Sample::JsonConfigSerializer>());
    // Comes after the config manager, from whose files the defines are read.
    DefineManager::Instance().Start();
}

DuruderuzOdov::ISinglePlayerGameLogic& RunTest::CreateRun(GameType mode) {
    EndRun();
    // Picks up whatever the test has patched since the constructor or the last run.
    ReloadContent();
    _app.emplace(WorkerCount);
    if (IsContentChecked) {
        // A look-up without a type reads every define file.
        DefineManager::Instance().IsDefine("Player");
        ContentReferences::Instance().Check();
    }
    // The map is named after the mode, so the keys in "Maps.json" have to match the modes' names.
    Options.MapName = Format("{0}", mode);
    return _run.emplace(*_app, Player, Options).GetLogic();
}

DuruderuzOdov::ISinglePlayerGameLogic& RunTest::StartRun(GameType mode) {
    // A test that must change something before the first player joins calls `CreateRun` itself and
    // does the next two steps later.
    CreateRun(mode);
    _run->AddPlayer();
    _run->Start();
    return GetLogic();
}

void RunTest::EndRun() {
    // The run is built on the application and has to go first. Without a run both lines do
    // nothing, so `CreateRun` and `TearDown` can call this freely.
    _run.reset();
    _app.reset();
}

Sample::RunDriver& RunTest::GetRun() {
    return Require(_run, "The test's run");
}

Sample::LocalServer& RunTest::GetServer() {
    return Require(_app, "The test's run").Server;
}

void RunTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Require(_app, "The test's run").Update();
    }
}

void RunTest::Play(int frames) {
    for (int i = 0; i < frames; ++i) {
        GetRun().Step();
    }
}

void RunTest::PlayUntil(int stateId) {
    // A cap of 18,000 frames, so that a run which never reaches the state ends in an exception
    // instead of an endless loop.
    constexpr int MaxFrames = 10 * 60 * 30;
    for (int i = 0; i < MaxFrames && GetLogic().GetStateId() != stateId; ++i) {
        GetRun().Respond();
        // `Respond` may itself bring about the state; stepping on regardless could carry the run
        // past it before the test looks.
        if (GetLogic().GetStateId() != stateId) {
            Step();
        }
    }
    if (GetLogic().GetStateId() != stateId) {
        throw TimeoutException(
            Format("The run is in state {0}, not {1}.", GetLogic().GetStateId(), stateId));
    }
}

AppCore::Actor& RunTest::Spawn(std::string_view name, Vector3 position, int unionId) {
    AppCore::Actor& actor = Require(GetFight().AddActor(name, unionId), name);
    // Placed before `Born`, so that whatever happens at birth already finds the actor at its
    // position.
    actor.GetNode().SetPosition(position);
    actor.Born();
    return actor;
}

} // namespace Wallkeep
