#pragma once

#include <string>
#include <vector>

#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// The most drops of one entry, and the most draws of the probable ones: each drop that lands
/// outside a pile is an actor of its own, all made in one call.
inline constexpr int MostDropsPerEntry = 1000;
inline constexpr int MostProbableDraws = 1000;

/// What a monster drops: every inevitable entry, and `ProbableSpawnCount` draws of the probable
/// ones.
struct DropActorSpawner {
    struct Inevitable {
        std::string DropActorName;
        int Amount = 0;

        static void DescribeFields(FieldTable<Inevitable>& fields);
    };

    struct Probable {
        std::string DropActorName;
        int Amount = 0;
        int Weight = 0;

        static void DescribeFields(FieldTable<Probable>& fields);
    };

    std::vector<Inevitable> Inevitables;
    std::vector<Probable> Probables;
    int ProbableSpawnCount = 0;

    static void DescribeFields(FieldTable<DropActorSpawner>& fields);
};

} // namespace Wallkeep::AppCore
