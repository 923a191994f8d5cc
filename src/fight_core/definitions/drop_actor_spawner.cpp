/*
 * Describes a monster's drops and bounds how many one kill can make. The field table sets the two
 * lists and the draw count through setters, and each setter stores its value and then checks the
 * worst case over all three. A total over `MostDropsPerSpawn` throws, whichever of the three came
 * last.
 */
#include "fight_core/definitions/drop_actor_spawner.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/exception.h"
#include "base/format.h"
#include "base/record.h"

namespace Wallkeep::AppCore {

void DropActorSpawner::Inevitable::DescribeFields(FieldTable<Inevitable>& fields) {
    WALLKEEP_FIELD(fields, DropActorName);
    // Only the upper end is bounded: a negative amount is accepted and counts as 0 in the total.
    WALLKEEP_FIELD(fields, Amount).Within(std::numeric_limits<int>::min(), MostDropsPerEntry);
}

void DropActorSpawner::Probable::DescribeFields(FieldTable<Probable>& fields) {
    WALLKEEP_FIELD(fields, DropActorName);
    WALLKEEP_FIELD(fields, Amount).Within(std::numeric_limits<int>::min(), MostDropsPerEntry);
    WALLKEEP_FIELD(fields, Weight);
}

void DropActorSpawner::SetInevitables(std::vector<Inevitable> inevitables) {
    Inevitables = std::move(inevitables);
    CheckMostDrops();
}

void DropActorSpawner::SetProbables(std::vector<Probable> probables) {
    Probables = std::move(probables);
    CheckMostDrops();
}

void DropActorSpawner::SetProbableSpawnCount(int count) {
    ProbableSpawnCount = count;
    CheckMostDrops();
}

// Starts from 0, so an empty list or one of negative amounts gives 0. Weights play no part: an
// entry that is hardly ever drawn still sets the largest amount.
int DropActorSpawner::GetLargestProbableAmount() const {
    int largest = 0;
    for (const Probable& probable : Probables) {
        largest = std::max(largest, probable.Amount);
    }
    return largest;
}

std::int64_t DropActorSpawner::GetMostDrops() const {
    std::int64_t drops = 0;
    for (const Inevitable& inevitable : Inevitables) {
        drops += std::max(inevitable.Amount, 0);
    }
    // Widened before the multiplication, so that large values can't overflow an int. With 20 draws
    // of up to 400 and inevitable amounts of 1000 and 500, the result is 8000 + 1500 = 9500, which
    // passes; two more entries of 1000 make it 11500, which throws.
    return drops + std::int64_t{std::max(ProbableSpawnCount, 0)} * GetLargestProbableAmount();
}

// Each bound of an entry holds alone, but the draws multiply the probable amounts, and each drop
// outside a pile is an actor, all made in the kill's one call. The fields come in either order:
// the check runs when each is set.
void DropActorSpawner::CheckMostDrops() const {
    const std::int64_t drops = GetMostDrops();
    if (drops <= MostDropsPerSpawn) {
        return;
    }
    throw InvalidDataException(Format(
        "a kill can make {0} drops ({1} draws of up to {2}, and the "
        "inevitable ones), more than the most, {3}",
        drops, std::max(ProbableSpawnCount, 0), GetLargestProbableAmount(), MostDropsPerSpawn));
}

void DropActorSpawner::DescribeFields(FieldTable<DropActorSpawner>& fields) {
    fields.Property<&DropActorSpawner::GetInevitables, &DropActorSpawner::SetInevitables>(
        "Inevitables");
    fields.Property<&DropActorSpawner::GetProbables, &DropActorSpawner::SetProbables>("Probables");
    fields
        .Property<&DropActorSpawner::GetProbableSpawnCount,
                  &DropActorSpawner::SetProbableSpawnCount>("ProbableSpawnCount")
        .Within(std::numeric_limits<int>::min(), MostProbableDraws);
}

} // namespace Wallkeep::AppCore
