/*
 * Gives event cards their shared frame: creation, setup from a level and a pool, and the steps
 * around an effect. Apply takes a copy out of the pool and then hands over to the derived kind's
 * DoApply, which can use the helpers here to reach the lottery, the level's texts and the heroes.
 * The pool is kept as a bare pointer, so it has to outlive the card's last ordinary application.
 */
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"

#include "common/defines/define_manager.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/event_card_pool.h"

namespace Wallkeep::DuruderuzOdov {

std::shared_ptr<EventCardBase> EventCardBase::Create(const SkillCardDefine& define,
                                                     const SkillCardLevelDefine& levelDefine,
                                                     ISinglePlayerGameLogic& gameLogic,
                                                     EventCardPool& cardPool, int baseWeight) {
    return Share(DefineManager::Instance().CreateEntity<EventCardBase>(
        &define, levelDefine, gameLogic, cardPool, baseWeight));
}

void EventCardBase::DoInit(const SkillCardDefine& define, const SkillCardLevelDefine& levelDefine,
                           ISinglePlayerGameLogic& gameLogic, EventCardPool& cardPool,
                           int baseWeight) {
    InitCard(define, levelDefine, gameLogic, cardPool.GetCardPoolSources().GetLifetime());
    _cardPool = &cardPool;
    _baseWeight = baseWeight;
    // Comes after InitCard because overrides of CreateCardFilter read the level's parameters, such
    // as ExclusiveMinLevel.
    _cardFilter = CreateCardFilter();
}

void EventCardBase::DoDestroy() {
    _cardFilter.reset();
    CardBase::DoDestroy();
}

void EventCardBase::Apply(FightingPlayer& player, bool isExtraCard, const PrizeList& prizes) {
    Require(TryGetGameLogic(), "The card's run");
    if (!isExtraCard) {
        // Taken before the effect runs, so an effect that draws again meets a pool already short
        // of this copy. One ordinary and two extra applications cost one copy in all.
        _cardPool->GetCardPoolSources().Remove(*this);
    }
    DoApply(player, prizes);
}

CardLotteryMachine& EventCardBase::GetLottery() const {
    return GetGameLogic().GetCardLotteryMachine();
}

std::string EventCardBase::GetString(std::string_view name) const {
    return GetValueByName(GetCardLevelDefine().StringParams, name);
}

void EventCardBase::AddBuffsToHeroes(FightingPlayer& player) const {
    for (const std::string& buff : GetCardLevelDefine().Buffs) {
        player.GetPetHeroManager().AddBuff(buff);
    }
}

} // namespace Wallkeep::DuruderuzOdov
