#pragma once

/// The union numbers of a run's actors.
namespace Wallkeep::DuruderuzOdov::Union {

/// The city wall, the pet heroes and the plot actor.
inline constexpr int Player = 1;
inline constexpr int Monster = 2;
inline constexpr int Drop = 3;
inline constexpr int Fence = 4;
inline constexpr int NPC = 5;

} // namespace Wallkeep::DuruderuzOdov::Union
