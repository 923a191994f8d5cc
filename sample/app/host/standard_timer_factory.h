#pragma once

#include "common/timers/timer_factory.h"

namespace Wallkeep::Sample {

/// Makes each type of timer with the manager that the libraries provide for it.
class StandardTimerFactory final : public ITimerFactory {
public:
    OwnedTimer Create(TimerType type, std::string_view name, bool asyncTick) override;
};

} // namespace Wallkeep::Sample
