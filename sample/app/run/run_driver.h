#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "common/random/random.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::Sample {

class Application;
class IRunView;

/// What a battle scene would tell the run. The monsters come down the z axis towards the origin.
struct RunScene {
    Vector3 CityWallPosition;
    Vector3 GuardWirePosition{0.0f, 0.0f, 1.0f};
    // The ground in view.
    float ViewHalfWidth = 6.0f;
    float ViewNear = -3.0f;
    float ViewFar = 16.0f;
    /// The navigation grid and the quadtrees reach this far from the origin on x and z.
    float FieldHalfSize = 48.0f;
    float CellSize = 2.0f;
    int QuadTreeDepth = 4;
};

struct RunOptions {
    /// The map decides the mode and the level.
    std::string MapName;
    /// Its low half seeds the fight, and the choice of cards.
    std::int64_t FightId = 1;
    int WinningStreak = 0;
    /// At most `Models::MostLosingStreak`.
    int LosingStreak = 0;
    /// How long a Deadman run is played, unless the wall falls first.
    int DeadmanSeconds = 120;
    RunScene Scene;
    /// Not owned. Without one the run is not shown.
    IRunView* View = nullptr;

    /// All but the fight id, the scene and the view.
    static void DescribeFields(FieldTable<RunOptions>& fields);
};

/// Takes one run from its set-up to its settlement, as the screens of a game would:
///
///     RunDriver run(app, player, {.MapName = "Meadow", .FightId = seed});
///     run.AddPlayer();
///     run.Start();
///     run.Play();
///
/// Only one may live at a time.
class RunDriver {
public:
    /// Picks from an offer, which is never empty, the card to take or discard. By default any one,
    /// by a generator of the driver's own: a choice must not take a number from the fight's.
    std::function<std::size_t(const DuruderuzOdov::PrizeList& offer)> Pick;

    /// Makes the fight, its field and its game logic, which is then in Ready. Throws for an unknown
    /// map. `app` and `player` must outlive the driver.
    RunDriver(Application& app, Models::IPlayer& player, RunOptions options);
    RunDriver(const RunDriver&) = delete;
    RunDriver& operator=(const RunDriver&) = delete;
    /// Ends the run wherever it is.
    ~RunDriver();

    AppCore::ISingleFightController& GetFight() const { return *_fight; }
    DuruderuzOdov::ISinglePlayerGameLogic& GetLogic() const { return *_logic; }

    /// Adds the wall and the heroes, and then the borders and the ground.
    void AddPlayer();
    /// Starts the frames and the run, and gives the main hero the weapon's card.
    void Start();

    /// Does what the player and the server would do between two frames: takes the draws, answers
    /// the state that waits, and ends a run whose wall has fallen or whose time is up.
    void Respond();
    /// Draws each queued offer and chooses a card from it.
    void TakeDraws();
    /// `Respond`, and one update of the application.
    void Step();
    /// Whether the server has settled the run.
    bool IsOver() const;
    /// Steps until the run is over.
    void Play();

private:
    void BuildField();
    void CreateLogic();
    void QueueDraws(std::int64_t levelsGained, const DuruderuzOdov::DrawCardParam& param);
    void End();

    void Discard();
    void RespondToFight();
    bool IsLostOrTimeUp() const;

    Application& _app;
    Models::IPlayer& _player;
    const RunOptions _options;
    Random _choices;
    std::unique_ptr<AppCore::ISingleFightController> _fight;
    std::unique_ptr<DuruderuzOdov::ISinglePlayerGameLogic> _logic;
    DuruderuzOdov::IPlotActorBody* _ground = nullptr;
};

} // namespace Wallkeep::Sample
