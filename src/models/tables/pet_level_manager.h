#pragma once

#include <string_view>
#include <vector>

#include "common/core/singleton.h"
#include "models/fwd.h"
#include "models/tables/level_table.h"

namespace Wallkeep::Models {

struct PetLevelItem {
    /// What the step from this level to the next costs.
    struct UpItem {
        int UpCoin = 0;
        int UpPaper = 0;

        static void DescribeFields(FieldTable<UpItem>& fields);
    };

    float BaseGrow = 0.0f;
    /// Indexed by slot.
    std::vector<UpItem> UpItems;

    static void DescribeFields(FieldTable<PetLevelItem>& fields);
};

/// The table of the pet slots' levels.
class PetLevelManager : public Singleton<PetLevelManager>, public LevelTable<PetLevelItem> {
public:
    struct DowngradeReturn {
        /// The slot's level afterwards.
        int Level = 0;
        int Coin = 0;
        int Paper = 0;
    };

    void Start(std::string_view fileName);

    /// Null for a level without a row.
    const PetLevelItem* GetItem(int level) const { return FindRow(level); }
    /// Null for a level without a row; a slot that the row lacks throws
    /// `ArgumentOutOfRangeException`.
    const PetLevelItem::UpItem* GetItem(int level, int slotIndex) const;

    /// Refunds every step from `targetLevel` up to `currentLevel`. A step without a row throws.
    DowngradeReturn CalcDowngradeReturn(int currentLevel, int targetLevel, int slotIndex) const;
};

} // namespace Wallkeep::Models
