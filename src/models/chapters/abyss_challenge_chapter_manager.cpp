#include "models/chapters/abyss_challenge_chapter_manager.h"

namespace Wallkeep::Models {

void AbyssChallengeChapterManager::Start(std::string_view chaptersFileName,
                                         std::string_view levelsFileName) {
    ReadChapters(chaptersFileName);
    const std::span<AbyssChallengeLevel> levels = ReadLevels(levelsFileName);
    for (AbyssChallengeLevel& level : levels) {
        AddLevelName(level);
        AppendToChapter(level);
    }
    // Each chapter is a chain of its own.
    for (AbyssChallengeLevel& level : levels) {
        level.AbsoluteIndex = level.Index;
        level.AbsolutePrior = level.Prior;
        level.AbsoluteNext = level.Next;
    }
}

} // namespace Wallkeep::Models
