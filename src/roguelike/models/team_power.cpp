/*
 * Adds up what a player's build is worth and hands part of it to the run. Two passes go over the
 * pet slots: the first gives each slot its own effects and collects stickers in `TeamStickers`,
 * the second applies the team effects of that whole list and sums the attack force. The attribute
 * sets live until the function returns, but the effects given to the run remain.
 */
#include "roguelike/models/team_power.h"

#include "fight_core/characters/characters.h"
#include "fight_core/definitions/player_build.h"
#include "fight_core/definitions/player_extensions.h"
#include "models/player/player.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/build_effects.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"

namespace Wallkeep::DuruderuzOdov {

using namespace AppCore;

namespace {

struct DestroyCharacters {
    void operator()(Characters* characters) const { characters->Destroy(); }
};

/// One pet slot, with a temporary attribute set in which its effects add up.
struct Slot {
    int Index = 0;
    const Models::Pet& Pet;
    std::unique_ptr<Characters, DestroyCharacters> Attributes;
};

void FillSlot(const Slot& slot, const IPlayer& player, int losingStreak,
              ISinglePlayerGameLogic& gameLogic, TeamPower& power) {
    Characters& characters = *slot.Attributes;
    // Splits a sticker by reach: personal effects go to this slot, game effects and draw modifiers
    // to the run, and the sticker itself to the list for the second pass.
    const auto addSticker = [&](const StickerDefine& sticker) {
        characters.AddEffects(sticker.PersonalCharacterEffects);
        gameLogic.GetGameConfigPropertyManager().AddPermanentEffects(sticker.GameEffects);
        gameLogic.GetCardLotteryMachine().drawParamModifierManager.AddModifiers(
            sticker.DrawParamModifiers);
        power.TeamStickers.push_back(ShareDefine(sticker));
    };

    AddPetLevelEffects(characters, slot.Pet, player);
    ForeachUnlockedSticker(slot.Pet, addSticker);
    ForeachLosingStreakAssist(losingStreak, [&](const AssistDefine& assist) {
        characters.AddEffects(assist.CharacterEffects);
    });
    ForeachStoneSticker(player, slot.Index, addSticker);

    // These give their slot effects and do not enter `TeamStickers`. They are looked up by the
    // `SlotIndex` of the pet's define, not by `slot.Index`.
    std::vector<std::shared_ptr<const StickerDefine>> slotStickers;
    PlayerExtensions::GetSlotStickers(player, RequirePetDefine(slot.Pet)->SlotIndex, slotStickers);
    for (const auto& sticker : slotStickers) {
        characters.AddEffects(sticker->SlotCharacterEffects);
    }
    AddCollectedEffects(characters, player);
}

} // namespace

TeamPower GatherTeamPower(const IPlayer& player, int losingStreak,
                          ISinglePlayerGameLogic& gameLogic) {
    TeamPower power;
    StartFightMsg& announcement = power.Announcement;
    announcement.GameLogic = &gameLogic;

    std::vector<Slot> slots;
    for (const auto& petSlot : player.GetPetSlots().GetValues()) {
        const Models::Pet& pet = player.GetPets().GetValue(petSlot->GetId());
        // Both lists hold plain pointers that own nothing, and the same position in each belongs
        // to the same slot.
        announcement.Pets.push_back(&pet);
        announcement.StoneSuitItems.push_back(player.GetStoneSuitItem(petSlot->GetIndex()).get());
        slots.push_back({petSlot->GetIndex(), pet, {Characters::Create(nullptr), {}}});
    }

    for (const Slot& slot : slots) {
        FillSlot(slot, player, losingStreak, gameLogic, power);
    }
    // Must wait until the first pass is over, or early slots would miss the stickers of later
    // ones. With 3 stickers from one slot and 2 from another, both slots get the team effects of
    // all 5 before they are evaluated.
    for (const Slot& slot : slots) {
        for (const auto& sticker : power.TeamStickers) {
            slot.Attributes->AddEffects(sticker->TeamCharacterEffects);
        }
        slot.Attributes->Evaluate();
        announcement.TotalAttackForce += slot.Attributes->GetAttackForce();
    }
    return power;
}

} // namespace Wallkeep::DuruderuzOdov
