#pragma once

#include <string>
#include <vector>

namespace Wallkeep::DuruderuzOdov {

/// A group of `ClientBuffLevelLibrary`, at the level that the monsters have reached.
struct MonsterBuffLevel {
    std::string Group;
    int Level = 0;
    int LevelCount = 0;

    bool operator==(const MonsterBuffLevel&) const = default;
};

/// Offered by the challenge run's `ConfigureMonster` state: `dynamic_cast` the new state.
class IMonsterBuffsConfig {
public:
    virtual ~IMonsterBuffsConfig() = default;

    /// The groups that were drawn for this run.
    virtual const std::vector<MonsterBuffLevel>& GetBuffs() const = 0;
};

} // namespace Wallkeep::DuruderuzOdov
