/*
 * Works out whether a card is applied zero, one or two extra times, from its define, the draw's
 * parameters and a random number.
 */
#include "roguelike/skill_card_lottery/additional_prize_lottery_machine.h"

#include "common/random/logic_random.h"
#include "models/defines/skill_card_define.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/skill_card_lottery/card.h"
#include "roguelike/skill_card_lottery/draw_card_param.h"

namespace Wallkeep::DuruderuzOdov {

int AdditionalPrizeLotteryMachine::GetAdditionalCount(const ICard& card,
                                                      const GameConfigPropertyManager& gameConfig,
                                                      const DrawCardParam& drawCardParam) const {
    if (!card.GetSkillCardDefine().IsDouble) {
        return 0;
    }
    // Tested before the switch, so a triple draw works even while doubles are off.
    if (drawCardParam.enableTripleCard) {
        return 2;
    }
    if (!EnableDrawDoubleCard) {
        return 0;
    }
    // With a weight of 30, a drawn 29 gives one extra application and a drawn 30 gives none.
    return LogicRandom::Instance().Next(0, 100) < gameConfig.GetDrawDoubleCardWeight() ? 1 : 0;
}

} // namespace Wallkeep::DuruderuzOdov
