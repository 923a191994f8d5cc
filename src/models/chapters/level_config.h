#pragma once

#include <string>
#include <vector>

#include "models/tables/awards.h"

namespace Wallkeep::Models {

/// A chapter of any mode.
struct IChapter {
    virtual ~IChapter() = default;

    // Translated on every call.
    std::string GetTitle() const;
    std::string GetDescription() const;

    std::string Name;
    std::string TitleKey;
    std::string DescriptionKey;

    static void DescribeFields(FieldTable<IChapter>& fields);
};

// The settings of a level, in groups. A mode's level derives from the groups that it offers, and
// the run finds them with `dynamic_cast`, from any group to any other.

/// What every level has.
struct IGameLevelConfig {
    virtual ~IGameLevelConfig() = default;

    /// Null when the level names no loaded chapter.
    virtual const IChapter* GetChapter() const = 0;

    std::string Name;
    std::string SceneName;
    /// The actor definition of the scrolling ground.
    std::string PlotActor;
    std::string Bgm;
    /// The position in the chain of levels that a player works through; set by loading.
    int AbsoluteIndex = 0;
};

/// The event cards that a draw may offer.
struct ILevelEventCardConfig {
    virtual ~ILevelEventCardConfig() = default;

    float DerivativeLotteryProbability = 0.0f;
    /// The drop scheme that lists the cards; empty for none.
    std::string EventLottery;
    float EventLotteryProbability = 0.0f;
};

/// The table that scales single cards' weights.
struct ISkillCardsWeightFactorConfig {
    virtual ~ISkillCardsWeightFactorConfig() = default;

    std::string SKillCardsWeightFactorName;
};

/// The goals that the settlement checks.
struct ILevelSettlementHandlersConfig {
    virtual ~ILevelSettlementHandlersConfig() = default;

    /// Names of `SettlementHandlerDefine`s.
    std::vector<std::string> SettlementHandlers;
};

/// The columns in which monsters line up.
struct ILevelMonsterStanceConfig {
    virtual ~ILevelMonsterStanceConfig() = default;

    int Columns = 0;
    float ColumnWidth = 0.0f;
    float Spacing = 0.0f;
};

/// Factors for the monsters' characteristics.
struct ILevelMonsterExtraConfig {
    virtual ~ILevelMonsterExtraConfig() = default;

    float BloodMultiple = 0.0f;
    float AttackForceMultiple = 0.0f;
    float BaseDefenseMultiple = 0.0f;
    float StreakFactor = 0.0f;
};

/// The event-card guarantees that the level can give.
struct ILevelGuaranteeEventConfig {
    virtual ~ILevelGuaranteeEventConfig() = default;

    std::vector<std::string> GuaranteeEventCardNames;
};

/// The fixed awards of a level.
struct ILevelAwardConfig {
    virtual ~ILevelAwardConfig() = default;

    std::vector<LevelAward> Awards;
};

/// The drops of a level, by time.
struct ILevelAwardDropsConfig {
    virtual ~ILevelAwardDropsConfig() = default;

    std::vector<StageDropGroup> DropGroups;
};

} // namespace Wallkeep::Models
