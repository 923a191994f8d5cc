#include "models/chapters/roguelike_chapter_manager.h"

#include <cstddef>

#include "base/text.h"
#include "common/core/logger.h"

namespace Wallkeep::Models {

void RoguelikeChapterManager::Start(std::string_view chaptersFileName,
                                    std::string_view levelsFileName) {
    LoadChapters(chaptersFileName, levelsFileName);
}

void RoguelikeChapterManager::LoadChapters(std::string_view chaptersFileName,
                                           std::string_view levelsFileName) {
    _levels.clear();
    ReadChapters(chaptersFileName);
    ChainChapters();
    // Trunks are linked only once every level is named and every branch hung, so a load that stops
    // at a repeated name leaves the trunks before it listed but unlinked.
    std::vector<RoguelikeLevel*> trunks;
    const std::span<RoguelikeLevel> levels = ReadLevels(levelsFileName);
    for (RoguelikeLevel& level : levels) {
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
    SayTrunksBelowTheirBranches(levels);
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
    // Only the levels above the branch are named yet, and the branch itself.
    RoguelikeLevel* trunk = FindLevel(branch.TrunkName);
    if (trunk && trunk != &branch) {
        branch.Trunk = trunk;
        branch.Chapter = GetChapterByName(branch.ChapterName);
        AppendSibling(trunk->Branchs, branch);
    }
}

void RoguelikeChapterManager::SayTrunksBelowTheirBranches(std::span<const RoguelikeLevel> levels) {
    // A name that names no level is said by the content check, where it is written.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const RoguelikeLevel& branch = levels[i];
        if (branch.Type != RoguelikeLevelType::Branch || branch.Trunk) {
            continue;
        }
        const RoguelikeLevel* trunk = FindLevel(branch.TrunkName);
        if (!trunk) {
            continue;
        }
        Logger::Instance().LogError(
            "{0}: [{1}] '{2}'.TrunkName: a branch hangs only under a level above it, and '{3}' "
            "{4}; the branch hangs under none.",
            GetLevelFileName(), i, ShownName{branch.Name}, ShownName{branch.TrunkName},
            trunk == &branch ? "is the branch itself" : "comes after it");
    }
}

} // namespace Wallkeep::Models
