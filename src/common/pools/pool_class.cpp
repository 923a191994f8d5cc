#include "common/pools/pool_class.h"

#include <atomic>

namespace Wallkeep::inline Common2 {

namespace {

std::uint32_t NewClassIndex() {
    // Never reset: a class keeps its number for as long as the process runs.
    static std::atomic<std::uint32_t> count = 0;
    return count++;
}

} // namespace

PoolClass::PoolClass(const std::type_info& type, IPoolableObject* (*create)())
    : _type(&type), _create(create), _index(NewClassIndex()) {}

} // namespace Wallkeep::inline Common2
