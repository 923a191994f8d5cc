#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace Wallkeep::inline Common2 {

namespace Crc32 {

/// CRC-32/MPEG-2: not reflected and not inverted at the end, so it is not zlib's checksum.
std::uint32_t Compute(ByteSpan bytes);

/// A count below 1 reads nothing. Any other range must lie within `bytes`, or this throws.
std::uint32_t Compute(ByteSpan bytes, int offset, int count);

} // namespace Crc32

} // namespace Wallkeep::inline Common2
