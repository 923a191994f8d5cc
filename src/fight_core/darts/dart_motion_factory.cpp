/*
 * Picks the motion class for a `DartMotionMode` and rents it from the shared `ObjectPool`.
 */
#include "fight_core/darts/dart_motion_factory.h"

#include "common/pools/object_pool.h"
#include "fight_core/darts/dart_motions.h"

namespace Wallkeep::AppCore::DartMotionFactory {

// The four arguments after the mode go to each class alike and match those of
// `DartMotion::DoInit`. The result belongs to the pool: it is given back through
// `DartMotion::Destroy`, never deleted, and must not be used after that, since the pool may rent
// it out again.
DartMotion* Create(DartMotionMode mode, Dart& dart, Vector3 startPos, Vector3 destPos,
                   float accSpeed) {
    ObjectPool& pool = ObjectPool::Instance();
    switch (mode) {
        case DartMotionMode::None:
            return pool.Rent<NoneDartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::Line:
            return pool.Rent<LineDartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::Parabola1:
            return pool.Rent<Parabola1DartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::Parabola2:
            return pool.Rent<Parabola2DartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::BezierN2:
            return pool.Rent<BezierN2DartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::BezierN3:
            return pool.Rent<BezierN3DartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::Surround:
            return pool.Rent<SurroundDartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::SurroundStay:
            return pool.Rent<SurroundStayDartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::Follow:
            return pool.Rent<FollowDartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::StayAtStart:
            return pool.Rent<StayAtStartDartMotion>(dart, startPos, destPos, accSpeed);
        case DartMotionMode::Ray:
            return pool.Rent<RayDartMotion>(dart, startPos, destPos, accSpeed);
        // Named instead of covered by a `default`, so that a compiler that checks switches over
        // enums can point out a new mode without a case. It shares the null result below with
        // values outside the enum.
        case DartMotionMode::Undefined:
            break;
    }
    return nullptr;
}

} // namespace Wallkeep::AppCore::DartMotionFactory
