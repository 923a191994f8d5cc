/*
 * Loads the mode in one pass over its levels, and picks the level that fits a damage total by
 * scanning the same chain.
 */
#include "models/chapters/deadman_chapter_manager.h"

#include "base/checks.h"

namespace Wallkeep::Models {

void DeadmanChapterManager::Start(std::string_view chaptersFileName,
                                  std::string_view levelsFileName) {
    LoadChapters(chaptersFileName, levelsFileName);
}

void DeadmanChapterManager::LoadChapters(std::string_view chaptersFileName,
                                         std::string_view levelsFileName) {
    // Drops pointers into the earlier file and lets `AbsoluteIndex` count from 0 again.
    _levels.clear();
    ReadChapters(chaptersFileName);
    ChainChapters();
    for (DeadmanLevel& level : ReadLevels(levelsFileName)) {
        AddLevelName(level);
        AppendToAbsoluteChain(_levels, level);
        AppendToChapter(level);
    }
}

const DeadmanLevel& DeadmanChapterManager::GetLevelByDamage(std::uint64_t damage) const {
    for (const DeadmanLevel* level : _levels) {
        // With thresholds 100, 200 and 300, damage 150 and 200 both give the second level.
        if (level->PassLevelDamage >= damage) {
            return *level;
        }
    }
    // Without levels the index is -1, which `At` rejects.
    return *At(_levels, std::ssize(_levels) - 1);
}

} // namespace Wallkeep::Models
