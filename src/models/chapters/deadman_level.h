#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/chapters/chapter_links.h"
#include "models/chapters/level_config.h"
#include "models/fwd.h"

namespace Wallkeep::Models {

/// A chapter of the mode without a time limit.
struct DeadmanChapter : IChapter, ChapterLinks<DeadmanChapter, DeadmanLevel> {};

/// A level of the mode without a time limit, passed by the total damage dealt.
struct DeadmanLevel : IGameLevelConfig,
                      ILevelMonsterStanceConfig,
                      ILevelEventCardConfig,
                      ILevelAwardConfig,
                      LevelLinks<DeadmanChapter, DeadmanLevel> {
    std::string TitleKey;
    std::string DescriptionKey;
    std::string ChapterName;
    std::string MapName;
    std::uint64_t PassLevelDamage = 0;
    std::string PassLevelMission;
    std::string SpriteAtlas;
    std::string Bgp;
    std::vector<std::string> CityWallBuffs;
    std::string Formation;
    std::string SkillCardLottery;
    std::string ExcludeSkillCardLottery;
    int DrawSkillCardCount = 0;
    std::string ExcludeCurioLottery;

    const IChapter* GetChapter() const override { return Chapter; }
    std::string GetTitle() const;
    std::string GetDescription() const;

    static void DescribeFields(FieldTable<DeadmanLevel>& fields);
};

} // namespace Wallkeep::Models
