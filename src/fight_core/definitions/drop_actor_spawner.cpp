#include "fight_core/definitions/drop_actor_spawner.h"

#include <limits>

#include "base/record.h"

namespace Wallkeep::AppCore {

void DropActorSpawner::Inevitable::DescribeFields(FieldTable<Inevitable>& fields) {
    WALLKEEP_FIELD(fields, DropActorName);
    WALLKEEP_FIELD(fields, Amount).Within(std::numeric_limits<int>::min(), MostDropsPerEntry);
}

void DropActorSpawner::Probable::DescribeFields(FieldTable<Probable>& fields) {
    WALLKEEP_FIELD(fields, DropActorName);
    WALLKEEP_FIELD(fields, Amount).Within(std::numeric_limits<int>::min(), MostDropsPerEntry);
    WALLKEEP_FIELD(fields, Weight);
}

void DropActorSpawner::DescribeFields(FieldTable<DropActorSpawner>& fields) {
    WALLKEEP_FIELD(fields, Inevitables);
    WALLKEEP_FIELD(fields, Probables);
    WALLKEEP_FIELD(fields, ProbableSpawnCount)
        .Within(std::numeric_limits<int>::min(), MostProbableDraws);
}

} // namespace Wallkeep::AppCore
