#pragma once

#include <memory>
#include <vector>

#include "fight_core/definitions/pet_define.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

namespace PetExtensions {

std::shared_ptr<const PetDefine> GetDefine(const Models::Pet& pet);

/// Null for a pet that is in no slot.
std::shared_ptr<Models::PetSlot> GetPetSlot(const Models::Pet& pet, const Models::IPlayer& player);
/// 0 for a pet that is in no slot.
int GetPetSlotLevel(const Models::Pet& pet, const Models::IPlayer& player);
/// The lower of the caps that the player's level and the pet's quality set.
int GetMaxLevel(const Models::Pet& pet, const Models::IPlayer& player);

// The walks of `PetDefine`, at the pet's own levels.
bool ForeachEffects(const Models::Pet& pet, const Models::IPlayer& player, PetEffectVisitor visit);
bool ForeachQualityStickers(const Models::Pet& pet, QualityStickerVisitor visit);

} // namespace PetExtensions

namespace PlayerExtensions {

/// The pet's attributes within the player's whole build: levels, stickers, stones, artifacts and
/// codex. Throws when the build refers to something that content lacks.
CharactersData GetCharacters(const Models::IPlayer& player, const Models::Pet& pet);

/// Appends each sticker of the build that targets that pet slot, as often as the build holds it.
void GetSlotStickers(const Models::IPlayer& player, int slotIndex,
                     std::vector<std::shared_ptr<const StickerDefine>>& stickerDefines);

} // namespace PlayerExtensions

} // namespace Wallkeep::AppCore
