#pragma once

#include <memory>

#include "common/random/random.h"

/// The fight's generator, from which every random decision of the simulation draws. It belongs to
/// the logic thread.
namespace Wallkeep::inline Common2::LogicRandom {

/// Installs a new generator. Whoever shares the previous one goes on drawing from that.
void Init(int seed);
void SetInstance(std::shared_ptr<Random> random);

/// Throws `NullReferenceException` before the first `Init`.
Random& Instance();
/// For holders that may outlive the fight. Null before the first `Init`.
std::shared_ptr<Random> Share();

} // namespace Wallkeep::inline Common2::LogicRandom
