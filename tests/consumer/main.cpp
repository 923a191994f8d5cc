#include <cstdio>
#include <cstdlib>
#include <exception>

#include "base/exception.h"
#include "play.h"

/// Plays the sample's standard run with seed 1, and prints its account.
int main() {
    try {
        std::fputs(Consumer::Play(CONTENT, "standard", 1).c_str(), stdout);
        return EXIT_SUCCESS;
    } catch (...) {
        std::fprintf(stderr, "consumer: %s\n",
                     Wallkeep::ToString(std::current_exception()).c_str());
        return EXIT_FAILURE;
    }
}
