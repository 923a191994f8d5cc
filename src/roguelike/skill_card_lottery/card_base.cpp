/*
 * Gives cards their shared state: the define of their level and a link to the run they belong to.
 * The link is a plain pointer guarded by a weak one, so a card can outlive its run without keeping
 * it alive. `InitCard` must come first, since the parameter getters read the level define.
 */
#include "roguelike/skill_card_lottery/card_base.h"

#include <utility>

#include "base/numerics.h"
#include "common/random/logic_unique_id.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/single_player_game_logic.h"

namespace Wallkeep::DuruderuzOdov {

void CardBase::InitCard(const SkillCardDefine& define, const SkillCardLevelDefine& levelDefine,
                        ISinglePlayerGameLogic& gameLogic, std::weak_ptr<const void> run) {
    Entity::DoInit(define, LogicUniqueId::NewId());
    _levelDefine = ShareDefine(levelDefine);
    _gameLogic = &gameLogic;
    _run = std::move(run);
}

std::string CardBase::GetIntroduction() const {
    return _levelDefine->GetIntroduction();
}

ISinglePlayerGameLogic& CardBase::GetGameLogic() const {
    // For work that makes no sense without a run: it throws where `TryGetGameLogic` gives null.
    return Require(TryGetGameLogic(), "The card's run");
}

ISinglePlayerGameLogic* CardBase::TryGetGameLogic() const {
    // `_run` serves only to tell whether `_gameLogic` may still be used. Before `InitCard` it also
    // counts as expired.
    return _run.expired() ? nullptr : _gameLogic;
}

float CardBase::GetFloat(std::string_view name) const {
    return GetValueByName(_levelDefine->FloatParams, name);
}

int CardBase::GetRounded(std::string_view name) const {
    return SaturatingRoundTo(GetFloat(name));
}

void CardBase::FastUpgrade(int levels) const {
    GetGameLogic().GetExpUpgradeController().FastUpgrade(levels, DrawCardParam::ForLevelUp(), 0);
}

void CardBase::GrantBonusLevels() const {
    // A "Levels" of 2 grants two levels. Zero or less returns without touching the run.
    if (const int levels = GetRounded("Levels"); levels > 0) {
        FastUpgrade(levels);
    }
}

} // namespace Wallkeep::DuruderuzOdov
