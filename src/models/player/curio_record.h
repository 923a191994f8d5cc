#pragma once

#include "models/player/player_record.h"

namespace Wallkeep::Models {

/// An owned curio.
class CurioRecord final : public PlayerRecord {
public:
    const Text& GetDefineName() const { return _defineName; }
    void SetDefineName(Text value) { Assign(_defineName, std::move(value), {"DefineName"}); }

    /// An index into the curio definition's levels.
    int GetLevel() const { return _level; }
    void SetLevel(int value) { Assign(_level, value, {"Level"}); }

    static void DescribeFields(FieldTable<CurioRecord>& fields);

private:
    Text _defineName;
    int _level = 0;
};

} // namespace Wallkeep::Models
