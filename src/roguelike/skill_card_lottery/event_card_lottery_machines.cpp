/*
 * Adds a card to the pool for each entry of the drop scheme, with the entry's weight and the
 * card's own `MaxQuantity` as its copies.
 */
#include "roguelike/skill_card_lottery/event_card_lottery_machines.h"

#include "fight_core/controllers/fight_core_helper.h"

namespace Wallkeep::DuruderuzOdov {

void EventCardLotteryMachine::Init(std::string_view lotteryName,
                                   ISinglePlayerGameLogic& gameLogic) {
    AppCore::FightCoreHelper::ForeachItemsProbability(
        lotteryName, [&](std::string_view levelName, int weight) {
            cardPool.AddCard(levelName, gameLogic, weight);
        });
}

} // namespace Wallkeep::DuruderuzOdov
