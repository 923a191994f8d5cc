#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/checks.h"
#include "base/exception.h"

namespace Wallkeep::Models {

/// Tells that the table read from `fileName`, of `rowCount` rows, lacks `level`.
std::string DescribeLevelWithoutRow(std::string_view fileName, int level, int rowCount);

/// Configuration rows in which row n, counting from 1, describes level n.
template <class Row>
class LevelTable {
public:
    static constexpr int MinLevel = 1;

    /// Keeps the rows: whoever holds one may go on reading it.
    void Stop() {}

    int GetMaxLevel() const { return static_cast<int>(GetRows().size()); }

    /// Throws `InvalidDataException`, naming the table's file, for a level without a row.
    const Row& RequireRow(int level) const {
        if (const Row* row = FindRow(level)) {
            return *row;
        }
        throw InvalidDataException(DescribeLevelWithoutRow(_fileName, level, GetMaxLevel()));
    }

protected:
    /// Null, as for a missing file, leaves the table empty.
    void SetRows(std::string_view fileName, std::shared_ptr<const std::vector<Row>> rows) {
        _fileName = fileName;
        _rows = std::move(rows);
    }
    std::span<const Row> GetRows() const { return _rows ? *_rows : std::span<const Row>(); }

    const std::string& GetFileName() const { return _fileName; }

    const Row* FindRow(int level) const {
        return level >= MinLevel && level <= GetMaxLevel() ? &GetRows()[level - 1] : nullptr;
    }

private:
    /// Named by the errors: the table is the content's, and its file is the application's choice.
    std::string _fileName;
    std::shared_ptr<const std::vector<Row>> _rows;
};

/// Levels that are reached by experience. Each row has a `ThresholdExp`, in ascending order.
template <class Row>
class ExpLevelTable : public LevelTable<Row> {
public:
    /// Throws `ArgumentOutOfRangeException`, naming the table's file, for a level without a row;
    /// `InvalidDataException` when the table has no rows at all, since then its file is at fault.
    const Row& GetItem(int level) const {
        if (const Row* row = this->FindRow(level)) {
            return *row;
        }
        if (this->GetMaxLevel() == 0) {
            throw InvalidDataException(DescribeLevelWithoutRow(this->GetFileName(), level, 0));
        }
        throw ArgumentOutOfRangeException(
            DescribeLevelWithoutRow(this->GetFileName(), level, this->GetMaxLevel()));
    }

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
