#pragma once

#include <string>
#include <vector>

#include "base/enums.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

enum class MonsterCrowedType {
    Normal = 0,
    Rush = 1,
    Center = 2,
    Fence = 3,
    BloodFight = 4,
};
WALLKEEP_ENUM(MonsterCrowedType, Normal, Rush, Center, Fence, BloodFight);

enum class MonsterSpawnerCategory {
    Normal = 0,
    Elite = 1,
    Lord = 2,
    Boss = 3,
    Fence = 4,
    BloodFight = 5,
};
WALLKEEP_ENUM(MonsterSpawnerCategory, Normal, Elite, Lord, Boss, Fence, BloodFight);

/// One line of a spawn timeline. Times are in seconds.
struct MonsterSpawner {
    float BloodMultiple = 0.0f;
    float AttackForceMultiple = 0.0f;
    float BaseDefenseMultiple = 0.0f;
    int StartTime = 0;
    int StopTime = 0;
    float Interval = 0.0f;
    /// Fractions carry over to the next batch.
    double CountPerBatch = 0.0;
    float ScoreFactor = 0.0f;
    MonsterCrowedType CrowedType{};
    MonsterSpawnerCategory Category{};
    bool FixedIntensity = false;
    std::string Growth;
    std::string Actor;
    bool EnableFallDownAnim = false;
    /// The name of a `MonsterFormation` file without ".json"; empty for none.
    std::string Formation;
    int FormationOffsetX = 0;
    int FormationOffsetY = 0;
    std::vector<std::string> Buffs;
    std::string DropActorSpawner;
    std::string HintTemplate;
    std::string HintKey;
    std::string HintSoundEffect;
    float FieldOfViewSize = 0.0f;

    /// Translated on every call.
    std::string GetHint() const;

    static void DescribeFields(FieldTable<MonsterSpawner>& fields);
};

/// A spawn timeline.
struct SpawnerConfig {
    /// The window, in seconds of fighting, in which monsters get `Buffs`.
    int StartAddBuffTime = 0;
    int StopAddBuffTime = 0;
    std::vector<std::string> Buffs;
    std::vector<MonsterSpawner> Spawners;

    static void DescribeFields(FieldTable<SpawnerConfig>& fields);
};

/// A monster that the mode without a time limit may spawn.
struct DeadmanSpawnerConfig {
    /// Entries with the same number form a group, from which one is drawn by weight.
    int Deaths = 0;
    int BloodMultiple = 0;
    int Weight = 0;
    std::string Actor;
    bool EnableFallDownAnim = false;

    static void DescribeFields(FieldTable<DeadmanSpawnerConfig>& fields);
};

struct DeadmanSpawner {
    std::vector<DeadmanSpawnerConfig> Spawners;

    static void DescribeFields(FieldTable<DeadmanSpawner>& fields);
};

} // namespace Wallkeep::AppCore
