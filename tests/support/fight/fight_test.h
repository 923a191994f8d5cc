#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "fight_core/controllers/single_fight_controller.h"
#include "tests/support/fight/frame_loop_test.h"

namespace Wallkeep {

/// A real battle on an empty field, made from inline JSON:
///
///     AddActors(R"({"Wolf": {"Type": "Monster", "Radius": 0.5}})");
///     AddDefines<BuffDefine, Buff>(R"({"Slow": {"Duration": 1}})");
///     Actor& wolf = Spawn("Wolf", 2, {0, 0, 10});
///     Step(30);
///
/// The battle starts when it is first needed. After each test it is stopped, the pools must be
/// empty, and every read of a characteristic for an effect group, in a section or on its changes
/// must be one of the table of `CharacterReads`. Benchmarks use `Standalone<FightTest>`.
class FightTest : public FrameLoopTest {
public:
    /// Read when a battle starts.
    struct FightOptions {
        std::int64_t FightId = 1;
        int WorkerCount = 1;
        /// Unions from 0 up to this have a quadtree.
        int UnionCount = 4;
        /// The field reaches this far from the origin on x and z; so do the three borders.
        float HalfSize = 64.0f;
        float CellSize = 4.0f;
        int QuadTreeDepth = 4;
    };

    FightOptions Options;

    /// Adds or replaces defines, at any time. `json` is an object of defines by name, as in their
    /// file. One without an `EntityType` gets the class `TEntity`.
    template <class TDefine, class TEntity = void>
    void AddDefines(std::string_view json) {
        AddDefines(typeid(TDefine), typeid(TEntity), json);
    }
    void AddActors(std::string_view json);

    /// Makes, publishes and starts a controller, in place of the one before.
    AppCore::SingleFightController& StartFight();
    /// The same without its `Start`.
    AppCore::SingleFightController& CreateFight();
    AppCore::SingleFightController& GetFight() { return _fight ? *_fight : StartFight(); }
    /// Stops and deletes the controller.
    void EndFight();

    /// An actor that has been added and placed, and is not born yet. Throws when none results.
    AppCore::Actor& AddActor(std::string_view name, int unionId = 0, Vector3 position = {});
    /// The same, and born.
    AppCore::Actor& Spawn(std::string_view name, int unionId = 0, Vector3 position = {});

    /// Runs logic frames.
    void Step(int frames = 1);

    /// What the object, collection and byte-array pools report as still out.
    std::vector<std::string> GetLeaks();

protected:
    FightTest();
    ~FightTest() override;

    void SetUp() override;
    /// A test that leaves something rented on purpose overrides this.
    void TearDown() override;

private:
    void AddDefines(const std::type_info& defineType, const std::type_info& entityType,
                    std::string_view json);
    void BuildField();

    /// By file name.
    std::map<std::string, std::string> _defineFiles;
    std::unique_ptr<AppCore::SingleFightController> _fight;
};

} // namespace Wallkeep
