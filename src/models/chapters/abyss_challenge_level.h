#pragma once

#include <string>
#include <vector>

#include "models/chapters/chapter_links.h"
#include "models/chapters/level_config.h"
#include "models/fwd.h"

namespace Wallkeep::Models {

/// A chain of levels that one fight plays in turn. Chapters stand alone: `Index`, `Prior` and
/// `Next` stay unset.
struct AbyssChallengeChapter : IChapter, ChapterLinks<AbyssChallengeChapter, AbyssChallengeLevel> {
    std::string Category;
    /// The mission whose progress counts the levels that the player has passed.
    std::string ProgressRecordMission;
    std::string UnlockMission;
    std::string TimesMission;
    std::string DailyAwardId;

    /// Null outside `Levels`.
    const AbyssChallengeLevel* GetLevelByIndex(int index) const;

    static void DescribeFields(FieldTable<AbyssChallengeChapter>& fields);
};

/// A level of the abyss challenge. Its absolute chain is its chapter, and no file sets its
/// `StreakFactor`.
struct AbyssChallengeLevel : IGameLevelConfig,
                             ILevelSettlementHandlersConfig,
                             ILevelMonsterStanceConfig,
                             ILevelMonsterExtraConfig,
                             ILevelEventCardConfig,
                             LevelLinks<AbyssChallengeChapter, AbyssChallengeLevel> {
    std::string TitleKey;
    std::string ChapterName;
    std::string MapName;
    std::string NormalSpawnerName;
    int NormalSpawnerCount = 0;
    std::string EliteSpawnerName;
    int EliteSpawnerCount = 0;
    /// In seconds.
    int TimeLimit = 0;
    std::string MonsterBuffLottery;
    std::vector<std::string> MonsterBuffsGroup;
    std::vector<std::string> Awards;

    const IChapter* GetChapter() const override { return Chapter; }
    /// The translated title, with the level's number (from 1) in place of {0}.
    std::string GetTitle() const;

    static void DescribeFields(FieldTable<AbyssChallengeLevel>& fields);
};

} // namespace Wallkeep::Models
