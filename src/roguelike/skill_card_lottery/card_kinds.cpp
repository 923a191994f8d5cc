/*
 * Registers the event-card base, then the card families, then the draw-parameter modifier with its
 * base type. Each entry added here ties a class to a string name that defines use, so changing
 * such a string means changing those defines too.
 */
#include "roguelike/skill_card_lottery/card_kinds.h"

#include "common/defines/entity_define_attribute.h"
#include "roguelike/skill_card_lottery/draw_param_modifiers.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"

namespace Wallkeep::DuruderuzOdov {

void RegisterCards(TypeModule& types) {
    types.Add<EventCardBase>("DuruderuzOdov.EventCardBase")
        .With(EntityAttribute(false))
        .With(ParamNamesAttribute{});
    RegisterBuffEventCards(types);
    RegisterLevelEventCards(types);
    RegisterBloodEventCards(types);
    RegisterDrawEventCards(types);
    RegisterSkillEventCards(types);

    types
        .Add<ExtraEventLotteryProbabilityModifier, BaseDrawParamModifier>(
            "DuruderuzOdov.ExtraEventLotteryProbabilityModifier")
        .With(EntityAttribute(false));
}

} // namespace Wallkeep::DuruderuzOdov
