#include "models/tables/player_level_manager.h"

#include <algorithm>

#include "base/record.h"
#include "common/defines/config_manager.h"

namespace Wallkeep::Models {

void PlayerLevelManager::Start(std::string_view fileName) {
    SetRows(fileName, ConfigManager::Instance().Get<std::vector<PlayerLevelItem>>(fileName, true));
}

const PlayerLevelItem& PlayerLevelManager::GetItemByExp(int exp) const {
    return GetItem(std::min(CountThresholdsReached(exp) + 1, GetMaxLevel()));
}

void PlayerLevelItem::DescribeFields(FieldTable<PlayerLevelItem>& fields) {
    WALLKEEP_FIELD(fields, ThresholdExp);
    WALLKEEP_FIELD(fields, Level);
    WALLKEEP_FIELD(fields, UpExp);
    WALLKEEP_FIELD(fields, MaxLevel);
}

} // namespace Wallkeep::Models
