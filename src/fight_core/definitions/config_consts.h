/*
 * Names configuration files as compile-time strings, so that the loaders and their error messages
 * share one spelling.
 */
#pragma once

#include <string_view>

namespace Wallkeep::AppCore::ConfigConsts {

// The configuration files of a run.

inline constexpr std::string_view MonsterSpawner = "MonsterSpawner.json";
inline constexpr std::string_view MonsterGrowth = "MonsterGrowth.json";
inline constexpr std::string_view DropActorSpawner = "DropActorSpawner.json";
inline constexpr std::string_view AbysChallengeMonsterSpawner = "AbyssChallengeMonsterSpawner.json";
inline constexpr std::string_view GameDataEffects = "GameDataEffects.json";
inline constexpr std::string_view DrawSkillCardMiscConfName = "DrawSkillCardMisc.json";
inline constexpr std::string_view LevelEventCardGuarantee = "LevelEventCardGuarantee.json";
// AbysmChallengeConfig::GetConfig needs at least one entry in this file and uses only the first.
inline constexpr std::string_view AbyssChallenge = "AbyssChallenge.json";
// Maps group names to lists of buffs; a group that is looked up must have at least one.
inline constexpr std::string_view ClientBuffLevelLibrary = "ClientBuffLevelLibrary.json";
/// Shipped content spells the extension this way.
inline constexpr std::string_view SKillCardsWeightFactor = "SKillCardsWeightFactor.josn";

} // namespace Wallkeep::AppCore::ConfigConsts
