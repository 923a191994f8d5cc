#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/function_ref.h"
#include "fight_core/characters/characters_data.h"
#include "fight_core/definitions/sticker_define.h"
#include "models/defines/custom_pet_define.h"

namespace Wallkeep::AppCore {

struct ActorDefine;

/// Each returns false to stop the walk.
using PetEffectVisitor = FunctionRef<bool(const CharacterEffectData& effect)>;
using QualityStickerVisitor =
    FunctionRef<bool(Models::QualityType quality, const StickerDefine& sticker, bool unlocked)>;

/// A kind of pet, with the actor that it fights as.
struct PetDefine : Models::CustomPetDefine {
    std::string Actor;
    /// The sticker that each quality unlocks, by name.
    std::map<Models::QualityType, std::string> QualityStickers;

    std::shared_ptr<const ActorDefine> GetActorDefine() const;
    /// The sticker of exactly that quality, or null.
    std::shared_ptr<const StickerDefine> GetQualitySticker(Models::QualityType qualityType) const;

    /// Visits the one effect that the two levels give: the attack force. Unless the kind `IsEmpty`,
    /// a level without a row throws.
    bool ForeachEffects(int petLevel, int qualityLevel, PetEffectVisitor visit) const;
    /// Visits the known stickers in ascending quality, locked ones too, and tells whether it
    /// reached the end.
    bool ForeachQualityStickers(Models::QualityType qualityType, QualityStickerVisitor visit) const;

    /// The attributes of such a pet on its own, outside any player's build.
    CharactersData GetCharacters(int petLevel, int qualityLevel) const;

    static void DescribeFields(FieldTable<PetDefine>& fields);
};

} // namespace Wallkeep::AppCore
