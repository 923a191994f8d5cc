/*
 * Maps a slot index onto the four separate stone fields, so that slots can be searched and walked
 * in a loop. Reads and writes by index share the same mapping, 0 to 3. The search and the walk
 * both read through `GetStoneId`.
 */
#include "models/player/stone_suit_item.h"

#include "base/record.h"
#include "models/fight_consts.h"

namespace Wallkeep::Models {

std::int64_t StoneSuitItem::GetStoneId(int slotIndex) const {
    switch (slotIndex) {
        case 0:
            return _stoneId0;
        case 1:
            return _stoneId1;
        case 2:
            return _stoneId2;
        case 3:
            return _stoneId3;
        default:
            return 0;
    }
}

void StoneSuitItem::SetStoneId(int slotIndex, std::int64_t stoneId) {
    switch (slotIndex) {
        case 0:
            // Uses the slot's own setter, so a write by index raises the same event as a direct
            // one: slot 2 announces `StoneId2`.
            return SetStoneId0(stoneId);
        case 1:
            return SetStoneId1(stoneId);
        case 2:
            return SetStoneId2(stoneId);
        case 3:
            return SetStoneId3(stoneId);
        default:
            return;
    }
}

// Searching for 0 finds the first empty slot: with the ids 7, 0, 9, 0 it returns 1.
int StoneSuitItem::SlotIndexOfStoneId(std::int64_t stoneId) const {
    for (int slot = 0; slot < FightConsts::StoneSlotCount; ++slot) {
        if (GetStoneId(slot) == stoneId) {
            return slot;
        }
    }
    return -1;
}

bool StoneSuitItem::ForeachStoneIds(int excludedSlotIndex, StoneVisitor visit) const {
    for (int slot = 0; slot < FightConsts::StoneSlotCount; ++slot) {
        // The excluded slot is passed over without a call, so it cannot end the walk. An excluded
        // index of -1 matches no slot.
        if (slot != excludedSlotIndex && !visit(slot, GetStoneId(slot))) {
            return false;
        }
    }
    return true;
}

void StoneSuitItem::DescribeFields(FieldTable<StoneSuitItem>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, Index));
    MarkSynced(WALLKEEP_PROPERTY(fields, StoneId0));
    MarkSynced(WALLKEEP_PROPERTY(fields, StoneId1));
    MarkSynced(WALLKEEP_PROPERTY(fields, StoneId2));
    MarkSynced(WALLKEEP_PROPERTY(fields, StoneId3));
}

} // namespace Wallkeep::Models
