/*
 * Adds what a pet's level, a slot's stickers and a losing streak contribute to a fighter. The
 * functions keep no state of their own, so calling one twice adds its contribution twice.
 */
#include "roguelike/models/build_effects.h"

#include <string_view>
#include <vector>

#include "base/exception.h"
#include "base/format.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/player_extensions.h"

namespace Wallkeep::DuruderuzOdov {

using namespace AppCore;

void AddPetLevelEffects(Characters& characters, const Models::Pet& pet, const IPlayer& player) {
    PetExtensions::ForeachEffects(pet, player, [&](const CharacterEffectData& effect) {
        characters.AddEffect(effect);
        return true;
    });
}

void ApplySlotStickers(Actor& actor, const IPlayer& player, int slotIndex) {
    std::vector<std::shared_ptr<const StickerDefine>> stickers;
    PlayerExtensions::GetSlotStickers(player, slotIndex, stickers);
    // Stickers are applied in the order of the list, and each one's effects go in before its
    // buffs. Regrouping them would change the order of the float sums.
    for (const auto& sticker : stickers) {
        actor.GetCharacters().AddEffects(sticker->SlotCharacterEffects);
        actor.AddBuffs(sticker->SlotBuffs);
    }
}

void ForeachLosingStreakAssist(int losingStreak, FunctionRef<void(const AssistDefine&)> visit) {
    constexpr std::string_view AssistName = "LosingStreakAssist";
    // The same define is visited each time, so a streak of 3 hands it over three times and what
    // the visitor adds piles up. At 0 or below it is not even looked up, so a missing define shows
    // only once there is a loss.
    for (int loss = 0; loss < losingStreak; ++loss) {
        const auto assist = DefineManager::Instance().GetDefine<AssistDefine>(AssistName);
        if (!assist) {
            throw InvalidDataException(
                Format("AssistDefines.json has no '{0}', the assist for a losing streak of {1}.",
                       AssistName, losingStreak));
        }
        visit(*assist);
    }
}

} // namespace Wallkeep::DuruderuzOdov
