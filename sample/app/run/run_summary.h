#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "models/game_type.h"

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
    /// The kind of run that the mode's map plays.
    Models::GameType GameType = Models::GameType::ZoRidEVU;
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
    /// The wall stands and, in a Deadman run, the damage passes the level. False for a run that
    /// is unfinished.
    bool IsWon = false;
    /// Empty for a run that the server settled. Else what holds the run after an hour of play:
    /// "After an hour of play the run is still in the final fight, with 3 monsters left:
    /// Mudling 3.", or what ended it before: "The run was ended in frame 212: a callback of its
    /// own destroyed the simulator."
    std::string Unfinished;
    /// Empty for a run that ended or was given up. Else what the run threw, which ended it:
    /// "FormatException: Invalid format \"5\".".
    std::string Error;
    /// The server's result, in words; empty for a run that is unfinished or failed.
    std::string Settlement;
    /// Of a standard run: how many of the 3 stars it earned.
    int Stars = 0;
    /// Of a Deadman run: the damage dealt, and what passes the level.
    std::uint64_t Damage = 0;
    std::uint64_t PassDamage = 0;
    /// Of a challenge run: the last level passed, if any.
    std::optional<std::string> PassedLevel;

    /// How many errors were logged; a failed run's own error is not among them.
    int Errors = 0;
    /// How many warnings were logged, while the content loaded and during the run.
    int Warnings = 0;
    /// How long the run took to compute.
    double Seconds = 0.0;
    /// Of every frame's actors and of the fight record.
    std::string Digest;
    /// By the launcher, for a run that came after it.
    std::optional<std::int64_t> DownloadedBytes;

    /// Settled by the server: neither unfinished nor failed.
    bool IsFinished() const { return Unfinished.empty() && Error.empty(); }
    /// "won", "lost", "unfinished" or "failed".
    std::string_view GetOutcome() const;

    /// One line for programs, without a terminator. The settlement's fields are those of the kind
    /// of run, and null while it is unfinished or failed; so is the digest of a failed run.
    std::string ToJsonLine() const;
    /// Several lines for people, each with its terminator.
    std::string ToAccount() const;
};

} // namespace Wallkeep::Sample
