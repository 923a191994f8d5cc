#pragma once

#include <string_view>

#include "common/core/singleton.h"
#include "models/chapters/abyss_challenge_level.h"
#include "models/chapters/chapter_manager.h"

namespace Wallkeep::Models {

/// The abyss challenge's chapters and levels.
class AbyssChallengeChapterManager
    : public Singleton<AbyssChallengeChapterManager>,
      public ChapterManager<AbyssChallengeChapter, AbyssChallengeLevel> {
public:
    /// Loads and links both files; `MapManager` must have started. Unknown names leave links null.
    void Start(std::string_view chaptersFileName, std::string_view levelsFileName);

private:
    void LoadChapters(std::string_view chaptersFileName, std::string_view levelsFileName);
};

} // namespace Wallkeep::Models
