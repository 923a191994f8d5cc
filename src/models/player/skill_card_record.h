/*
 * Holds a card's definition name, level and points, and announces a write through `Assign` only
 * when the value differs.
 */
#pragma once

#include "models/player/player_record.h"

namespace Wallkeep::Models {

/// An owned skill card.
class SkillCardRecord final : public PlayerRecord {
public:
    const Text& GetDefineName() const { return _defineName; }
    void SetDefineName(Text value) { Assign(_defineName, std::move(value), {"DefineName"}); }

    int GetLevel() const { return _level; }
    void SetLevel(int value) { Assign(_level, value, {"Level"}); }

    int GetUpPoint() const { return _upPoint; }
    void SetUpPoint(int value) { Assign(_upPoint, value, {"UpPoint"}); }

    static void DescribeFields(FieldTable<SkillCardRecord>& fields);

private:
    // Unset until the first write. An unset text equals no set one, so that write is announced.
    Text _defineName;
    int _level = 0;
    int _upPoint = 0;
};

} // namespace Wallkeep::Models
