#pragma once

#include "base/record.h"

namespace Wallkeep::Network {

/// A borrowed message of any type that has a `Codec`, so that what sends it need not be a template.
struct MessageRef {
    template <class T>
    MessageRef(const T& message) : Type(ValueTypeOf<T>), Value(&message) {}

    const ValueType& Type;
    const void* Value;
};

} // namespace Wallkeep::Network
