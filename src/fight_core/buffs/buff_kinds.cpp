/*
 * Adds the base buff type with two attributes, then passes the same module to each family's
 * function in turn; the chain, conditional-effect and damage families name `Buff` as a parent,
 * which has been added by then.
 */
#include "fight_core/buffs/buff_kinds.h"

#include "common/defines/entity_define_attribute.h"
#include "fight_core/buffs/buff.h"

namespace Wallkeep::AppCore {

void RegisterBuffs(TypeModule& types) {
    types.Add<Buff>("AppCore.Buffs.Buff").With(EntityAttribute(true)).With(ParamNamesAttribute{});
    RegisterDamageModifierBuffs(types);
    RegisterAbsorbingBuffs(types);
    RegisterFireTriggerBuffs(types);
    RegisterBloodAndMagicBuffs(types);
    RegisterConditionalEffectBuffs(types);
    RegisterDartBuffs(types);
    RegisterChainBuffs(types);
    RegisterReplacingBuffs(types);
    RegisterMarkerBuffs(types);
    RegisterPlacingBuffs(types);
    RegisterMateBuffs(types);
    RegisterSkillCardBuffs(types);
}

} // namespace Wallkeep::AppCore
