#include "fight_core/skills/long_fires/long_fire_factory.h"

#include "common/pools/object_pool.h"
#include "fight_core/skills/long_fires/fan_long_fires.h"
#include "fight_core/skills/long_fires/pattern_long_fires.h"
#include "fight_core/skills/long_fires/target_long_fires.h"

namespace Wallkeep::AppCore {

LongFire* LongFireFactory::Create(SkillLongFireType type, LongSkill& skill) {
    ObjectPool& pool = ObjectPool::Instance();
    switch (type) {
        case SkillLongFireType::None:
            return pool.Rent<NoneLongFire>(skill);
        case SkillLongFireType::ConcurrentDart:
            return pool.Rent<ConcurrentDartLongFire>(skill);
        case SkillLongFireType::SequenceDart:
            return pool.Rent<SequenceDartLongFire>(skill);
        case SkillLongFireType::ConcurrentLink:
            return pool.Rent<ConcurrentLinkLongFire>(skill);
        case SkillLongFireType::SequenceLink:
            return pool.Rent<SequenceLinkLongFire>(skill);
        case SkillLongFireType::ForwardDart:
            return pool.Rent<ForwardDartLongFire>(skill);
        case SkillLongFireType::NearestTargetDart:
            return pool.Rent<NearestTargetDartLongFire>(skill);
        case SkillLongFireType::RandomTargetDart:
            return pool.Rent<RandomTargetDartLongFire>(skill);
        case SkillLongFireType::RandomDirectionDart:
            return pool.Rent<RandomDirectionDartLongFire>(skill);
        case SkillLongFireType::SymmetryDirectionDart:
            return pool.Rent<SymmetryDirectionDartLongFire>(skill);
        case SkillLongFireType::RotateDirectionDart:
            return pool.Rent<RotateDirectionLongFire>(skill);
        case SkillLongFireType::SurroundDart:
            return pool.Rent<SurroundDartLongFire>(skill);
        case SkillLongFireType::FollowDart:
            return pool.Rent<FollowDartLongFire>(skill);
        case SkillLongFireType::RandomTargetPosDart:
            return pool.Rent<RandomTargetPosDartLongFire>(skill);
        case SkillLongFireType::AttractToSelfDart:
            return pool.Rent<AttractToSelfDartFire>(skill);
        case SkillLongFireType::FixedDirectionDart:
            return pool.Rent<FixedDirectionDartLongFire>(skill);
        case SkillLongFireType::RandomPosDart:
            return pool.Rent<RandomPosDartLongFire>(skill);
        case SkillLongFireType::OrderedTargetDart:
            return pool.Rent<OrderedTargetDartLongFire>(skill);
    }
    return nullptr;
}

} // namespace Wallkeep::AppCore
