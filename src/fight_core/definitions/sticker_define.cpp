/*
 * Lists the fields of a sticker, and finds the sticker that a stone's quality level names. The
 * lookup passes a null on, and `ForeachStoneSticker` turns it into an exception that names the
 * stone.
 */
#include "fight_core/definitions/sticker_define.h"

#include "base/record.h"
#include "common/defines/define_manager.h"
#include "models/defines/stone_define.h"

namespace Wallkeep::AppCore {

std::shared_ptr<const StickerDefine> StoneQualityLevelItemExtensions::GetSticker(
    const Models::StoneQualityLevelItem& item) {
    return DefineManager::Instance().GetDefine<StickerDefine>(item.Sticker);
}

void StickerDefine::DescribeFields(FieldTable<StickerDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, GameEffects);
    WALLKEEP_FIELD(fields, PersonalCharacterEffects);
    WALLKEEP_FIELD(fields, PersonalBuffs);
    WALLKEEP_FIELD(fields, TeamCharacterEffects);
    WALLKEEP_FIELD(fields, TeamBuffs);
    // Selects the pet slot that the two slot lists below are meant for. `GetSlotStickers` compares
    // it with the slot asked for.
    WALLKEEP_FIELD(fields, SlotIndex);
    WALLKEEP_FIELD(fields, SlotCharacterEffects);
    WALLKEEP_FIELD(fields, SlotBuffs);
    WALLKEEP_FIELD(fields, DrawParamModifiers);
}

} // namespace Wallkeep::AppCore
