#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/core/singleton.h"
#include "models/chapters/chapter_manager.h"
#include "models/chapters/deadman_level.h"

namespace Wallkeep::Models {

/// The chapters and levels of the mode without a time limit.
class DeadmanChapterManager : public Singleton<DeadmanChapterManager>,
                              public ChapterManager<DeadmanChapter, DeadmanLevel> {
public:
    /// Loads and links both files; `MapManager` must have started. Unknown names leave links null.
    void Start(std::string_view chaptersFileName, std::string_view levelsFileName);

    /// In file order.
    const std::vector<const DeadmanLevel*>& GetLevels() const { return _levels; }

    /// The first level whose `PassLevelDamage` is at least `damage`, else the last. Throws
    /// `ArgumentOutOfRangeException` without levels.
    const DeadmanLevel& GetLevelByDamage(std::uint64_t damage) const;

private:
    void LoadChapters(std::string_view chaptersFileName, std::string_view levelsFileName);

    std::vector<const DeadmanLevel*> _levels;
};

} // namespace Wallkeep::Models
