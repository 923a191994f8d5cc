#pragma once

#include <string_view>

#include "common/core/singleton.h"
#include "models/fwd.h"
#include "models/tables/level_table.h"

namespace Wallkeep::Models {

struct PlayerLevelItem {
    /// The experience at which this level ends.
    int ThresholdExp = 0;
    int Level = 0;
    int UpExp = 0;
    /// The highest pet level that this player level allows.
    int MaxLevel = 0;

    static void DescribeFields(FieldTable<PlayerLevelItem>& fields);
};

/// The table of the player's levels.
class PlayerLevelManager : public Singleton<PlayerLevelManager>,
                           public ExpLevelTable<PlayerLevelItem> {
public:
    void Start(std::string_view fileName);

    /// The first level that `exp` has not finished, else the last. Throws
    /// `ArgumentOutOfRangeException` when the table is empty.
    const PlayerLevelItem& GetItemByExp(int exp) const;
};

} // namespace Wallkeep::Models
