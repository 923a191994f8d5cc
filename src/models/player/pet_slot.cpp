/*
 * Gives access by index to four stone flags that are stored as separate fields, and registers them
 * as separate synchronised properties.
 */
#include "models/player/pet_slot.h"

#include "base/record.h"

namespace Wallkeep::Models {

// Valid indexes are 0 to 3, matching `StoneSlotCount`. An index outside gives false, which a
// caller cannot tell from an inactive slot.
bool PetSlot::GetStoneActiveState(int slotIndex) const {
    switch (slotIndex) {
        case 0:
            return _stoneActiveState0;
        case 1:
            return _stoneActiveState1;
        case 2:
            return _stoneActiveState2;
        case 3:
            return _stoneActiveState3;
        default:
            return false;
    }
}

// Goes through the setter of the single flag, and ignores an index outside 0 to 3.
void PetSlot::SetStoneActiveState(int slotIndex, bool state) {
    switch (slotIndex) {
        case 0:
            return SetStoneActiveState0(state);
        case 1:
            return SetStoneActiveState1(state);
        case 2:
            return SetStoneActiveState2(state);
        case 3:
            return SetStoneActiveState3(state);
        default:
            return;
    }
}

void PetSlot::DescribeFields(FieldTable<PetSlot>& fields) {
    fields.Base<PlayerRecord>();
    MarkSynced(WALLKEEP_PROPERTY(fields, Index));
    MarkSynced(WALLKEEP_PROPERTY(fields, Id));
    MarkSynced(WALLKEEP_PROPERTY(fields, Level));
    // Raising `StoneSlotCount` to 5 would need a fifth property here and a new case in both
    // switches.
    MarkSynced(WALLKEEP_PROPERTY(fields, StoneActiveState0));
    MarkSynced(WALLKEEP_PROPERTY(fields, StoneActiveState1));
    MarkSynced(WALLKEEP_PROPERTY(fields, StoneActiveState2));
    MarkSynced(WALLKEEP_PROPERTY(fields, StoneActiveState3));
}

} // namespace Wallkeep::Models
