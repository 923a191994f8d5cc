#pragma once

#include <string_view>

// The shapes of the fight's tables other than define files, as their loaders tell them to
// `ContentReferences`. Files of one shape whose names mean different things get a key each.
namespace Wallkeep::AppCore::ContentTables {

inline constexpr std::string_view MonsterSpawners = "AppCore.MonsterSpawners";
inline constexpr std::string_view ChallengeSpawners = "AppCore.ChallengeSpawners";
inline constexpr std::string_view DeadmanSpawners = "AppCore.DeadmanSpawners";
/// A formation of monsters, whose cells name actors.
inline constexpr std::string_view MonsterFormation = "AppCore.MonsterFormation";
/// A deadman level's formation, whose cells name chains of the deadman spawners, which its
/// placement checks.
inline constexpr std::string_view DeadmanFormation = "AppCore.DeadmanFormation";
inline constexpr std::string_view BuffLevelLibrary = "AppCore.ClientBuffLevelLibrary";
inline constexpr std::string_view DropActorSpawners = "AppCore.DropActorSpawners";
/// The lotteries by name, each a list of prizes with their weights.
inline constexpr std::string_view DropSchemes = "AppCore.DropSchemes";

} // namespace Wallkeep::AppCore::ContentTables
