#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// The settings of the abyss challenge.
struct AbysmChallengeConfig {
    struct FightingGrowth {
        int Level = 0;
        /// The level-ups, and so the card draws, that the player is granted.
        int DrawCardCount = 0;
        int MonsterBuffUpLevels = 0;

        static void DescribeFields(FieldTable<FightingGrowth>& fields);
    };

    int FallbackLevelCount = 0;
    int MonsterBuffCount = 0;
    int MonsterBuffMaxLevel = 0;
    /// Indexed by the number of levels passed.
    std::vector<FightingGrowth> FightingGrowths;

    /// The first entry of the cached file; throws `InvalidDataException`, naming the file, when
    /// the file is missing or has none.
    static std::shared_ptr<const AbysmChallengeConfig> GetConfig();

    /// A count below 1 takes entry 0, which must exist (else this throws `InvalidDataException`,
    /// naming the file and the field). Null beyond the last entry.
    const FightingGrowth* GetFightingGrowth(int passedLevelCount) const;

    static void DescribeFields(FieldTable<AbysmChallengeConfig>& fields);
};

/// The buff that stands for each level of one effect.
struct ClientBuffLevelLibrary {
    std::vector<std::string> Buffs;

    /// A group of the cached file, which keeps it. Null for an unknown name; throws
    /// `InvalidDataException`, naming the file, when it is missing, and the group too for a group
    /// without buffs.
    static const ClientBuffLevelLibrary* Find(std::string_view group);

    /// Levels count from 1 and are clamped to the list, which must not be empty.
    const std::string& GetBuffNameByLevel(int level) const;

    static void DescribeFields(FieldTable<ClientBuffLevelLibrary>& fields);
};

} // namespace Wallkeep::AppCore
