#include "fight_core/definitions/player_build.h"

#include "base/checks.h"
#include "fight_core/definitions/player_extensions.h"
#include "models/defines/stone_define.h"
#include "models/player/player.h"

namespace Wallkeep::AppCore {

using namespace Models;

std::shared_ptr<const PetDefine> RequirePetDefine(const Pet& pet) {
    auto define = PetExtensions::GetDefine(pet);
    Require(define, "The pet's definition");
    return define;
}

const QualityLevelItem& RequireQualityRow(int qualityLevel) {
    return Require(QualityLevelManager::Instance().GetItem(qualityLevel),
                   "The row of the pet's quality level");
}

void ForeachUnlockedSticker(const Pet& pet, StickerVisitor visit) {
    PetExtensions::ForeachQualityStickers(
        pet, [&](QualityType, const StickerDefine& sticker, bool unlocked) {
            if (unlocked) {
                visit(sticker);
            }
            return true;
        });
}

void ForeachStoneSticker(const IPlayer& player, int petSlotIndex, StickerVisitor visit) {
    const auto suit = player.GetStoneSuitItem(petSlotIndex);
    Require(suit, "The stone suit of a pet slot").ForeachStoneIds([&](int, std::int64_t stoneId) {
        const Stone* stone = stoneId != 0 ? player.GetStones().TryGetValue(stoneId) : nullptr;
        if (stone) {
            const auto row = stone->GetQualityLevelItem();
            const auto sticker = StoneQualityLevelItemExtensions::GetSticker(
                Require(row, "The row of the stone's quality level"));
            visit(Require(sticker, "The stone's sticker"));
        }
        return true;
    });
}

} // namespace Wallkeep::AppCore
