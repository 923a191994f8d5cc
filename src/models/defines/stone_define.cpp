/*
 * Answers questions about a stone's quality levels, translates their texts and registers the
 * fields of both types. The lowest and highest level are read from the ends of
 * `QualityLevelItems`, which therefore has to be sorted by level, while the lookup of a single
 * level searches all rows and needs no order.
 */
#include "models/defines/stone_define.h"

#include <algorithm>

#include "base/checks.h"
#include "base/format.h"
#include "base/record.h"
#include "common/text/translator.h"
#include "models/fight_consts.h"

namespace Wallkeep::Models {

std::string StoneQualityLevelItem::GetDisplayName() const {
    return Translator::Instance().Translate(DisplayNameKey);
}

std::string StoneQualityLevelItem::GetDescription() const {
    return Translator::Instance().Translate(DescriptionKey);
}

int StoneDefine::GetMinQualityLevel() const {
    // Takes the first row without comparing: rows for levels 1, 2 and 5 give 1 here and 5 in
    // `GetMaxQualityLevel`.
    return At(QualityLevelItems, 0).QualityLevel;
}

int StoneDefine::GetMaxQualityLevel() const {
    // `std::ssize` is signed, so a stone without rows asks for index -1, which `At` refuses; an
    // unsigned size would wrap round to a huge number.
    return At(QualityLevelItems, std::ssize(QualityLevelItems) - 1).QualityLevel;
}

const StoneQualityLevelItem* StoneDefine::GetQualityLevelItem(int qualityLevel) const {
    // Compares levels, not positions, so gaps are allowed: with rows for 1, 2 and 5, level 3 gives
    // null.
    const auto found =
        std::ranges::find(QualityLevelItems, qualityLevel, &StoneQualityLevelItem::QualityLevel);
    return found != QualityLevelItems.end() ? &*found : nullptr;
}

bool StoneDefine::IsUniversal() const {
    // The universal stone is recognised by its definition name alone, so renaming that definition
    // means changing the constant too.
    return Name == FightConsts::UniversalStoneDefineName;
}

std::string StoneDefine::GetStoneCodexId(int qualityLevel) const {
    // A stone named "Ruby" at level 3 gives "Ruby_QLv3". The level is not looked up, so an id can
    // be formed for a level without a row.
    return Format("{0}_QLv{1}", Name, qualityLevel);
}

void StoneQualityLevelItem::DescribeFields(FieldTable<StoneQualityLevelItem>& fields) {
    WALLKEEP_FIELD(fields, QualityLevel);
    // The record says "DisplayName" and "Description", but the values are translation keys, hence
    // the different member names.
    fields.Add("DisplayName", &StoneQualityLevelItem::DisplayNameKey);
    fields.Add("Description", &StoneQualityLevelItem::DescriptionKey);
    WALLKEEP_FIELD(fields, Sticker);
    WALLKEEP_FIELD(fields, ComposeScheme);
    WALLKEEP_FIELD(fields, DecomposeExp);
    WALLKEEP_FIELD(fields, ObtainCharacter);
    WALLKEEP_FIELD(fields, ObtainCharacterValue);
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, QualitySpriteAtlas);
    WALLKEEP_FIELD(fields, QualityIcon);
}

void StoneDefine::DescribeFields(FieldTable<StoneDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, Order);
    WALLKEEP_FIELD(fields, SlotIndex);
    WALLKEEP_FIELD(fields, Rarity);
    WALLKEEP_FIELD(fields, ObtainCharacter);
    WALLKEEP_FIELD(fields, ObtainCharacterValue);
    WALLKEEP_FIELD(fields, QualityLevelItems);
    WALLKEEP_FIELD(fields, Category1);
    WALLKEEP_FIELD(fields, Category2);
    WALLKEEP_FIELD(fields, Category3);
    WALLKEEP_FIELD(fields, Jump);
    WALLKEEP_FIELD(fields, VideoRes);
}

} // namespace Wallkeep::Models
