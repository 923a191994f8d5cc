#pragma once

#include "fight_core/fwd.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

/// What a movement controller moves and turns.
class IMovableObject {
public:
    virtual ~IMovableObject() = default;

    virtual Node& GetNode() = 0;
    virtual void LookAt(Vector3 focus) = 0;
    virtual void SetDirection(Vector3 direction) = 0;
};

} // namespace Wallkeep::AppCore
