#pragma once

#include <cstdio>
#include <string>

#include "base/exception.h"

namespace Wallkeep::Sample {

/// Writes to standard output at once.
inline void Print(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) == EOF) {
        throw IOException("Standard output cannot be written to.");
    }
}

} // namespace Wallkeep::Sample
