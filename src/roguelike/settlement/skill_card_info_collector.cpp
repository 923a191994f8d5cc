/*
 * Listens to the run and gathers two records: the names of applied cards, and the highest level of
 * each card that the heroes hold. `Run` subscribes to the lottery and to the hero manager, and
 * `Watch` adds two subscriptions for each hero. The callbacks capture `this`, so the collector
 * must stay at its address while they live.
 */
#include "roguelike/settlement/skill_card_info_collector.h"

#include <algorithm>

#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/card.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"

namespace Wallkeep::DuruderuzOdov {

void SkillCardInfoCollector::Run() {
    ISinglePlayerGameLogic& logic = Require(_gameLogic, "The collector's game logic");
    _subscriptions.push_back(logic.GetCardLotteryMachine().OnAfterApplyCard.Subscribe(
        [this](CardLotteryMachine&, const ICard& card, FightingPlayer&, const PrizeList&, bool) {
            // A set, so further applications of the same card change nothing.
            _chosenSkillCards.insert(card.GetCardLevelDefine().SkillCard);
        }));

    PetHeroManager& heroes = logic.RequirePlayer().GetPetHeroManager();
    _subscriptions.push_back(heroes.OnNotifyCreatePetHero.Subscribe(
        [this](PetHeroManager&, PetHero& hero, int) { Watch(hero); }));
    // The subscription above covers heroes created from now on, this loop those that already
    // exist.
    for (PetHero* hero : heroes.GetPetHeroes()) {
        Watch(*hero);
    }
}

void SkillCardInfoCollector::Watch(PetHero& hero) {
    const auto note = [this](SkillCardItemManager&, SkillCardItem& item,
                             const SkillCardLevelDefine&) { NoteLevel(item); };
    _subscriptions.push_back(hero.GetSkillCardItemManager().OnItemAdded.Subscribe(note));
    _subscriptions.push_back(hero.GetSkillCardItemManager().OnItemLevelAdded.Subscribe(note));
}

void SkillCardInfoCollector::NoteLevel(const SkillCardItem& item) {
    if (item.BaseLevelDefine) {
        // A new card starts at 0. If one hero has it at level 3 and another then gains it at level
        // 1, the record stays 3.
        int& highest = _skillCardsLevel[item.BaseLevelDefine->SkillCard];
        highest = std::max(highest, item.GetLevel());
        OnLevelNoted();
    }
}

} // namespace Wallkeep::DuruderuzOdov
