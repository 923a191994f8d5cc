#pragma once

#include <cstdint>

#include "presentation/fwd.h"

namespace Wallkeep::Presentation {

/// Shows one actor's treatments: those above 1, and no more than one in a second of logic time.
class TreatText {
public:
    void Show(const Actor& actor, float amount);

private:
    std::int64_t _lastShownAt = 0;
};

} // namespace Wallkeep::Presentation
