#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// The most drops of one entry, and the most draws of the probable ones: each drop that lands
/// outside a pile is an actor of its own, all made in one call.
inline constexpr int MostDropsPerEntry = 1000;
inline constexpr int MostProbableDraws = 1000;
/// The most drops that one kill can make: the entries' amounts, with the largest probable amount
/// counted at every draw.
inline constexpr int MostDropsPerSpawn = 10000;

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

    const std::vector<Inevitable>& GetInevitables() const { return Inevitables; }
    void SetInevitables(std::vector<Inevitable> inevitables);
    const std::vector<Probable>& GetProbables() const { return Probables; }
    void SetProbables(std::vector<Probable> probables);
    int GetProbableSpawnCount() const { return ProbableSpawnCount; }
    void SetProbableSpawnCount(int count);

    /// The drops of one kill when every draw takes the largest probable amount.
    std::int64_t GetMostDrops() const;

    static void DescribeFields(FieldTable<DropActorSpawner>& fields);

private:
    int GetLargestProbableAmount() const;
    void CheckMostDrops() const;
};

} // namespace Wallkeep::AppCore
