/*
 * Turns a `RunSummary` into two texts: a JSON object for programs and an account of several lines
 * for people. Both only read the summary, and both let `Error` outrank `Unfinished`, and
 * `Unfinished` outrank `IsWon`. For the JSON, the game type decides which settlement keys appear,
 * and whether the run is finished decides if they hold values or null.
 */
#include "sample/app/run/run_summary.h"

#include "base/format.h"
#include "base/json.h"
#include "common/timers/logic_time.h"

namespace Wallkeep::Sample {
namespace {

// Drops the part of a second and never rolls minutes into hours: 125999 ms gives 125 s and so
// "2:05", and 3600000 ms gives "60:00".
std::string ToMinutesAndSeconds(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return Format("{0}:{1:D2}", seconds / 60, seconds % 60);
}

/// A value of the settlement, which an unfinished run has not got.
template <class T>
Json Settled(const RunSummary& summary, const T& value) {
    // The key stays with a null, so that a reader can tell a run without a settlement from one
    // that earned 0.
    return summary.IsFinished() ? Json(value) : Json(nullptr);
}

void AddSettlement(const RunSummary& summary, Json& line) {
    switch (summary.GameType) {
        case Models::GameType::ZoRidEVU:
            line.Set("stars", Settled(summary, summary.Stars));
            break;
        case Models::GameType::Deadman:
            line.Set("damage", Settled(summary, summary.Damage));
            line.Set("pass_damage", Settled(summary, summary.PassDamage));
            break;
        default:
            // Null here has two meanings, no level passed or no settlement; "outcome" tells them
            // apart. The optional is read only once it is known to hold a value.
            line.Set("passed", summary.PassedLevel && summary.IsFinished()
                                   ? Json(*summary.PassedLevel)
                                   : Json(nullptr));
    }
}

} // namespace

std::string_view RunSummary::GetOutcome() const {
    if (!Error.empty()) {
        return "failed";
    }
    if (!Unfinished.empty()) {
        return "unfinished";
    }
    return IsWon ? "won" : "lost";
}

std::string RunSummary::ToJsonLine() const {
    Json line = Json::Object({
        {"mode", Mode},
        {"seed", Seed},
        {"frames", Frames},
        {"state", State},
        {"outcome", GetOutcome()},
        {"level", Level},
        {"kills", Kills},
        {"coins", Coins},
        {"wall_blood", WallBlood},
    });
    AddSettlement(*this, line);
    // Unlike the settlement's keys, this one and "error" are left out when empty. A run with both
    // texts gets both keys, though its outcome is "failed".
    if (!Unfinished.empty()) {
        line.Set("unfinished", Unfinished);
    }
    if (!Error.empty()) {
        line.Set("error", Error);
    }
    line.Set("errors", Errors);
    line.Set("warnings", Warnings);
    line.Set("seconds", Seconds);
    line.Set("digest", Error.empty() ? Json(Digest) : Json(nullptr));
    // Tests for presence, not for size, so a download of 0 bytes is still written.
    if (DownloadedBytes) {
        line.Set("downloaded_bytes", *DownloadedBytes);
    }
    return line.ToString();
}

std::string RunSummary::ToAccount() const {
    // A run that failed as it was set up has no level.
    std::string text = LevelName.empty()
                           ? Format("A {0} run with seed {1}\n", Mode, Seed)
                           : Format("{0}: a {1} run with seed {2}\n", LevelName, Mode, Seed);
    // Comes before the branch on `Error`, so a failed run also lists the cards it took.
    for (const Choice& choice : Choices) {
        text += Format("{0,7}  level {1,2}  {2,-16}{3}\n", ToMinutesAndSeconds(choice.TimeMs),
                       choice.Level, choice.Card, choice.Introduction);
    }
    // Warnings are shown only when there are any: content that gives none reads as it always did.
    const std::string warnings = Warnings > 0 ? Format(", {0} warnings", Warnings) : "";
    if (!Error.empty()) {
        // The time played comes from the frame count; `Seconds`, below, is the time spent
        // computing.
        text += Format("Failed after {0} at level {1}: {2}\n",
                       ToMinutesAndSeconds(Frames * LogicTime::Interval), Level, Error);
        return text + Format("{0} frames in {1:F3} s, {2} errors{3}, no digest\n", Frames, Seconds,
                             Errors, warnings);
    }
    // Failed runs have returned by now, so a run that is not finished here has a text in
    // `Unfinished`.
    const std::string_view outcome = !IsFinished() ? "Unfinished" : (IsWon ? "Won" : "Lost");
    text += Format("{0} after {1} at level {2}, with {3} kills, {4} coins and {5:F0} wall blood.\n",
                   outcome, ToMinutesAndSeconds(Frames * LogicTime::Interval), Level, Kills, Coins,
                   WallBlood);
    if (IsFinished()) {
        text += Format("Settlement: {0}.\n", Settlement);
    } else {
        // The guard's name, as an exception of the simulator would give it, tells a reader of the
        // output that the content may make the run impossible to finish.
        text += Format("Settlement: none; TimeoutException: {0}\n", Unfinished);
    }
    text += Format("{0} frames in {1:F3} s, {2} errors{3}, digest {4}\n", Frames, Seconds, Errors,
                   warnings, Digest);
    return text;
}

} // namespace Wallkeep::Sample
