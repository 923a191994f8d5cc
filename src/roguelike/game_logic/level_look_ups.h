#pragma once

#include <string>

#include "models/fwd.h"

// Finding a run's level, and naming it in messages about its content.
namespace Wallkeep::DuruderuzOdov::LevelLookUps {

/// The level's file and name, as in "RoguelikeLevels.json: Orchard".
std::string Describe(const Models::IGameLevelConfig& level);

// The level that the map names for each mode. A name that no level has throws
// `InvalidDataException`, naming the maps' file, the map, its field and the levels' file.
const Models::RoguelikeLevel& RequireRoguelikeLevel(const Models::Map& map);
const Models::DeadmanLevel& RequireDeadmanLevel(const Models::Map& map);
const Models::AbyssChallengeLevel& RequireAbyssChallengeLevel(const Models::Map& map);

} // namespace Wallkeep::DuruderuzOdov::LevelLookUps
