/*
 * Reports a card that a pool already holds by id, as an error line with the pool's name and the
 * card level's name.
 */
#include "roguelike/skill_card_lottery/card_pool_sources.h"

#include "base/format.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "platform/engine/log.h"

namespace Wallkeep::DuruderuzOdov {

void LogDuplicateCard(std::string_view poolName, const ICard& card) {
    Engine::Log::Error(Format("SkillCardPool{0} Add Card `{1}` Duplicated !", poolName,
                              card.GetCardLevelDefine().Name));
}

} // namespace Wallkeep::DuruderuzOdov
