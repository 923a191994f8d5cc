#pragma once

#include <memory>

#include "fight_core/definitions/pet_define.h"
#include "fight_core/fwd.h"
#include "models/tables/quality_level_manager.h"

namespace Wallkeep::AppCore {

// Steps through a player's pets and stones. Each throws `InvalidDataException`, naming the file,
// when the build refers to something that content lacks, and `NullReferenceException` when the
// player's records lack a stone suit.

using StickerVisitor = FunctionRef<void(const StickerDefine&)>;

/// Throws `InvalidDataException`, naming the file and the pet, when content lacks its kind.
std::shared_ptr<const PetDefine> RequirePetDefine(const Models::Pet& pet);
const Models::QualityLevelItem& RequireQualityRow(int qualityLevel);

/// The stickers that the pet's quality has unlocked, in ascending quality.
void ForeachUnlockedSticker(const Models::Pet& pet, StickerVisitor visit);
/// The stickers of the owned stones in one pet slot's suit, in order of position.
void ForeachStoneSticker(const Models::IPlayer& player, int petSlotIndex, StickerVisitor visit);

/// Adds the effects of the artifacts, then those of the active codex entries.
void AddCollectedEffects(Characters& characters, const Models::IPlayer& player);

} // namespace Wallkeep::AppCore
