#pragma once

#include "base/function_ref.h"
#include "fight_core/definitions/assist_define.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

// Steps that the wall, the heroes and the sum of their attack force share. Effects are summed as
// floats in the order of adding, so the order in which callers take the steps is behaviour.

/// The attack force of the pet's level and quality.
void AddPetLevelEffects(Characters& characters, const Models::Pet& pet, const IPlayer& player);

/// The effects and the buffs of the stickers that target a pet slot.
void ApplySlotStickers(Actor& actor, const IPlayer& player, int slotIndex);

/// Visits the help for a lost run once for each of them. Throws when content lacks it.
void ForeachLosingStreakAssist(int losingStreak,
                               FunctionRef<void(const AppCore::AssistDefine&)> visit);

} // namespace Wallkeep::DuruderuzOdov
