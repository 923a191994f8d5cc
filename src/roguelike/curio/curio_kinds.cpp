#include "roguelike/curio/curio_kinds.h"

#include "roguelike/curio/active_trigger/active_trigger_base.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"

namespace Wallkeep::DuruderuzOdov {

void RegisterCurios(TypeModule& types) {
    types.Add<ActiveTriggerBase>("DuruderuzOdov.ActiveTriggerBase").With(EntityAttribute(false));
    RegisterCardChoiceTriggers(types);
    RegisterOfferTriggers(types);
    RegisterSkillLevelTriggers(types);
    RegisterFightTriggers(types);

    types.Add<EffectExecutorBase>("DuruderuzOdov.EffectExecutorBase").With(EntityAttribute(false));
    RegisterActorExecutors(types);
    RegisterSkillEffectExecutors(types);
    RegisterRunExecutors(types);
}

} // namespace Wallkeep::DuruderuzOdov
