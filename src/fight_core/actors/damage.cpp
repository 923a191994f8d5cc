/*
 * Gives the source of a hit a readable name, taken from a definition. The order of the tests
 * decides: a buff that comes with a skill appears under the skill's name.
 */
#include "fight_core/actors/damage.h"

#include "fight_core/buffs/buff.h"
#include "fight_core/darts/dart.h"
#include "fight_core/halos/halo.h"
#include "fight_core/rings/ring.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

std::string DamageSource::ToString() const {
    if (Skill) {
        return Skill->GetDefine().Name;
    }
    if (Dart) {
        return Dart->GetDefine().Name;
    }
    if (Buff) {
        return Buff->GetDefine().Name;
    }
    if (Halo) {
        return Halo->GetDefine().Name;
    }
    return Ring ? Ring->GetDefine().Name : std::string();
}

} // namespace Wallkeep::AppCore
