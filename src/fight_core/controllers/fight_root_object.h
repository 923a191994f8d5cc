#pragma once

#include "platform/engine/component.h"

namespace Wallkeep::AppCore {

/// Marks the battle's root scene object. When it starts, it becomes the published controller's
/// `RootObject`.
class FightRootObject final : public Engine::Component {
private:
    void DoStart() override;
};

} // namespace Wallkeep::AppCore
