#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "fight_core/controllers/fight_controller.h"
#include "models/game_type.h"
#include "roguelike/game_logic/game_logic_state_id.h"
#include "roguelike/game_logic/union.h"
#include "sample/app/run/application.h"
#include "sample/app/run/run_driver.h"
#include "tests/support/app_client/inline_resource_loader.h"
#include "tests/support/common/common_test.h"
#include "tests/support/models/test_player.h"

namespace Wallkeep {

/// A real run of any mode, driven by the sample application over the small content of
/// run_content.cpp. A test changes the content and the player, and then starts the run:
///
///     PatchLevels(R"({"TimeLimit": 5})");
///     AddActors(R"({"Slime": {"BaseCharacters": {"Blood": 1}}})");
///     AddCard("Frost", R"({"Skill": "Skill2", "IsBase": true, "BaseSkillCard": "Frost"})");
///     StartRun(GameType::Deadman);
///     Step(30);
///
/// Each run reads the content afresh. After each test the run is ended, and the pools must be
/// empty.
class RunTest : public CommonTest {
public:
    using GameType = Models::GameType;

    /// Has a pet in every slot, and the cards "Plus1" to "Plus4" in the bag.
    Models::TestPlayer Player;
    /// The map's name is set by the mode.
    Sample::RunOptions Options;
    int WorkerCount = 1;
    /// Whether a run's content is checked for names that name nothing, as the sample's host does
    /// once it has loaded: after the tables and every define file are read, before the run.
    bool IsContentChecked = false;
    InlineResourceLoader& Resources = InlineResourceLoader::Install();

    /// Merges `json` into a file, or makes the file. Objects merge member by member, an object
    /// merges into every row of an array, and anything else replaces what was there.
    void Patch(std::string_view file, std::string_view json);
    /// `Patch` on the levels of all three modes.
    void PatchLevels(std::string_view json);
    /// `Patch` on a define type's file, also during a run. A define that has no `EntityType` then
    /// gets the class `TEntity`.
    template <class TDefine, class TEntity = void>
    void AddDefines(std::string_view json) {
        AddDefines(typeid(TDefine), typeid(TEntity), json);
    }
    void AddActors(std::string_view json);
    /// Defines a card with one copy, weight 1 and the one level `name + "_0"`, and then merges the
    /// two objects into these. It is in no bag and no lottery yet.
    void AddCard(const std::string& name, std::string_view card, std::string_view level = "{}");
    /// Puts a card into the player's bag.
    void GiveCard(const std::string& name, int level = 0);

    /// A run in Ready, without a player, in place of the one before.
    DuruderuzOdov::ISinglePlayerGameLogic& CreateRun(GameType mode = GameType::ZoRidEVU);
    /// The same, with its player and started: no frame has run yet.
    DuruderuzOdov::ISinglePlayerGameLogic& StartRun(GameType mode = GameType::ZoRidEVU);
    void EndRun();

    // These throw without a run.
    Sample::RunDriver& GetRun();
    Sample::LocalServer& GetServer();
    DuruderuzOdov::ISinglePlayerGameLogic& GetLogic() { return GetRun().GetLogic(); }
    AppCore::ISingleFightController& GetFight() { return GetRun().GetFight(); }
    DuruderuzOdov::FightingPlayer& GetPlayer() { return GetLogic().RequirePlayer(); }
    AppCore::Actor& GetWall() { return Require(GetFight().GetCityWallActor(), "The wall"); }

    /// Runs frames, and answers nothing: draws stay queued.
    void Step(int frames = 1);
    /// Runs frames and answers between them, as the sample application does.
    void Play(int frames);
    /// Plays until that state is current between two frames. Throws after ten minutes of play.
    void PlayUntil(int stateId);

    /// Adds an actor, born, to the fight.
    AppCore::Actor& Spawn(std::string_view name, Vector3 position = {0.0f, 0.0f, 10.0f},
                          int unionId = DuruderuzOdov::Union::Monster);

protected:
    RunTest();
    ~RunTest() override;

    void TearDown() override;

private:
    class Content;

    void AddDefines(const std::type_info& defineType, const std::type_info& entityType,
                    std::string_view json);
    void AddBasicContent();
    void ReloadContent();

    std::shared_ptr<Content> _content;
    std::optional<Sample::Application> _app;
    std::optional<Sample::RunDriver> _run;
};

} // namespace Wallkeep
