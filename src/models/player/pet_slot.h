#pragma once

#include <cstdint>

#include "models/player/player_record.h"

namespace Wallkeep::Models {

/// One of the player's pet slots; see `FightConsts` for the indexes.
class PetSlot final : public PlayerRecord {
public:
    int GetIndex() const { return _index; }
    void SetIndex(int value) { Assign(_index, value, {"Index"}); }

    /// The pet in the slot.
    std::int64_t GetId() const { return _id; }
    void SetId(std::int64_t value) { Assign(_id, value, {"Id"}); }

    int GetLevel() const { return _level; }
    void SetLevel(int value) { Assign(_level, value, {"Level"}); }

    bool GetStoneActiveState0() const { return _stoneActiveState0; }
    void SetStoneActiveState0(bool value) {
        Assign(_stoneActiveState0, value, {"StoneActiveState0"});
    }

    bool GetStoneActiveState1() const { return _stoneActiveState1; }
    void SetStoneActiveState1(bool value) {
        Assign(_stoneActiveState1, value, {"StoneActiveState1"});
    }

    bool GetStoneActiveState2() const { return _stoneActiveState2; }
    void SetStoneActiveState2(bool value) {
        Assign(_stoneActiveState2, value, {"StoneActiveState2"});
    }

    bool GetStoneActiveState3() const { return _stoneActiveState3; }
    void SetStoneActiveState3(bool value) {
        Assign(_stoneActiveState3, value, {"StoneActiveState3"});
    }

    // An index that is no stone slot reads false, and is ignored in a write.
    bool GetStoneActiveState(int slotIndex) const;
    void SetStoneActiveState(int slotIndex, bool state);

    static void DescribeFields(FieldTable<PetSlot>& fields);

private:
    int _index = 0;
    std::int64_t _id = 0;
    int _level = 0;
    bool _stoneActiveState0 = false;
    bool _stoneActiveState1 = false;
    bool _stoneActiveState2 = false;
    bool _stoneActiveState3 = false;
};

} // namespace Wallkeep::Models
