/*
 * Joins a pet's own record with the player's slots and the content tables. The level that drives a
 * pet's effects belongs to the slot it occupies, while the quality belongs to the pet itself. The
 * walks go through `RequirePetDefine` and throw for an unknown kind, where `GetDefine` just passes
 * on the null.
 */
#include "fight_core/definitions/player_extensions.h"

#include <algorithm>

#include "common/defines/define_manager.h"
#include "fight_core/definitions/player_build.h"
#include "models/player/player.h"
#include "models/tables/player_level_manager.h"
#include "models/tables/quality_level_manager.h"

namespace Wallkeep::AppCore {

using namespace Models;

std::shared_ptr<const PetDefine> PetExtensions::GetDefine(const Pet& pet) {
    return DefineManager::Instance().GetDefine<PetDefine>(pet.GetDefineName().value_or(""));
}

std::shared_ptr<PetSlot> PetExtensions::GetPetSlot(const Pet& pet, const IPlayer& player) {
    return player.GetPetSlotById(pet.GetId());
}

int PetExtensions::GetPetSlotLevel(const Pet& pet, const IPlayer& player) {
    const auto slot = GetPetSlot(pet, player);
    return slot ? slot->GetLevel() : 0;
}

int PetExtensions::GetMaxLevel(const Pet& pet, const IPlayer& player) {
    const int playerCap = PlayerLevelManager::Instance().GetItem(player.GetLevel()).MaxLevel;
    // A player cap of 40 and a quality cap of 30 give 30.
    return std::min(playerCap, RequireQualityRow(pet.GetQualityLevel()).MaxLevel);
}

bool PetExtensions::ForeachEffects(const Pet& pet, const IPlayer& player, PetEffectVisitor visit) {
    // A pet in no slot is computed at level 0, so the level table needs a row for 0 unless the
    // kind is empty.
    return RequirePetDefine(pet)->ForeachEffects(GetPetSlotLevel(pet, player),
                                                 pet.GetQualityLevel(), visit);
}

bool PetExtensions::ForeachQualityStickers(const Pet& pet, QualityStickerVisitor visit) {
    // Stickers are keyed by quality type, so the pet's numeric quality level is first translated
    // through its row.
    return RequirePetDefine(pet)->ForeachQualityStickers(
        RequireQualityRow(pet.GetQualityLevel()).Type, visit);
}

void PlayerExtensions::GetSlotStickers(
    const IPlayer& player, int slotIndex,
    std::vector<std::shared_ptr<const StickerDefine>>& stickerDefines) {
    const auto collect = [&](const StickerDefine& sticker) {
        // A sticker may target a slot other than the one its carrier is in, which is why every
        // slot is walked.
        if (sticker.SlotIndex == slotIndex) {
            stickerDefines.push_back(ShareDefine(sticker));
        }
    };
    for (const auto& [index, slot] : player.GetPetSlots()) {
        if (const Pet* pet = player.GetPets().TryGetValue(slot->GetId())) {
            ForeachUnlockedSticker(*pet, collect);
        }
        // Outside the test for the pet, so the stones of a slot without a known pet still count.
        ForeachStoneSticker(player, index, collect);
    }
}

} // namespace Wallkeep::AppCore
