#pragma once

#include <cstdio>
#include <cstdlib>

#include "base/bytes.h"
#include "base/exception.h"

namespace Wallkeep {

/// Each target defines it. An exception that leaves it is a finding, as a crash is.
void Fuzz(ByteSpan input);

/// Makes a finding of a promise that was not kept.
inline void Check(bool isKept, const char* promise) {
    if (!isKept) {
        std::fprintf(stderr, "Not so: %s\n", promise);
        std::abort();
    }
}

/// False when `read` refuses its input in the way that its contract names.
template <class Refusal = InvalidDataException, class Read>
bool Accepts(Read read) {
    try {
        read();
        return true;
    } catch (const Refusal&) {
        return false;
    }
}

} // namespace Wallkeep

// A target is one source file, so this is defined once in each program.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Wallkeep::Fuzz({data, size});
    return 0;
}
