/*
 * Works out what one kind of pet contributes: an attack force from its two levels, and the
 * stickers of its qualities. Stickers are kept by name and looked up in `DefineManager` on each
 * call, so a name without a define shows up only at the lookup, as null.
 */
#include "fight_core/definitions/pet_define.h"

#include "base/checks.h"
#include "base/record.h"
#include "common/defines/define_manager.h"
#include "fight_core/definitions/player_build.h"
#include "models/tables/pet_level_manager.h"

namespace Wallkeep::AppCore {

namespace {

// Grows linearly with the pet level's `BaseGrow`: a base of 100, a quality base of 10 and a growth
// of 2.5 give 100 + 10 * 2.5 = 125. Every rarity other than `Normal` reads the rare columns.
float CalcAttackForce(Models::PetRarity rarity, int petLevel, int qualityLevel) {
    const Models::QualityLevelItem& quality = RequireQualityRow(qualityLevel);
    const float growth = Models::PetLevelManager::Instance().RequireRow(petLevel).BaseGrow;
    if (rarity == Models::PetRarity::Normal) {
        return quality.BaseAttackForce + quality.QualityBase * growth;
    }
    return quality.BaseAttackForceRare + quality.QualityBaseRare * growth;
}

} // namespace

std::shared_ptr<const StickerDefine> PetDefine::GetQualitySticker(
    Models::QualityType qualityType) const {
    const auto found = QualityStickers.find(qualityType);
    if (found == QualityStickers.end()) {
        return nullptr;
    }
    return DefineManager::Instance().GetDefine<StickerDefine>(found->second);
}

bool PetDefine::ForeachEffects(int petLevel, int qualityLevel, PetEffectVisitor visit) const {
    CharacterEffectData effect;
    effect.Type = Models::CharacterType::AttackForce;
    // An empty kind skips both table lookups, yet still reports an effect, of 0.
    effect.Value = IsEmpty ? 0.0f : CalcAttackForce(Rarity, petLevel, qualityLevel);
    return visit(effect);
}

bool PetDefine::ForeachQualityStickers(Models::QualityType qualityType,
                                       QualityStickerVisitor visit) const {
    for (const auto& [quality, name] : QualityStickers) {
        const auto sticker = DefineManager::Instance().GetDefine<StickerDefine>(name);
        // A name without a define is passed over and does not end the walk.
        if (sticker && !visit(quality, *sticker, qualityType >= quality)) {
            return false;
        }
    }
    return true;
}

void PetDefine::DescribeFields(FieldTable<PetDefine>& fields) {
    fields.Base<Models::CustomPetDefine>();
    WALLKEEP_FIELD(fields, Actor);
    WALLKEEP_FIELD(fields, QualityStickers);
}

} // namespace Wallkeep::AppCore
