/*
 * Creates each thread's generator on its first use and keeps it for that thread; `Instance`
 * borrows what `Share` holds.
 */
#include "common/random/safe_random.h"

#include <random>

namespace Wallkeep::inline Common2::SafeRandom {

Random& Instance() {
    return *Share();
}

const std::shared_ptr<Random>& Share() {
    thread_local const auto random =
        std::make_shared<Random>(static_cast<int>(std::random_device()()));
    return random;
}

} // namespace Wallkeep::inline Common2::SafeRandom
