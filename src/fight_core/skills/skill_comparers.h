#pragma once

#include "common/defines/entity.h"
#include "fight_core/skills/long_fires/long_fire.h"
#include "fight_core/skills/skill_target.h"

// For containers that key or order targets and emitters by id. Both are pooled, so an address says
// nothing about which cast they belong to, and an order by address differs from run to run.
namespace Wallkeep::AppCore {

/// "Less than": the order of picking.
struct SkillTargetComparer {
    bool operator()(const SkillTarget* x, const SkillTarget* y) const {
        return x->GetId() < y->GetId();
    }
};

using SkillTargetEqualityComparer = EntityEqualityComparer<SkillTarget>;
using LongFireEqualityComparer = EntityEqualityComparer<LongFire>;

} // namespace Wallkeep::AppCore
