/*
 * Keeps the current generator in one process-wide shared pointer, which `SetInstance` replaces and
 * the other functions read.
 */
#include "common/random/logic_random.h"

#include <utility>

#include "base/checks.h"
#include "base/process_state.h"

namespace Wallkeep::inline Common2::LogicRandom {

namespace {

struct State {
    std::shared_ptr<Random> Generator;
};

} // namespace

void Init(int seed) {
    SetInstance(std::make_shared<Random>(seed));
}

void SetInstance(std::shared_ptr<Random> random) {
    ProcessWide<State>::Get().Generator = std::move(random);
}

// The reference owns nothing: a later `SetInstance` destroys the generator unless someone still
// holds a pointer from `Share`.
Random& Instance() {
    return Require(ProcessWide<State>::Get().Generator, "The fight's random generator");
}

std::shared_ptr<Random> Share() {
    return ProcessWide<State>::Get().Generator;
}

} // namespace Wallkeep::inline Common2::LogicRandom
