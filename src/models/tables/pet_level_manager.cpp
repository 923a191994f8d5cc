/*
 * Loads the rows of pet levels and reckons what a downgrade pays back. The refund walks down one
 * level at a time and sums the costs held in the rows it passes. Both go by level through the base
 * table, whose first row is level 1.
 */
#include "models/tables/pet_level_manager.h"

#include "base/exception.h"
#include "base/format.h"
#include "base/numerics.h"
#include "base/record.h"
#include "common/defines/config_manager.h"

namespace Wallkeep::Models {

void PetLevelManager::Start(std::string_view fileName) {
    SetRows(fileName,
            ConfigManager::Instance().GetRequired<std::vector<PetLevelItem>>(fileName, true));
}

const PetLevelItem::UpItem* PetLevelManager::GetItem(int level, int slotIndex) const {
    const PetLevelItem* row = FindRow(level);
    // A level without a row gives null, but a slot index outside the row's items makes `At` throw.
    return row ? &At(row->UpItems, slotIndex) : nullptr;
}

PetLevelManager::DowngradeReturn PetLevelManager::CalcDowngradeReturn(int currentLevel,
                                                                      int targetLevel,
                                                                      int slotIndex) const {
    DowngradeReturn refund{.Level = currentLevel};
    // From level 5 to 3 this adds rows 4 and 3. A target at or above the current level refunds
    // nothing.
    while (refund.Level > targetLevel) {
        // Lowered before the lookup, as the row of level n holds the cost of going from n to n +
        // 1.
        --refund.Level;
        const PetLevelItem::UpItem* step = GetItem(refund.Level, slotIndex);
        if (!step) {
            throw NullReferenceException(Format(
                "The row of pet level {0}, which a downgrade of slot {1} refunds, is missing.",
                refund.Level, slotIndex));
        }
        // Sums that would overflow stop at the type's limit instead of wrapping.
        refund.Coin = SaturatingAdd(refund.Coin, step->UpCoin);
        refund.Paper = SaturatingAdd(refund.Paper, step->UpPaper);
    }
    return refund;
}

void PetLevelItem::UpItem::DescribeFields(FieldTable<UpItem>& fields) {
    WALLKEEP_FIELD(fields, UpCoin);
    WALLKEEP_FIELD(fields, UpPaper);
}

void PetLevelItem::DescribeFields(FieldTable<PetLevelItem>& fields) {
    WALLKEEP_FIELD(fields, BaseGrow);
    WALLKEEP_FIELD(fields, UpItems);
}

} // namespace Wallkeep::Models
