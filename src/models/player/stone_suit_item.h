#pragma once

#include <cstdint>

#include "base/function_ref.h"
#include "models/player/player_record.h"

namespace Wallkeep::Models {

/// The four stones that are set into one pet slot. The id 0 marks an empty stone slot.
class StoneSuitItem final : public PlayerRecord {
public:
    /// The pet slot's index.
    int GetIndex() const { return _index; }
    void SetIndex(int value) { Assign(_index, value, {"Index"}); }

    std::int64_t GetStoneId0() const { return _stoneId0; }
    void SetStoneId0(std::int64_t value) { Assign(_stoneId0, value, {"StoneId0"}); }

    std::int64_t GetStoneId1() const { return _stoneId1; }
    void SetStoneId1(std::int64_t value) { Assign(_stoneId1, value, {"StoneId1"}); }

    std::int64_t GetStoneId2() const { return _stoneId2; }
    void SetStoneId2(std::int64_t value) { Assign(_stoneId2, value, {"StoneId2"}); }

    std::int64_t GetStoneId3() const { return _stoneId3; }
    void SetStoneId3(std::int64_t value) { Assign(_stoneId3, value, {"StoneId3"}); }

    // An index that is no stone slot reads 0, and is ignored in a write.
    std::int64_t GetStoneId(int slotIndex) const;
    void SetStoneId(int slotIndex, std::int64_t stoneId);

    /// The first slot that holds the id, or -1.
    int SlotIndexOfStoneId(std::int64_t stoneId) const;
    bool ExistsStoneId(std::int64_t stoneId) const { return SlotIndexOfStoneId(stoneId) >= 0; }

    using StoneVisitor = FunctionRef<bool(int slotIndex, std::int64_t stoneId)>;

    /// Visits the slots, empty ones too, until `visit` returns false, and tells whether it reached
    /// the end.
    bool ForeachStoneIds(StoneVisitor visit) const { return ForeachStoneIds(-1, visit); }
    bool ForeachStoneIds(int excludedSlotIndex, StoneVisitor visit) const;

    static void DescribeFields(FieldTable<StoneSuitItem>& fields);

private:
    int _index = 0;
    std::int64_t _stoneId0 = 0;
    std::int64_t _stoneId1 = 0;
    std::int64_t _stoneId2 = 0;
    std::int64_t _stoneId3 = 0;
};

} // namespace Wallkeep::Models
