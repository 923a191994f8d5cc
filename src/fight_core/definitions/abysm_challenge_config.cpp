/*
 * Looks up the challenge's settings and the buff lists in cached configuration files, and
 * registers the fields of their records. A file without entries or a group without buffs becomes
 * an InvalidDataException at the lookup, so callers need not test for those cases. The two lists
 * treat their upper end differently: a growth beyond the last entry is null, while a buff level
 * beyond it is clamped.
 */
#include "fight_core/definitions/abysm_challenge_config.h"

#include <algorithm>
#include <limits>

#include "base/checks.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/record.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"

namespace Wallkeep::AppCore {

std::shared_ptr<const AbysmChallengeConfig> AbysmChallengeConfig::GetConfig() {
    using File = std::vector<AbysmChallengeConfig>;
    const auto file =
        ConfigManager::Instance().GetRequired<File>(ConfigConsts::AbyssChallenge, true);
    if (file->empty()) {
        throw InvalidDataException(Format("{0} has no entry.", ConfigConsts::AbyssChallenge));
    }
    // The result points at the first entry but shares ownership of the whole file, so the entry
    // stays valid for as long as the caller holds the pointer.
    return {file, &file->front()};
}

const AbysmChallengeConfig::FightingGrowth* AbysmChallengeConfig::GetFightingGrowth(
    int passedLevelCount) const {
    if (passedLevelCount < 1) {
        if (FightingGrowths.empty()) {
            throw InvalidDataException(Format("{0}: [0].FightingGrowths: there is no entry.",
                                              ConfigConsts::AbyssChallenge));
        }
        return &FightingGrowths.front();
    }
    // The count is itself the index. With 3 entries, 1 gives the second entry, 2 gives the last
    // and 3 gives null.
    return passedLevelCount < std::ssize(FightingGrowths) ? &FightingGrowths[passedLevelCount]
                                                          : nullptr;
}

const ClientBuffLevelLibrary* ClientBuffLevelLibrary::Find(std::string_view group) {
    using File = LogicDictionary<std::string, ClientBuffLevelLibrary>;
    constexpr std::string_view Name = ConfigConsts::ClientBuffLevelLibrary;
    const auto file = ConfigManager::Instance().GetRequired<File>(Name, true);
    ContentReferences::Instance().CheckFile(Name, ContentTables::BuffLevelLibrary);
    const ClientBuffLevelLibrary* library = file->TryGetValue(group);
    // A group with no buffs has no name for any of its levels, so no use of it could succeed.
    if (library && library->Buffs.empty()) {
        throw InvalidDataException(Format("{0}: the group {1} has no \"Buffs\".", Name, group));
    }
    return library;
}

const std::string& ClientBuffLevelLibrary::GetBuffNameByLevel(int level) const {
    // With 3 buffs, levels 0 and 1 give index 0, level 2 gives index 1 and level 9 gives index 2.
    // The type of std::min is spelled out because int and the result of std::ssize differ.
    return At(Buffs, level <= 1 ? 0 : std::min<std::int64_t>(level, std::ssize(Buffs)) - 1);
}

void AbysmChallengeConfig::FightingGrowth::DescribeFields(FieldTable<FightingGrowth>& fields) {
    WALLKEEP_FIELD(fields, Level);
    // A count of level-ups: the run's level never goes below 0.
    WALLKEEP_FIELD(fields, DrawCardCount).Within(0, std::numeric_limits<int>::max());
    WALLKEEP_FIELD(fields, MonsterBuffUpLevels);
}

void AbysmChallengeConfig::DescribeFields(FieldTable<AbysmChallengeConfig>& fields) {
    WALLKEEP_FIELD(fields, FallbackLevelCount);
    WALLKEEP_FIELD(fields, MonsterBuffCount);
    WALLKEEP_FIELD(fields, MonsterBuffMaxLevel);
    WALLKEEP_FIELD(fields, FightingGrowths);
}

void ClientBuffLevelLibrary::DescribeFields(FieldTable<ClientBuffLevelLibrary>& fields) {
    WALLKEEP_FIELD(fields, Buffs);
}

} // namespace Wallkeep::AppCore
