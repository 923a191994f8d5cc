#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/defines/define.h"
#include "fight_core/definitions/game_effect.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// A bonus that a pet's quality or a stone carries.
struct StickerDefine : Define {
    std::string SpriteAtlas;
    std::string Icon;
    std::vector<GameEffectData> GameEffects;

    // For the pet that carries the sticker.
    std::vector<CharacterEffectData> PersonalCharacterEffects;
    std::vector<std::string> PersonalBuffs;

    // For every pet of the player.
    std::vector<CharacterEffectData> TeamCharacterEffects;
    std::vector<std::string> TeamBuffs;

    // For the pet whose kind goes into this slot.
    int SlotIndex = -1;
    std::vector<CharacterEffectData> SlotCharacterEffects;
    std::vector<std::string> SlotBuffs;

    /// Names of `DrawParamModifierDefine`s.
    std::vector<std::string> DrawParamModifiers;

    static void DescribeFields(FieldTable<StickerDefine>& fields);
};

namespace StoneQualityLevelItemExtensions {

std::shared_ptr<const StickerDefine> GetSticker(const Models::StoneQualityLevelItem& item);

} // namespace StoneQualityLevelItemExtensions

} // namespace Wallkeep::AppCore
