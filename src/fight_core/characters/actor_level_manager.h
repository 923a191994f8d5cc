#pragma once

#include <string_view>

#include "common/core/singleton.h"
#include "models/fwd.h"
#include "models/tables/level_table.h"

namespace Wallkeep::AppCore {

struct ActorLevelItem {
    /// The experience at which this level starts.
    int ThresholdExp = 0;
    int Level = 0;
    /// The experience from this level to the next.
    int UpExp = 0;

    static void DescribeFields(FieldTable<ActorLevelItem>& fields);
};

/// The table that ties an attribute set's level to its experience.
class ActorLevelManager : public Singleton<ActorLevelManager>,
                          public Models::ExpLevelTable<ActorLevelItem> {
public:
    void Start(std::string_view fileName);

    /// The highest level that `exp` has reached. Throws `ArgumentOutOfRangeException` when it has
    /// reached none.
    const ActorLevelItem& GetItemByExp(int exp) const;
};

} // namespace Wallkeep::AppCore
