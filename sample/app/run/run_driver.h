#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

/// Picks from an offer, which is never empty, the index of the card to take or discard. It takes no
/// number from the fight's generator, which would make the fight depend on how the choice is made.
using CardPick = std::function<std::size_t(const DuruderuzOdov::PrizeList& offer)>;

/// Takes one run from its set-up to its settlement, as the screens of a game would:
///
///     RunDriver run(app, player, {.MapName = "Meadow", .FightId = seed});
///     run.AddPlayer();
///     run.Start();
///     run.Play();
///
/// An application plays one run at a time, and each call comes from the thread that made the
/// application; a call that breaks that order, or comes after the application has gone, throws
/// `InvalidOperationException` and changes nothing. So does a call that advances the run (`Step`,
/// `Play`, `Start`, ...) made from inside a callback or event of the same run: a run takes one such
/// call at a time. A callback or event may destroy the driver or its application, or call `End`:
/// the run then ends when the call that raised it returns.
class RunDriver {
public:
    /// By default any card, by a generator of the driver's own. An index outside the offer throws
    /// `ArgumentOutOfRangeException`, and an empty one `InvalidOperationException`.
    CardPick Pick;

    /// Makes the fight, its field and its game logic, which is then in Ready. Throws for an unknown
    /// map. `player` must outlive the driver; the application ends the run if it goes first.
    RunDriver(Application& app, Models::IPlayer& player, RunOptions options);
    RunDriver(const RunDriver&) = delete;
    RunDriver& operator=(const RunDriver&) = delete;
    /// Ends the run wherever it is, as `End` does, and logs what that throws.
    ~RunDriver();

    AppCore::ISingleFightController& GetFight() const;
    DuruderuzOdov::ISinglePlayerGameLogic& GetLogic() const;

    /// Adds the wall and the heroes, and then the borders and the ground. Once.
    void AddPlayer();
    /// Starts the frames and the run, and gives the main hero the weapon's card. Once, after
    /// `AddPlayer`.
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
    /// Whether the run has ended: by `End`, or by a callback of its own that destroyed its
    /// application, after which the other calls throw. Callable from any state, and throws nothing.
    bool IsEnded() const;
    /// Steps until the run is over. After `Start`.
    void Play();

    /// Ends the run wherever it is: clears its game logic, stops its fight and closes its view.
    /// Each of those goes on past a failure of a listener or of the view, and then the first
    /// failure is thrown. Later calls throw `InvalidOperationException`.
    void End();

private:
    class Run;

    template <class Body>
    void Advance(std::string_view call, Body body);

    /// Shared with the calls in progress, so that a callback may destroy the driver.
    std::shared_ptr<Run> _run;
};

} // namespace Wallkeep::Sample
