#include "models/chapters/roguelike_chapter_manager.h"

namespace Wallkeep::Models {

void RoguelikeChapterManager::Start(std::string_view chaptersFileName,
                                    std::string_view levelsFileName) {
    _levels.clear();
    ReadChapters(chaptersFileName);
    ChainChapters();
    // Trunks are linked only once every level is named and every branch hung, so a load that stops
    // at a repeated name leaves the trunks before it listed but unlinked.
    std::vector<RoguelikeLevel*> trunks;
    for (RoguelikeLevel& level : ReadLevels(levelsFileName)) {
        AddLevelName(level);
        level.Trunk = nullptr;
        level.Branchs.clear();
        if (level.Type == RoguelikeLevelType::Branch) {
            HangUnderTrunk(level);
        } else if (level.Type == RoguelikeLevelType::Trunk) {
            _levels.push_back(&level);
            trunks.push_back(&level);
        }
    }
    _levels.clear();
    for (RoguelikeLevel* trunk : trunks) {
        AppendToAbsoluteChain(_levels, *trunk);
        AppendToChapter(*trunk);
    }
}

int RoguelikeChapterManager::CompareLevel(std::string_view name1, std::string_view name2) const {
    const auto indexOf = [this](std::string_view name) {
        const RoguelikeLevel* level = GetLevelByName(name);
        return level ? level->AbsoluteIndex : -1;
    };
    const int first = indexOf(name1);
    const int second = indexOf(name2);
    return (first > second) - (first < second);
}

void RoguelikeChapterManager::HangUnderTrunk(RoguelikeLevel& branch) {
    if (RoguelikeLevel* trunk = FindLevel(branch.TrunkName)) {
        branch.Trunk = trunk;
        branch.Chapter = GetChapterByName(branch.ChapterName);
        AppendSibling(trunk->Branchs, branch);
    }
}

} // namespace Wallkeep::Models
