#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "base/checks.h"

namespace Wallkeep::Models {

/// Configuration rows in which row n, counting from 1, describes level n.
template <class Row>
class LevelTable {
public:
    static constexpr int MinLevel = 1;

    /// Keeps the rows: whoever holds one may go on reading it.
    void Stop() {}

    int GetMaxLevel() const { return static_cast<int>(GetRows().size()); }

protected:
    /// Null, as for a missing file, leaves the table empty.
    void SetRows(std::shared_ptr<const std::vector<Row>> rows) { _rows = std::move(rows); }
    std::span<const Row> GetRows() const { return _rows ? *_rows : std::span<const Row>(); }

    const Row* FindRow(int level) const {
        return level >= MinLevel && level <= GetMaxLevel() ? &GetRows()[level - 1] : nullptr;
    }

private:
    std::shared_ptr<const std::vector<Row>> _rows;
};

/// Levels that are reached by experience. Each row has a `ThresholdExp`, in ascending order.
template <class Row>
class ExpLevelTable : public LevelTable<Row> {
public:
    /// Throws `ArgumentOutOfRangeException` for a level without a row.
    const Row& GetItem(int level) const { return At(this->GetRows(), std::int64_t{level} - 1); }

    [[nodiscard]] int ClampLevel(int level) const {
        return level < this->MinLevel ? this->MinLevel : std::min(level, this->GetMaxLevel());
    }
    [[nodiscard]] static int ClampExp(int exp) { return std::max(exp, 0); }

protected:
    /// The number of rows before the first whose threshold is above `exp`.
    int CountThresholdsReached(int exp) const {
        const std::span<const Row> rows = this->GetRows();
        const auto above = std::find_if(rows.begin(), rows.end(),
                                        [exp](const Row& row) { return row.ThresholdExp > exp; });
        return static_cast<int>(above - rows.begin());
    }
};

} // namespace Wallkeep::Models
