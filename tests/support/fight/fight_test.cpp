/*
 * Sets up defines and actor levels from inline JSON, runs a battle on an empty square field, and
 * checks after the test what it read and what it left rented. Defines are merged per file and
 * handed to `DefineManager` again on each addition. `GetFight` creates the battle on demand, so
 * adding an actor or stepping is enough to start one. `EndFight` is shared by teardown and by each
 * new battle, so at most one is owned at a time.
 */
#include "tests/support/fight/fight_test.h"

#include <algorithm>
#include <span>

#include "base/enums.h"
#include "base/json.h"
#include "base/type_registry.h"
#include "common/defines/define_manager.h"
#include "common/pools/byte_array_pool.h"
#include "common/pools/collection_pool.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/actor_level_manager.h"
#include "fight_core/characters/character_names_group.h"
#include "fight_core/characters/character_reads.h"
#include "fight_core/frame/logic_work_manager.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/quad_tree/quad_tree.h"
#include "fight_core/register_types.h"
#include "models/register_types.h"

namespace Wallkeep {

using namespace AppCore;

FightTest::FightTest() {
    AppCore::RegisterTypes(TypeRegistry::Instance());
    Models::RegisterTypes(TypeRegistry::Instance());
    // Comes after the registrations, because the defines are started over the types known at that
    // moment.
    StartDefines();
    SetConfigFile(std::string(CharacterNamesGroupFileName), "{}");
    // Each threshold is the one before plus its `UpExp`: 0 + 100 = 100 for level 2, and 100 + 150
    // = 250 for level 3.
    SetConfigFile("ActorLevels.json", R"([{"Level": 1, "ThresholdExp": 0, "UpExp": 100},
                                          {"Level": 2, "ThresholdExp": 100, "UpExp": 150},
                                          {"Level": 3, "ThresholdExp": 250, "UpExp": 200}])");
    ActorLevelManager::Instance().Start("ActorLevels.json");
}

FightTest::~FightTest() {
    // Still recording when `TearDown` did not get to stop it, for example because a test overrides
    // it. The recorder is shared, so it must not stay on for the next fixture.
    if (CharacterReads::IsRecording()) {
        CharacterReads::StopRecording();
    }
}

void FightTest::SetUp() {
    FrameLoopTest::SetUp();
    CharacterReads::StartRecording();
}

void FightTest::TearDown() {
    // The battle ends before the checks, so that reads made while stopping are recorded and what
    // it gives back to the pools does not count as a leak.
    EndFight();
    const std::span<const CharacterRead> table = CharacterReads::GetTable();
    for (const CharacterRead& read : CharacterReads::StopRecording()) {
        // A test reads plain values itself, and its buffs may convert any kind; the runs of the
        // sample hold those reads to the table.
        const bool isChecked =
            read.Reader != CharacterReader::Plain && read.Reader != CharacterReader::FirstGroup;
        EXPECT_TRUE(!isChecked || std::ranges::find(table, read) != table.end())
            << "The table of reads lacks " << EnumName(read.Type) << " in the section '"
            << CharacterReads::GetSectionName(read.Section) << "' for the reader "
            << EnumName(read.Reader) << ".";
    }
    EXPECT_THAT(GetLeaks(), testing::IsEmpty());
}

void FightTest::AddDefines(const std::type_info& defineType, const std::type_info& entityType,
                           std::string_view json) {
    const TypeRegistry& types = TypeRegistry::Instance();
    const std::string& fileName =
        Require(types.Get(defineType).FindAttribute<DefineAttribute>(), "The define's file")
            .FileName;
    // Starts as an empty object and is kept between calls, so defines accumulate: adding "Bear"
    // after "Wolf" leaves both in the file, while a second "Wolf" replaces only the first.
    std::string& text = _defineFiles.try_emplace(fileName, "{}").first->second;

    Json file = Json::Parse(text);
    const Json added = Json::Parse(json);
    for (const auto& [name, define] : added.GetMembers()) {
        Json& stored = file.Set(name, define);
        // `void` stands for no entity class given. A define that names its own `EntityType` keeps
        // it.
        if (entityType != typeid(void) && !stored.Find("EntityType")) {
            stored.Set("EntityType", types.Get(entityType).GetFullName());
        }
    }
    text = file.ToString();
    SetConfigFile(fileName, text);
    // Makes it read the files again, and see the classes that the test has registered.
    StartDefines();
}

void FightTest::AddActors(std::string_view json) {
    AddDefines<ActorDefine, Actor>(json);
}

SingleFightController& FightTest::CreateFight() {
    EndFight();
    // Starts the workers again for each battle, since `WorkerCount` may differ from the one worker
    // that the base fixture asked for.
    LogicWorkManager::Instance().Start(Options.WorkerCount);
    _fight = std::make_unique<SingleFightController>(App, "", Options.FightId);
    FightCoreHelper::Instance().FightController = _fight.get();
    BuildField();
    return *_fight;
}

// Reads `Options` here and nowhere later, so changing a size affects only the next battle. By
// default the field runs from -64 to 64 on both axes, which is 128 / 4 = 32 cells each way, and
// unions 0 to 3 get a quadtree.
void FightTest::BuildField() {
    const Vector2 max(Options.HalfSize, Options.HalfSize);
    const Vector2 min(-max.X, -max.Y);
    const Vector2 step(Options.CellSize, Options.CellSize);

    const auto navigation = NavigationFactory::CreateNavgation();
    navigation->GenWayPoint(min, max, step, 0, 0.0f);
    navigation->BuildNavigationMap();
    _fight->SetNavigation(navigation);

    for (int unionId = 0; unionId < Options.UnionCount; ++unionId) {
        const auto tree = QuadTreeFactory::CreateQuadTree();
        tree->InitQuadTree({min.X, min.Y, max.X, max.Y}, Options.QuadTreeDepth);
        _fight->SetQuadTree(unionId, tree, step);
    }

    const Rect field = Rect::FromMinMax(min.X, min.Y, max.X, max.Y);
    _fight->HitBorder = _fight->FightAreaBorder = _fight->MaxFightAreaBorder = field;
}

SingleFightController& FightTest::StartFight() {
    CreateFight().Start();
    return *_fight;
}

// Does nothing without a battle, so a test may end its own and teardown can still call this.
void FightTest::EndFight() {
    if (_fight) {
        _fight->Stop();
        _fight.reset();
    }
}

Actor& FightTest::AddActor(std::string_view name, int unionId, Vector3 position) {
    Actor& actor = Require(GetFight().AddActor(name, unionId), name);
    actor.GetNode().SetPosition(position);
    return actor;
}

Actor& FightTest::Spawn(std::string_view name, int unionId, Vector3 position) {
    // The position is set before `Born`, so whatever runs at birth already sees the actor in its
    // place.
    Actor& actor = AddActor(name, unionId, position);
    actor.Born();
    return actor;
}

void FightTest::Step(int frames) {
    // Called only for its effect: it starts a battle if there is none.
    GetFight();
    FrameLoopTest::Step(frames);
}

std::vector<std::string> FightTest::GetLeaks() {
    // The pools report by logging warnings, so the new ones are told apart by position: with 2
    // logged before and 5 after, the last 3 are returned. A warning that another thread logs
    // meanwhile is included.
    const auto earlier = std::ssize(GetWarnings());
    ObjectPool::Instance().DumpLeaks();
    CollectionPools::DumpLeaks();
    ByteArrayPool::Instance().DumpLeaks();
    const std::vector<std::string> warnings = GetWarnings();
    return {warnings.begin() + earlier, warnings.end()};
}

} // namespace Wallkeep
