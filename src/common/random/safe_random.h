#pragma once

#include <memory>

#include "common/random/random.h"

/// A generator for each thread, with a seed that cannot be reproduced. Never for the simulation.
namespace Wallkeep::inline Common2::SafeRandom {

Random& Instance();
/// The same generator, for a holder that stays on the calling thread.
const std::shared_ptr<Random>& Share();

} // namespace Wallkeep::inline Common2::SafeRandom
