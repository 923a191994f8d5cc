#pragma once

#include <string>
#include <vector>

#include "fight_core/definitions/game_effect.h"
#include "models/fwd.h"
#include "models/item_enums.h"

namespace Wallkeep::AppCore {

struct QualityWeight {
    Models::SkillCardQualityType Quality{};
    int Weight = 0;

    static void DescribeFields(FieldTable<QualityWeight>& fields);
};

/// Applies from a streak of `Count` up to the next entry's.
struct StreakWeightEffect {
    bool Enable = false;
    int Count = 0;
    /// The name of a `GameDataEffect`.
    std::string GameEffect;

    static void DescribeFields(FieldTable<StreakWeightEffect>& fields);
};

/// Applies from `StartTimeSec` of fighting until just before `EndTimeSec`.
struct FightingTimeWeightEffect {
    bool Enable = false;
    int StartTimeSec = 0;
    int EndTimeSec = 0;
    /// The name of a `GameDataEffect`.
    std::string GameEffect;

    static void DescribeFields(FieldTable<FightingTimeWeightEffect>& fields);
};

/// The tuning of card draws.
struct DrawCardWeightMisc {
    int DoubleCardWeight = 0;
    int EnableCrashIntensifyCardLevel = 0;
    int AddCrashIntensifyCardCount = 0;
    int DrawCardRefreshCount = 0;
    int DrawCardIntervalSecond = 0;
    int IntensifyCardPoolBaseWeight = 0;
    int IntensifyCardPoolMaxWeight = 0;
    int IntensifyCardPoolWeightGrowth = 0;
    int ABCardPoolsTotalWeight = 0;
    int DelayUpgradeMs = 0;
    std::vector<QualityWeight> QualityBaseWeights;
    std::vector<StreakWeightEffect> WinningStreakEffects;
    std::vector<StreakWeightEffect> LosingStreakEffects;
    std::vector<FightingTimeWeightEffect> FightingTimeEffects;

    static void DescribeFields(FieldTable<DrawCardWeightMisc>& fields);
};

/// Scales one card's weight in a level.
struct SKillCardWeightFactor {
    std::string SKillCardName;
    float Factor = 0.0f;

    static void DescribeFields(FieldTable<SKillCardWeightFactor>& fields);
};

/// Makes sure of an event card at one draw level.
struct LevelEventCardGuarantee {
    int SpecificLevel = 0;
    std::vector<GameEffectData> GameEffects;

    static void DescribeFields(FieldTable<LevelEventCardGuarantee>& fields);
};

} // namespace Wallkeep::AppCore
