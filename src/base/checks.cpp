/*
 * Formats the message for a failed check and throws it, so neither function ever returns to its
 * caller.
 */
#include "base/checks.h"

#include "base/exception.h"
#include "base/format.h"

namespace Wallkeep {

void ThrowMissing(std::string_view what) {
    throw NullReferenceException(Format("{0} is missing.", what));
}

void ThrowOutOfRange(std::int64_t index, std::size_t size) {
    throw ArgumentOutOfRangeException(Format("Index {0} is outside {1} elements.", index, size));
}

} // namespace Wallkeep
