/*
 * Gathers what a player's pets, stones and collections contribute to a build. Stickers reach the
 * caller through visitors, and collected effects go straight into a `Characters`. References into
 * content that fail to resolve become exceptions here, so callers can use the results without
 * testing for null. Things the player merely does not have, such as a stone in some position, are
 * skipped instead.
 */
#include "fight_core/definitions/player_build.h"

#include "base/exception.h"
#include "base/format.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/player_extensions.h"
#include "models/defines/character_define.h"
#include "models/defines/stone_define.h"
#include "models/fight_consts.h"
#include "models/player/player.h"

namespace Wallkeep::AppCore {

using namespace Models;

namespace {

/// Adds an artifact or a codex entry. Its attack force is shared out among the pet slots.
template <class Record>
void AddCollectedEffect(Characters& characters, const Record& record) {
    // A record that yields no define adds nothing, and is not treated as an error.
    const auto define = record.GetCharacterDefine();
    if (!define) {
        return;
    }
    float value = record.GetCharacterValue();
    if (define->Type == CharacterType::AttackForce) {
        // With five slots, an artifact worth 100 attack force adds 20 to this one set of
        // attributes. Other types are added whole.
        value /= static_cast<float>(FightConsts::PetSlotIndexes.size());
    }
    characters.AddEffect(define->EffectSection, define->EffectName, define->Type, value,
                         define->EffectStyle);
}

} // namespace

std::shared_ptr<const PetDefine> RequirePetDefine(const Pet& pet) {
    auto define = PetExtensions::GetDefine(pet);
    if (!define) {
        throw InvalidDataException(Format("PetDefines.json has no `{0}`, the kind of the pet {1}.",
                                          pet.GetDefineName().value_or(""), pet.GetId()));
    }
    return define;
}

const QualityLevelItem& RequireQualityRow(int qualityLevel) {
    return QualityLevelManager::Instance().RequireRow(qualityLevel);
}

void ForeachUnlockedSticker(const Pet& pet, StickerVisitor visit) {
    PetExtensions::ForeachQualityStickers(
        pet, [&](QualityType, const StickerDefine& sticker, bool unlocked) {
            // The walk also brings the locked stickers, so they are dropped here. The visitor
            // returns nothing and cannot stop the walk, hence the constant true.
            if (unlocked) {
                visit(sticker);
            }
            return true;
        });
}

void ForeachStoneSticker(const IPlayer& player, int petSlotIndex, StickerVisitor visit) {
    const auto suit = player.GetStoneSuitItem(petSlotIndex);
    if (!suit) {
        throw NullReferenceException(
            Format("The stone suit of pet slot {0} is missing.", petSlotIndex));
    }
    suit->ForeachStoneIds([&](int, std::int64_t stoneId) {
        // An id of 0 stands for no stone, and an id that the player does not own is passed over in
        // the same way. Only an owned stone has to resolve to a row and a sticker, and it throws
        // otherwise.
        const Stone* stone = stoneId != 0 ? player.GetStones().TryGetValue(stoneId) : nullptr;
        if (stone) {
            const auto row = stone->GetQualityLevelItem();
            if (!row) {
                throw InvalidDataException(
                    Format("The stone {0} is not defined, or has no quality level {1}: see "
                           "StoneDefines.json.",
                           stone->GetDefineName().value_or(""), stone->GetQualityLevel()));
            }
            const auto sticker = StoneQualityLevelItemExtensions::GetSticker(*row);
            if (!sticker) {
                throw InvalidDataException(
                    Format("StoneDefines.json: {0}: quality level {1} names no sticker that "
                           "StickerDefines.json holds.",
                           stone->GetDefineName().value_or(""), stone->GetQualityLevel()));
            }
            // Passed by reference while the local pointer holds it. A visitor that wants to keep
            // the sticker must take a share of its own, as `GetSlotStickers` does with
            // `ShareDefine`.
            visit(*sticker);
        }
        return true;
    });
}

void AddCollectedEffects(Characters& characters, const IPlayer& player) {
    for (const auto& artifact : player.GetArtifactRecords().GetValues()) {
        AddCollectedEffect(characters, *artifact);
    }
    for (const auto& codex : player.GetStoneCodexes().GetValues()) {
        // Owning a codex entry is not enough, it must be active too. Artifacts have no such
        // condition.
        if (codex->GetActiveState()) {
            AddCollectedEffect(characters, *codex);
        }
    }
}

} // namespace Wallkeep::AppCore
