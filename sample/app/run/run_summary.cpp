#include "sample/app/run/run_summary.h"

#include "base/format.h"
#include "base/json.h"
#include "common/timers/logic_time.h"

namespace Wallkeep::Sample {
namespace {

std::string ToMinutesAndSeconds(std::int64_t milliseconds) {
    const std::int64_t seconds = milliseconds / 1000;
    return Format("{0}:{1:D2}", seconds / 60, seconds % 60);
}

} // namespace

std::string RunSummary::ToJsonLine() const {
    Json line = Json::Object({
        {"mode", Mode},
        {"seed", Seed},
        {"frames", Frames},
        {"state", State},
        {"level", Level},
        {"kills", Kills},
        {"wall_blood", WallBlood},
        {"errors", Errors},
        {"warnings", Warnings},
        {"seconds", Seconds},
        {"digest", Digest},
    });
    if (DownloadedBytes) {
        line.Set("downloaded_bytes", *DownloadedBytes);
    }
    return line.ToString();
}

std::string RunSummary::ToAccount() const {
    std::string text = Format("{0}: a {1} run with seed {2}\n", LevelName, Mode, Seed);
    for (const Choice& choice : Choices) {
        text += Format("{0,7}  level {1,2}  {2,-16}{3}\n", ToMinutesAndSeconds(choice.TimeMs),
                       choice.Level, choice.Card, choice.Introduction);
    }
    text += Format("{0} after {1} at level {2}, with {3} kills, {4} coins and {5:F0} wall blood.\n",
                   IsWon ? "Won" : "Lost", ToMinutesAndSeconds(Frames * LogicTime::Interval), Level,
                   Kills, Coins, WallBlood);
    text += Format("Settlement: {0}.\n", Settlement);
    // Warnings are shown only when there are any: content that gives none reads as it always did.
    const std::string warnings = Warnings > 0 ? Format(", {0} warnings", Warnings) : "";
    text += Format("{0} frames in {1:F3} s, {2} errors{3}, digest {4}\n", Frames, Seconds, Errors,
                   warnings, Digest);
    return text;
}

} // namespace Wallkeep::Sample
