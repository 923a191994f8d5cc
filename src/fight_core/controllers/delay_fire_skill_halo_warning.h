#pragma once

#include "fight_core/fwd.h"
#include "platform/engine/component.h"

namespace Wallkeep::AppCore {

/// The warning display on the template of a delayed-fire halo. The view side implements it.
class DelayFireSkillHaloWarning : public Engine::Component {
public:
    virtual void Init(Halo& halo) = 0;
    virtual void UnInit(Halo& halo) = 0;
    /// The first actor has entered the halo.
    virtual void StartWarning() = 0;
    /// The last one has left.
    virtual void StopWarning() = 0;
};

} // namespace Wallkeep::AppCore
