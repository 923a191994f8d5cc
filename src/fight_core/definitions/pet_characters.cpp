/*
 * Works out a pet's characteristics, either from its definition alone or as part of a player's
 * build. Both ways pick a base record and hand `EvaluateRecord` a callback that adds the effects
 * to a temporary attribute set, whose results are copied out before it is destroyed. The build
 * also counts the weapon, the slot's level, the other pets, the stones and the collected effects.
 */
#include <algorithm>
#include <memory>
#include <utility>

#include "base/checks.h"
#include "base/finally.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/player_build.h"
#include "fight_core/definitions/player_extensions.h"
#include "models/fight_consts.h"
#include "models/player/player.h"

namespace Wallkeep::AppCore {

using namespace Models;

// Effects are summed as floats in the order of adding, so the order of the steps here is behaviour.
namespace {

using BaseData = std::shared_ptr<const CharactersData>;

// The returned pointer shares ownership, so the record outlives the definition's handle; it may be
// null, which the merge below allows for.
BaseData GetBaseData(const PetDefine& define) {
    return Require(define.GetActorDefine(), "The pet's actor definition").BaseCharacters;
}

/// A hero's base record includes that of its weapon.
BaseData GetBaseDataInBuild(const IPlayer& player, const PetDefine& define) {
    BaseData own = GetBaseData(define);
    if (define.SlotIndex != FightConsts::HeroPetSlotIndex) {
        return own;
    }
    const auto weaponSlot = player.GetPetSlotByIndex(FightConsts::WeaponPetSlotIndex);
    const Pet* weapon =
        player.GetPets().TryGetValue(Require(weaponSlot, "The weapon slot").GetId());
    if (!weapon) {
        return own;
    }
    // Merges into a copy, because the hero's own record belongs to its definition and is shared by
    // everything that reads it.
    const auto merged = std::make_shared<CharactersData>(own ? own->Clone() : CharactersData());
    merged->MergeFrom(GetBaseData(*RequirePetDefine(*weapon)).get());
    return merged;
}

/// Evaluates a temporary attribute set once `addEffects` has filled it.
CharactersData EvaluateRecord(BaseData base, FunctionRef<void(Characters&)> addEffects) {
    Characters& characters = *Characters::Create(std::move(base));
    // Set up before any effect is added, so the set is destroyed even when `addEffects` throws.
    const ScopeExit destroy([&] { characters.Destroy(); });
    addEffects(characters);
    characters.Evaluate();

    CharactersData record;
    characters.CopyTo(record);
    characters.CopyToBySection(CharacterSections::Character, record);
    return record;
}

void AddLevelEffect(Characters& characters, const PetDefine& define, int petLevel,
                    int qualityLevel) {
    define.ForeachEffects(petLevel, qualityLevel, [&](const CharacterEffectData& effect) {
        characters.AddEffect(effect);
        return true;
    });
}

/// The stickers of the pet itself, then slot by slot those of the other pets and of the stones.
void AddStickerEffects(Characters& characters, const IPlayer& player, const Pet& pet, int ownSlot) {
    // Captured by reference: the loop below changes it for each slot, and `add` then decides
    // whether personal effects count.
    bool isOwn = true;
    const auto add = [&](const StickerDefine& sticker) {
        if (isOwn) {
            characters.AddEffects(sticker.PersonalCharacterEffects);
        }
        characters.AddEffects(sticker.TeamCharacterEffects);
        // Slot effects go by the slot that the sticker names, not by who carries it: for a pet of
        // slot 2, a sticker on the pet in slot 3 counts here if its `SlotIndex` is 2.
        if (sticker.SlotIndex == ownSlot) {
            characters.AddEffects(sticker.SlotCharacterEffects);
        }
    };

    ForeachUnlockedSticker(pet, add);
    for (const auto& [index, slot] : player.GetPetSlots()) {
        isOwn = index == ownSlot;
        // The pet in the own slot is skipped, since the stickers of `pet` were added above. A pet
        // that isn't worn is thus reckoned as if it stood in its slot in place of the one there.
        // The slot's stones still count, personal effects included.
        const Pet* other = isOwn ? nullptr : player.GetPets().TryGetValue(slot->GetId());
        if (other) {
            ForeachUnlockedSticker(*other, add);
        }
        ForeachStoneSticker(player, index, add);
    }
}

} // namespace

std::shared_ptr<const ActorDefine> PetDefine::GetActorDefine() const {
    return DefineManager::Instance().GetDefine<ActorDefine>(Actor);
}

CharactersData PetDefine::GetCharacters(int petLevel, int qualityLevel) const {
    return EvaluateRecord(GetBaseData(*this), [&](Characters& characters) {
        AddLevelEffect(characters, *this, petLevel, qualityLevel);
        const auto addPersonal = [&](QualityType, const StickerDefine& sticker, bool unlocked) {
            if (unlocked) {
                characters.AddEffects(sticker.PersonalCharacterEffects);
            }
            return true;
        };
        // Only personal effects of unlocked stickers count here, as there is no team or slot to
        // take others from.
        ForeachQualityStickers(RequireQualityRow(qualityLevel).Type, addPersonal);
    });
}

CharactersData PlayerExtensions::GetCharacters(const IPlayer& player, const Pet& pet) {
    const auto define = RequirePetDefine(pet);
    const int slotLevel =
        Require(player.GetPetSlotByIndex(define->SlotIndex), "The pet's slot").GetLevel();
    // The slot's level counts only up to the pet's own maximum: slot level 40 with a maximum of 30
    // gives 30, and slot level 20 gives 20.
    const int level = std::min(PetExtensions::GetMaxLevel(pet, player), slotLevel);

    return EvaluateRecord(GetBaseDataInBuild(player, *define), [&](Characters& characters) {
        AddLevelEffect(characters, *define, level, pet.GetQualityLevel());
        AddStickerEffects(characters, player, pet, define->SlotIndex);
        AddCollectedEffects(characters, player);
    });
}

} // namespace Wallkeep::AppCore
