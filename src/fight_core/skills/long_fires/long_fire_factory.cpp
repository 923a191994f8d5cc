/*
 * Maps each emitter type of a skill's define to the class that carries it out, and rents that
 * emitter from the pool for the given skill. The result is initialized but idle: it still needs
 * its targets, and shoots nothing until `Execute` is called.
 */
#include "fight_core/skills/long_fires/long_fire_factory.h"

#include "fight_core/skills/long_fires/fan_long_fires.h"
#include "fight_core/skills/long_fires/pattern_long_fires.h"
#include "fight_core/skills/long_fires/target_long_fires.h"

namespace Wallkeep::AppCore {

// Type and class names do not match throughout, as with `RotateDirectionDart` and
// `RotateDirectionLongFire`, so a new type needs its own case here as well as its enumerator.
LongFire* LongFireFactory::Create(SkillLongFireType type, LongSkill& skill) {
    switch (type) {
        // `None` still gets an emitter, one that attacks its targets without darts. It is not the
        // null result.
        case SkillLongFireType::None:
            return LongFire::Create<NoneLongFire>(skill);
        case SkillLongFireType::ConcurrentDart:
            return LongFire::Create<ConcurrentDartLongFire>(skill);
        case SkillLongFireType::SequenceDart:
            return LongFire::Create<SequenceDartLongFire>(skill);
        case SkillLongFireType::ConcurrentLink:
            return LongFire::Create<ConcurrentLinkLongFire>(skill);
        case SkillLongFireType::SequenceLink:
            return LongFire::Create<SequenceLinkLongFire>(skill);
        case SkillLongFireType::ForwardDart:
            return LongFire::Create<ForwardDartLongFire>(skill);
        case SkillLongFireType::NearestTargetDart:
            return LongFire::Create<NearestTargetDartLongFire>(skill);
        case SkillLongFireType::RandomTargetDart:
            return LongFire::Create<RandomTargetDartLongFire>(skill);
        case SkillLongFireType::RandomDirectionDart:
            return LongFire::Create<RandomDirectionDartLongFire>(skill);
        case SkillLongFireType::SymmetryDirectionDart:
            return LongFire::Create<SymmetryDirectionDartLongFire>(skill);
        case SkillLongFireType::RotateDirectionDart:
            return LongFire::Create<RotateDirectionLongFire>(skill);
        case SkillLongFireType::SurroundDart:
            return LongFire::Create<SurroundDartLongFire>(skill);
        case SkillLongFireType::FollowDart:
            return LongFire::Create<FollowDartLongFire>(skill);
        case SkillLongFireType::RandomTargetPosDart:
            return LongFire::Create<RandomTargetPosDartLongFire>(skill);
        case SkillLongFireType::AttractToSelfDart:
            return LongFire::Create<AttractToSelfDartFire>(skill);
        case SkillLongFireType::FixedDirectionDart:
            return LongFire::Create<FixedDirectionDartLongFire>(skill);
        case SkillLongFireType::RandomPosDart:
            return LongFire::Create<RandomPosDartLongFire>(skill);
        case SkillLongFireType::OrderedTargetDart:
            return LongFire::Create<OrderedTargetDartLongFire>(skill);
    }
    // Reached by a number outside the enumerators, or by an enumerator that has no case above.
    // Callers have to be ready for null.
    return nullptr;
}

} // namespace Wallkeep::AppCore
