#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "common/core/singleton.h"
#include "models/chapters/chapter_manager.h"
#include "models/chapters/roguelike_level.h"

namespace Wallkeep::Models {

/// The standard mode's chapters and levels.
class RoguelikeChapterManager : public Singleton<RoguelikeChapterManager>,
                                public ChapterManager<RoguelikeChapter, RoguelikeLevel> {
public:
    /// Loads and links both files; `MapManager` must have started. Unknown names leave links null.
    void Start(std::string_view chaptersFileName, std::string_view levelsFileName);

    /// The trunk levels of all chapters, in file order: the absolute chain.
    const std::vector<const RoguelikeLevel*>& GetLevels() const { return _levels; }

    /// -1, 0 or 1, by `AbsoluteIndex`: an unknown level comes first, and a branch counts as the
    /// first trunk.
    int CompareLevel(std::string_view name1, std::string_view name2) const;

private:
    void LoadChapters(std::string_view chaptersFileName, std::string_view levelsFileName);
    /// Under a level above the branch, as the rule has it.
    void HangUnderTrunk(RoguelikeLevel& branch);
    /// A counted error for each branch left out because the level that it names comes after it.
    void SayTrunksBelowTheirBranches(std::span<const RoguelikeLevel> levels);

    std::vector<const RoguelikeLevel*> _levels;
};

} // namespace Wallkeep::Models
