/*
 * Enters the curio triggers and effect executors in a `TypeModule`, in two rounds: each base is
 * added first, with an empty `ParamNamesAttribute`, then one function for each source file of
 * kinds adds the classes that belong under it.
 */
#include "roguelike/curio/curio_kinds.h"

#include "common/defines/entity_define_attribute.h"
#include "roguelike/curio/active_trigger/active_trigger_base.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"

namespace Wallkeep::DuruderuzOdov {

void RegisterCurios(TypeModule& types) {
    types.Add<ActiveTriggerBase>("DuruderuzOdov.ActiveTriggerBase")
        .With(EntityAttribute(false))
        .With(ParamNamesAttribute{});
    RegisterCardChoiceTriggers(types);
    RegisterOfferTriggers(types);
    RegisterSkillLevelTriggers(types);
    RegisterFightTriggers(types);

    types.Add<EffectExecutorBase>("DuruderuzOdov.EffectExecutorBase")
        .With(EntityAttribute(false))
        .With(ParamNamesAttribute{});
    RegisterActorExecutors(types);
    RegisterSkillEffectExecutors(types);
    RegisterRunExecutors(types);
}

} // namespace Wallkeep::DuruderuzOdov
