/*
 * Words the error for a level that a table lacks.
 */
#include "models/tables/level_table.h"

#include "base/format.h"

namespace Wallkeep::Models {

std::string DescribeLevelWithoutRow(std::string_view fileName, int level, int rowCount) {
    const std::string_view table = fileName.empty() ? "The level table" : fileName;
    // Handled apart, since the text below would give the levels as 1 to 0.
    if (rowCount == 0) {
        return Format("{0} has no rows.", table);
    }
    return Format("{0} has no row for level {1}: its levels are 1 to {2}.", table, level, rowCount);
}

} // namespace Wallkeep::Models
