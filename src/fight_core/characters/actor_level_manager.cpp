/*
 * Fills the level table from a named config file and finds a level by experience: the inherited
 * table counts the thresholds that the experience has reached, and that count picks the row.
 */
#include "fight_core/characters/actor_level_manager.h"

#include "base/record.h"
#include "common/defines/config_manager.h"

namespace Wallkeep::AppCore {

void ActorLevelManager::Start(std::string_view fileName) {
    SetRows(fileName, ConfigManager::Instance().Get<std::vector<ActorLevelItem>>(fileName, true));
}

const ActorLevelItem& ActorLevelManager::GetItemByExp(int exp) const {
    return GetItem(CountThresholdsReached(exp));
}

void ActorLevelItem::DescribeFields(FieldTable<ActorLevelItem>& fields) {
    WALLKEEP_FIELD(fields, ThresholdExp);
    WALLKEEP_FIELD(fields, Level);
    WALLKEEP_FIELD(fields, UpExp);
}

} // namespace Wallkeep::AppCore
