#pragma once

#include <exception>

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

/// The innermost cause, which is `failure` itself when it has none. `failure` must not be null.
inline std::exception_ptr GetOriginalException(std::exception_ptr failure) {
    while (const std::exception_ptr inner = Describe(failure).Inner) {
        failure = inner;
    }
    return failure;
}

} // namespace Wallkeep::inline Common2
