/*
 * Works out which levels of a chapter a player has passed but not yet been rewarded for, and hands
 * that span to the installed collector. The collector lives in process-wide state, so it has to be
 * set before the first call that should add awards.
 */
#include "models/chapters/abyss_challenge_level_award_helper.h"

#include <utility>

#include "base/process_state.h"
#include "models/chapters/abyss_challenge_level.h"
#include "models/player/player.h"

namespace Wallkeep::Models {

namespace {

struct InstalledCollector {
    std::shared_ptr<IAbyssChallengeLevelAwardsCollector> Collector;
};

/// Null once the whole chapter is rewarded. Progress beyond the chapter starts over, like none.
const AbyssChallengeLevel* FindFirstUnrewarded(const AbyssChallengeChapter& chapter, int progress) {
    // Progress counts levels while indexes start at 0: progress 3 makes index 2 the last rewarded
    // level, and its `AbsoluteNext` is index 3.
    const AbyssChallengeLevel* lastRewarded =
        progress > 0 ? chapter.GetLevelByIndex(progress - 1) : nullptr;
    return lastRewarded ? lastRewarded->AbsoluteNext : chapter.GetLevelByIndex(0);
}

} // namespace

void AbyssChallengeLevelAwardHelper::SetAbyssChallengeLevelAwardsCollector(
    std::shared_ptr<IAbyssChallengeLevelAwardsCollector> collector) {
    ProcessWide<InstalledCollector>::Get().Collector = std::move(collector);
}

void AbyssChallengeLevelAwardHelper::LevelsAwardsToDynAward(std::vector<DynAward>& awards,
                                                            const IPlayer& player,
                                                            const AbyssChallengeLevel& to) {
    // Copying the shared pointer keeps the collector alive through `Collect`, even if another is
    // installed meanwhile.
    const auto collector = ProcessWide<InstalledCollector>::Get().Collector;
    if (!collector || !to.Chapter) {
        return;
    }
    const auto record = player.GetMissionRecords().TryGetValue(to.Chapter->ProgressRecordMission);
    if (!record) {
        return;
    }
    if (const AbyssChallengeLevel* from = FindFirstUnrewarded(*to.Chapter, record->GetProgress())) {
        collector->Collect(awards, *from, to);
    }
}

} // namespace Wallkeep::Models
