/*
 * Resolves a curio's levels, and a level's curio, by name through the define manager, and
 * registers the fields of the curio records. The records with a base register its fields before
 * their own. The executor's float parameters are the exception to plain registration, since they
 * pass through a checking setter.
 */
#include "fight_core/definitions/curio_define.h"

#include <utility>

#include "base/checks.h"
#include "base/record.h"
#include "common/defines/define_manager.h"

namespace Wallkeep::AppCore {

// The list holds names, so the index is checked first and the name found there is then looked up.
// Level 0 takes the first name.
std::shared_ptr<const CurioLevelDefine> CurioDefine::GetLevelDefine(int level) const {
    return DefineManager::Instance().GetDefine<CurioLevelDefine>(At(Levels, level));
}

std::shared_ptr<const CurioDefine> CurioLevelDefine::GetCurioDefine() const {
    return DefineManager::Instance().GetDefine<CurioDefine>(Curio);
}

void CurioDefine::DescribeFields(FieldTable<CurioDefine>& fields) {
    fields.Base<Models::CustomCurioDefine>();
    WALLKEEP_FIELD(fields, DisableBannerHint);
    WALLKEEP_FIELD(fields, BannerHintTemplate);
    WALLKEEP_FIELD(fields, HintInFighting);
}

void CurioEffect::DescribeFields(FieldTable<CurioEffect>& fields) {
    WALLKEEP_FIELD(fields, ConditionTrigger);
    WALLKEEP_FIELD(fields, EffectExecutors);
    WALLKEEP_FIELD(fields, NotifyEffect);
}

void CurioLevelDefine::DescribeFields(FieldTable<CurioLevelDefine>& fields) {
    fields.Base<Models::CustomCurioLevelDefine>();
    WALLKEEP_FIELD(fields, CurioEffects);
}

void CurioActiveTriggerDefine::DescribeFields(FieldTable<CurioActiveTriggerDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, TriggerCount);
    WALLKEEP_FIELD(fields, FloatParams);
    WALLKEEP_FIELD(fields, StringParams);
}

void CurioEffectExecutorDefine::SetFloatParams(std::vector<FloatParam> params) {
    // The check runs before the assignment, so a refused list leaves the old parameters in place.
    // An "UpLevels" of 0 passes and one of -1 throws.
    RefuseNegativeValues(params, {"UpLevels"});
    FloatParams = std::move(params);
}

void CurioEffectExecutorDefine::DescribeFields(FieldTable<CurioEffectExecutorDefine>& fields) {
    fields.Base<Define>();
    WALLKEEP_FIELD(fields, EffectOnlyOnce);
    WALLKEEP_FIELD(fields, CharacterEffects);
    WALLKEEP_FIELD(fields, Buffs);
    WALLKEEP_FIELD(fields, Skills);
    // Going through the accessors makes loaded values pass the check in SetFloatParams, which a
    // plain field would skip.
    fields.Property<&CurioEffectExecutorDefine::GetFloatParams,
                    &CurioEffectExecutorDefine::SetFloatParams>("FloatParams");
    WALLKEEP_FIELD(fields, StringParams);
    WALLKEEP_FIELD(fields, GameEffects);
}

} // namespace Wallkeep::AppCore
