#include "fight_core/definitions/monster_formation.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void Vector2Int::DescribeFields(FieldTable<Vector2Int>& fields) {
    WALLKEEP_FIELD(fields, X);
    WALLKEEP_FIELD(fields, Y);
}

void Cell::DescribeFields(FieldTable<Cell>& fields) {
    WALLKEEP_FIELD(fields, ActorName);
    WALLKEEP_FIELD(fields, Pos);
}

void MonsterFormation::DescribeFields(FieldTable<MonsterFormation>& fields) {
    WALLKEEP_FIELD(fields, FrontEmptyRowCount);
    WALLKEEP_FIELD(fields, BackEmptyRowCount);
    WALLKEEP_FIELD(fields, FormationLength);
    WALLKEEP_FIELD(fields, Cells);
}

} // namespace Wallkeep::AppCore
