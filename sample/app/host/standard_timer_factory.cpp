/*
 * Picks the maker of a timer by its type: a system timer is created directly, and the others are
 * added to the single manager of their kind.
 */
#include "sample/app/host/standard_timer_factory.h"

#include "base/format.h"
#include "common/timers/engine_timer.h"
#include "common/timers/generic_timer.h"
#include "common/timers/logic_timer.h"
#include "common/timers/system_timer.h"

namespace Wallkeep::Sample {

OwnedTimer StandardTimerFactory::Create(TimerType type, std::string_view name, bool asyncTick) {
    switch (type) {
        case TimerType::System:
            return SystemTimer::Create(name, asyncTick);
        case TimerType::Engine:
            // The asyncTick argument has no effect here or for logic timers, whose managers take
            // just the name.
            return EngineTimerManager::Instance().AddTimer(name);
        case TimerType::Logic:
            return LogicTimerManager::Instance().AddTimer(name);
        case TimerType::Generic:
            return GenericTimerManager::Instance().AddTimer(name, asyncTick);
    }
    // Reached by a value that no case names, such as a number cast to the enum.
    throw NotSupportedException(Format("There is no timer of type {0}.", type));
}

} // namespace Wallkeep::Sample
