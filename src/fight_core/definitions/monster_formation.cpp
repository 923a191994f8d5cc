/*
 * Lists the fields of a formation and its cells, each of which puts a named actor at a column and
 * row.
 */
#include "fight_core/definitions/monster_formation.h"

#include "base/record.h"

namespace Wallkeep::AppCore {

void Vector2Int::DescribeFields(FieldTable<Vector2Int>& fields) {
    // The spawn grid grows to the rows that a formation reaches.
    WALLKEEP_FIELD(fields, X).Within(-1000, 1000);
    // Both ends are included, so a cell may lie up to 1000 rows to either side of row 0.
    WALLKEEP_FIELD(fields, Y).Within(-1000, 1000);
}

void Cell::DescribeFields(FieldTable<Cell>& fields) {
    WALLKEEP_FIELD(fields, ActorName);
    WALLKEEP_FIELD(fields, Pos);
}

void MonsterFormation::DescribeFields(FieldTable<MonsterFormation>& fields) {
    WALLKEEP_FIELD(fields, FrontEmptyRowCount);
    WALLKEEP_FIELD(fields, BackEmptyRowCount).Within(0, 100);
    WALLKEEP_FIELD(fields, FormationLength);
    WALLKEEP_FIELD(fields, Cells);
}

} // namespace Wallkeep::AppCore
