#pragma once

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

/// A key, vector, length or padding that a cipher or digest cannot work with.
struct CryptographicException : Exception {
    using Exception::Exception;
};

} // namespace Wallkeep::inline Common2
