#pragma once

#include <string>
#include <vector>

#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// A column and a row of a formation.
struct Vector2Int {
    int X = 0;
    int Y = 0;

    static void DescribeFields(FieldTable<Vector2Int>& fields);
};

struct Cell {
    std::string ActorName;
    Vector2Int Pos{};

    static void DescribeFields(FieldTable<Cell>& fields);
};

/// Monsters that are spawned together, each in its place.
struct MonsterFormation {
    int FrontEmptyRowCount = 0;
    int BackEmptyRowCount = 0;
    int FormationLength = 0;
    std::vector<Cell> Cells;

    static void DescribeFields(FieldTable<MonsterFormation>& fields);
};

} // namespace Wallkeep::AppCore
