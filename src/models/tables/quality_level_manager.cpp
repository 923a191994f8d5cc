#include "models/tables/quality_level_manager.h"

#include "base/record.h"
#include "common/defines/config_manager.h"

namespace Wallkeep::Models {

void QualityLevelManager::Start(std::string_view fileName) {
    SetRows(fileName, ConfigManager::Instance().Get<std::vector<QualityLevelItem>>(fileName, true));
}

void QualityLevelItem::DescribeFields(FieldTable<QualityLevelItem>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Type);
    WALLKEEP_FIELD(fields, TypeLevel);
    WALLKEEP_FIELD(fields, MaxLevel);
    WALLKEEP_FIELD(fields, BaseAttackForce);
    WALLKEEP_FIELD(fields, BaseAttackForceRare);
    WALLKEEP_FIELD(fields, QualityBase);
    WALLKEEP_FIELD(fields, QualityBaseRare);
    WALLKEEP_FIELD(fields, ComposeMode);
    WALLKEEP_FIELD(fields, ComposeTypeLevel);
    WALLKEEP_FIELD(fields, DecomposeStuffLevel);
    WALLKEEP_FIELD(fields, StuffCount);
    WALLKEEP_FIELD(fields, IsOneClickCompose);
    WALLKEEP_FIELD(fields, ComposeCost);
    WALLKEEP_FIELD(fields, DecomposeCost);
    WALLKEEP_FIELD(fields, TextColor);
    WALLKEEP_FIELD(fields, SpriteAtlas);
    WALLKEEP_FIELD(fields, Icon);
    WALLKEEP_FIELD(fields, BigIcon);
}

} // namespace Wallkeep::Models
