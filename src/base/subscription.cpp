#include "base/subscription.h"

namespace Wallkeep {

Subscription::Subscription(std::shared_ptr<Detail::Closure> closure)
    : _closure(std::move(closure)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        _closure = std::move(other._closure);
    }
    return *this;
}

Subscription::~Subscription() {
    Reset();
}

void Subscription::Reset() {
    const auto closure = std::move(_closure);
    if (!closure) {
        return;
    }
    closure->IsCancelled.store(true, std::memory_order_release);
    if (const auto source = closure->Source.lock()) {
        source->Remove(closure->Handler);
    }
}

} // namespace Wallkeep
