#pragma once

#include <string_view>

// The shapes of the models' tables, as their loaders tell them to `ContentReferences`.
namespace Wallkeep::Models::ContentTables {

inline constexpr std::string_view Maps = "Models.Maps";
inline constexpr std::string_view RoguelikeChapters = "Models.RoguelikeChapters";
inline constexpr std::string_view RoguelikeLevels = "Models.RoguelikeLevels";
inline constexpr std::string_view DeadmanChapters = "Models.DeadmanChapters";
inline constexpr std::string_view DeadmanLevels = "Models.DeadmanLevels";
inline constexpr std::string_view AbyssChallengeChapters = "Models.AbyssChallengeChapters";
inline constexpr std::string_view AbyssChallengeLevels = "Models.AbyssChallengeLevels";

} // namespace Wallkeep::Models::ContentTables
