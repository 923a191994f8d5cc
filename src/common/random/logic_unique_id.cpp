/*
 * Raises a process-wide counter before returning it, so ids run 1, 2, 3 and repeat after another
 * `Init`.
 */
#include "common/random/logic_unique_id.h"

#include "base/process_state.h"

namespace Wallkeep::inline Common2::LogicUniqueId {

namespace {

struct State {
    std::int64_t LastId = 0;
};

} // namespace

void Init() {
    ProcessWide<State>::Get().LastId = 0;
}

std::int64_t NewId() {
    return ++ProcessWide<State>::Get().LastId;
}

} // namespace Wallkeep::inline Common2::LogicUniqueId
