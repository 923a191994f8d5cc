#pragma once

#include "models/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// A row of "MonsterGrowth.json", for the application.
struct MonsterGrowth {
    float ImpactRatio = 0.0f;
    float RadiusRatio = 0.0f;

    static void DescribeFields(FieldTable<MonsterGrowth>& fields);
};

} // namespace Wallkeep::DuruderuzOdov
