#pragma once

#include "fight_core/skills/skill_define.h"

namespace Wallkeep::AppCore {

class LongFire;
class LongSkill;

namespace LongFireFactory {

/// Rents the emitter of that type. Null for a value that names none.
LongFire* Create(SkillLongFireType type, LongSkill& skill);

} // namespace LongFireFactory

} // namespace Wallkeep::AppCore
