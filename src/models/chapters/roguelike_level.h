#pragma once

#include <string>
#include <vector>

#include "base/enums.h"
#include "models/chapters/chapter_links.h"
#include "models/chapters/level_config.h"
#include "models/fwd.h"

namespace Wallkeep::Models {

/// A chapter of the standard mode.
struct RoguelikeChapter : IChapter, ChapterLinks<RoguelikeChapter, RoguelikeLevel> {
    std::string MapName;
    std::string Scene;
    std::string SpriteAtlas;
    std::string Image;
    std::string Prefab;
    std::string BgmPath;
    std::vector<std::string> Awards;
    int MaxRebornCount = 0;

    static void DescribeFields(FieldTable<RoguelikeChapter>& fields);
};

enum class RoguelikeLevelType {
    Undefined = 0,
    Trunk = 1,
    Branch = 2,
};
WALLKEEP_ENUM(RoguelikeLevelType, Undefined, Trunk, Branch);

/// The longest losing streak that a run takes. Each loss adds the losing-streak assist to every pet
/// once, all as the run sets out.
inline constexpr int MostLosingStreak = 1000;

/// A level of the standard mode: a trunk on the main path, or a branch that hangs under one.
struct RoguelikeLevel : IGameLevelConfig,
                        ILevelEventCardConfig,
                        ILevelSettlementHandlersConfig,
                        ILevelAwardDropsConfig,
                        ILevelMonsterStanceConfig,
                        ILevelMonsterExtraConfig,
                        ILevelGuaranteeEventConfig,
                        ISkillCardsWeightFactorConfig,
                        LevelLinks<RoguelikeChapter, RoguelikeLevel> {
    std::string TitleKey;
    std::string DescriptionKey;
    RoguelikeLevelType Type{};
    std::string ChapterName;
    /// For a branch: the level that it hangs under, which must come earlier in the file.
    std::string TrunkName;
    std::string MapName;
    int CostPower = 0;
    std::string UnlockMission;
    std::string PassMission;

    int StartWaveNumber = 0;
    /// In seconds, like `TimeLimit`.
    int WaveInterval = 0;
    int TimeLimit = 0;
    std::vector<std::string> Targets;
    std::string DropName;
    int MaxBornCount = 0;
    int RebornDiamond = 0;
    std::string GoodsCategory;
    int ShowShopProbability = 0;
    std::string Hint;
    std::string SpawnerName;
    bool EnableFixedStreak = false;
    /// The losing streak of every run of the level while `EnableFixedStreak` is set, at most
    /// `MostLosingStreak`.
    int FixedStreak = 0;

    std::string Prefab;
    std::string SpriteAtlas;
    std::string Icon;

    float EquipObtainRate = 0.0f;
    float PaperObtainRate = 0.0f;
    float CoinObtainRate = 0.0f;
    float ExpObtainRate = 0.0f;
    float FightExpRadio = 0.0f;
    float FightCoinRadio = 0.0f;
    float LevelExpFactor = 0.0f;
    int LosingAddition = 0;
    std::string LoseSkillCard;

    // Set by loading.
    const RoguelikeLevel* Trunk = nullptr;
    std::vector<const RoguelikeLevel*> Branchs;

    const IChapter* GetChapter() const override { return Chapter; }
    std::string GetTitle() const;
    std::string GetDescription() const;

    static void DescribeFields(FieldTable<RoguelikeLevel>& fields);
};

} // namespace Wallkeep::Models
