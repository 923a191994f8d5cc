/*
 * Builds the abyss challenge's chapters and levels from two files. The chapters are read first,
 * because each level is then appended to one.
 */
#include "models/chapters/abyss_challenge_chapter_manager.h"

namespace Wallkeep::Models {

void AbyssChallengeChapterManager::Start(std::string_view chaptersFileName,
                                         std::string_view levelsFileName) {
    LoadChapters(chaptersFileName, levelsFileName);
}

void AbyssChallengeChapterManager::LoadChapters(std::string_view chaptersFileName,
                                                std::string_view levelsFileName) {
    ReadChapters(chaptersFileName);
    AddChapterNames();
    for (AbyssChallengeLevel& level : ReadLevels(levelsFileName)) {
        AddLevelName(level);
        AppendToChapter(level);
        // Each chapter is an absolute chain of its own.
        level.AbsoluteIndex = level.Index;
        if (level.Prior) {
            level.AbsolutePrior = level.Prior;
            // Links run both ways: B's prior is A, and A's next becomes B. The level's address is
            // kept, so what `ReadLevels` yields must outlive this loop.
            FindLevel(level.Prior->Name)->AbsoluteNext = &level;
        }
    }
}

} // namespace Wallkeep::Models
