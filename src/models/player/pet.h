/*
 * Stores an owned pet as an id, the name of its definition and a quality level, and announces
 * changes to them through `Assign`.
 */
#pragma once

#include <cstdint>

#include "models/player/player_record.h"

namespace Wallkeep::Models {

/// An owned pet.
class Pet final : public PlayerRecord {
public:
    std::int64_t GetId() const { return _id; }
    void SetId(std::int64_t value) { Assign(_id, value, {"Id"}); }

    const Text& GetDefineName() const { return _defineName; }
    void SetDefineName(Text value) { Assign(_defineName, std::move(value), {"DefineName"}); }

    // A plain number, not a `QualityType`; the setter does not check its range.
    int GetQualityLevel() const { return _qualityLevel; }
    void SetQualityLevel(int value) { Assign(_qualityLevel, value, {"QualityLevel"}); }

    static void DescribeFields(FieldTable<Pet>& fields);

private:
    std::int64_t _id = 0;
    Text _defineName;
    int _qualityLevel = 0;
};

} // namespace Wallkeep::Models
