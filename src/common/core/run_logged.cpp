#include "common/core/run_logged.h"

#include "common/core/logger.h"

namespace Wallkeep::inline Common2 {

void RunLogged(FunctionRef<void()> step) noexcept {
    try {
        step();
    } catch (...) {
        try {
            Logger::Instance().LogException(std::current_exception());
        } catch (...) {
            // The log itself has failed, so there is nobody left to tell.
        }
    }
}

} // namespace Wallkeep::inline Common2
