#pragma once

/// What fight operations return, as plain integers.
namespace Wallkeep::AppCore::FightCode {

inline constexpr int Success = 0;
inline constexpr int Undefined = 1;
inline constexpr int SkillFronting = 50001;
inline constexpr int SkillBacking = 50002;
inline constexpr int SkillCding = 50003;
inline constexpr int SkillMagicNotEnough = 50004;
/// The skill or its actor is in a state that refuses to fire.
inline constexpr int SkillStateError = 50005;
/// Too few targets were found.
inline constexpr int SkillTargetNotFound = 50006;

} // namespace Wallkeep::AppCore::FightCode
