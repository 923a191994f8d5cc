/*
 * Resolves a stone's definition name into its definition, and that into the row of its quality
 * level, at each call, so a changed name or level shows at once.
 */
#include "models/player/stone.h"

#include "base/record.h"
#include "common/defines/define_manager.h"
#include "models/defines/stone_define.h"
#include "models/fight_consts.h"

namespace Wallkeep::Models {

std::shared_ptr<const StoneDefine> Stone::GetStoneDefine() const {
    return DefineManager::Instance().GetDefine<StoneDefine>(_defineName.value_or(""));
}

bool Stone::IsUniversal() const {
    // An unset name equals no text, so a stone without a name is not universal.
    return _defineName == FightConsts::UniversalStoneDefineName;
}

std::shared_ptr<const StoneQualityLevelItem> Stone::GetQualityLevelItem() const {
    const auto define = GetStoneDefine();
    // The result shares ownership with the definition, which therefore stays alive while a caller
    // holds only the row.
    return {define, define ? define->GetQualityLevelItem(_qualityLevel) : nullptr};
}

void Stone::DescribeFields(FieldTable<Stone>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, Id));
    MarkSynced(WALLKEEP_PROPERTY(fields, DefineName));
    fields.Property<&Stone::GetStoneDefine>("StoneDefine");
    MarkSynced(WALLKEEP_PROPERTY(fields, QualityLevel));
    MarkSynced(WALLKEEP_PROPERTY(fields, HasPendingRecombine));
    MarkSynced(WALLKEEP_PROPERTY(fields, PendingDefineName));
    fields.Property<&Stone::IsUniversal>("IsUniversal");
}

} // namespace Wallkeep::Models
