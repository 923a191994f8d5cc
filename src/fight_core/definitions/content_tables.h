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
/// A deadman level's formation, whose cells name chains of the deadman spawners.
inline constexpr std::string_view DeadmanFormation = "AppCore.DeadmanFormation";
inline constexpr std::string_view BuffLevelLibrary = "AppCore.ClientBuffLevelLibrary";
inline constexpr std::string_view DropActorSpawners = "AppCore.DropActorSpawners";
/// The lotteries by name, each a list of prizes with their weights.
inline constexpr std::string_view DropSchemes = "AppCore.DropSchemes";
/// The named bundles of game and character effects that the streak entries of the card draw give.
inline constexpr std::string_view GameDataEffects = "AppCore.GameDataEffects";
inline constexpr std::string_view DrawCardMisc = "AppCore.DrawCardMisc";
/// The sets of card weight factors that a level names.
inline constexpr std::string_view SkillCardsWeightFactors = "AppCore.SkillCardsWeightFactors";
/// The event card guarantees that a level can give, by name.
inline constexpr std::string_view EventCardGuarantees = "AppCore.EventCardGuarantees";
/// Each hero's view template for each weapon pet it may carry.
inline constexpr std::string_view HeroWeapons = "AppCore.HeroWeapons";

/// The kind of a formation's name: the file of that name followed by ".json".
inline constexpr std::string_view FormationKind = "formation";
/// The kind of the name of an entry of "MonsterSpawner.json", which a run adds whole.
inline constexpr std::string_view MonsterSpawnerKind = "monster spawner";
/// The kind of the name of an entry of "AbyssChallengeMonsterSpawner.json", whose lines a
/// challenge level draws from.
inline constexpr std::string_view ChallengeSpawnerKind = "challenge spawner";
/// The kind of the name of an entry of "DeadmanMonsterSpawner.json", the chain of monsters that a
/// deadman formation's cell places.
inline constexpr std::string_view DeadmanSpawnerKind = "deadman spawner";
/// The kind of a template's name: one of the templates that the installed resource loader lists.
inline constexpr std::string_view TemplateKind = "template";
} // namespace Wallkeep::AppCore::ContentTables
