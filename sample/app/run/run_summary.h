#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Wallkeep::Sample {

/// What became of one run. The fight follows from the content, the mode and the seed.
struct RunSummary {
    struct Choice {
        std::int64_t TimeMs = 0;
        /// The run's level when the card was taken.
        int Level = 0;
        std::string Card;
        std::string Introduction;
    };

    std::string Mode;
    std::int64_t Seed = 0;
    std::string LevelName;
    std::vector<Choice> Choices;

    std::uint32_t Frames = 0;
    /// The `GameLogicStateId` in which the run ended.
    int State = 0;
    int Level = 0;
    int Kills = 0;
    int Coins = 0;
    float WallBlood = 0.0f;
    /// The wall stands and, in a Deadman run, the damage passes the level.
    bool IsWon = false;
    /// The server's result, in words.
    std::string Settlement;

    /// How many errors were logged.
    int Errors = 0;
    /// How many warnings were logged, while the content loaded and during the run.
    int Warnings = 0;
    /// How long the run took to compute.
    double Seconds = 0.0;
    /// Of every frame's actors and of the fight record.
    std::string Digest;
    /// By the launcher, for a run that came after it.
    std::optional<std::int64_t> DownloadedBytes;

    /// One line for programs, without a terminator.
    std::string ToJsonLine() const;
    /// Several lines for people, each with its terminator.
    std::string ToAccount() const;
};

} // namespace Wallkeep::Sample
