#pragma once

#include "base/function_ref.h"
#include "common/random/logic_random.h"

namespace Wallkeep {

/// Seeds the fight's generator in place, so that whoever shares it starts over too.
inline void Reseed(int seed) {
    if (const auto generator = LogicRandom::Share()) {
        *generator = Random(seed);
    } else {
        LogicRandom::Init(seed);
    }
}

/// How many draws `action` takes from the fight's generator, which is seeded anew for it.
inline int CountDraws(FunctionRef<void()> action) {
    constexpr int Seed = 7;
    Reseed(Seed);
    action();
    const double next = LogicRandom::Instance().NextDouble();
    Random reference(Seed);
    int count = 0;
    while (reference.NextDouble() != next) {
        ++count;
    }
    return count;
}

} // namespace Wallkeep
