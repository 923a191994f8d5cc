#pragma once

#include "fight_core/darts/dart_define.h"
#include "fight_core/darts/dart_motion.h"

namespace Wallkeep::AppCore::DartMotionFactory {

/// Null for `Undefined`, and for a value that is no mode. The caller destroys the motion.
DartMotion* Create(DartMotionMode mode, Dart& dart, Vector3 startPos, Vector3 destPos,
                   float accSpeed);

} // namespace Wallkeep::AppCore::DartMotionFactory
