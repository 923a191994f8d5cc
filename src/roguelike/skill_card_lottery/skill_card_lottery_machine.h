#pragma once

#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "roguelike/skill_card_lottery/skill_card_pool.h"

namespace Wallkeep::DuruderuzOdov {

/// The run's card tree. Pool "B" holds the base card of each group that is still to be chosen, and
/// pool "A" the intensify cards that the choices so far have opened. Curios can add crash intensify
/// cards, either to "B" or, for one draw, to a pool that comes before both.
class SkillCardLotteryMachine {
public:
    SkillCardLotteryMachine();

    const SkillCardPool& GetIntensifySkillCardPool() const { return _intensifySkillCardPool; }
    const SkillCardPool& GetBaseSkillCardPool() const { return _baseSkillCardPool; }
    const SkillCardPool& GetCrashIntensifyCardPool() const { return _crashIntensifyCardPool; }

    void Init(ISinglePlayerGameLogic& gameLogic, const IPlayer& player,
              const ISkillCardPoolSource& skillCardPoolSource);
    /// Starts the tree over. The filters and the crash pool stay.
    void Reset();
    void Clean();

    /// The level's game effects apply at once; it joins the tree at the next `Reset`.
    void AddSkillCard(ISinglePlayerGameLogic& gameLogic, const IPlayer& player,
                      const SkillCardLevelDefine& levelDefine, const SkillCardDefine& cardDefine);
    /// Does nothing, after an error line, when content lacks the card or the level.
    void AddSkillCard(ISinglePlayerGameLogic& gameLogic, const IPlayer& player,
                      std::string_view cardName, int level);

    /// Narrows every draw until `ClearFilters`.
    void AddCardFilter(std::shared_ptr<const ICardFilter> cardFilter);
    /// Keeps only the filters of `Discard` and `DisableCrashIntensifyCard`.
    void ClearFilters() { _cardFilters = _persistentCardFilters; }
    /// No skill card of that card's group is offered again. Event cards are not affected.
    void Discard(const ICard& card);

    /// Weighs and filters the cards for one offer. Takes no random number.
    void Prepare(ISinglePlayerGameLogic& gameLogic, const QualityMultiples& qualityWeightMultiples,
                 const CardFilterList& cardFilters);
    /// Replaces `prizes` by up to `count` of the prepared cards.
    void Draw(const GameConfigPropertyManager& gameConfig, PetHeroManager& petHeroManager,
              PrizeList& prizes, bool enableCrashIntensifyCardPool, int count);

    void EnableCrashIntensifyCard();
    /// Keeps crash intensify cards out of every later offer, even if they are enabled again.
    void DisableCrashIntensifyCard();
    /// Counts a level's draw, and lets some more crash intensify cards into pool "B" when due.
    void UpdateCrashIntensifyCard(ISinglePlayerGameLogic& gameLogic);
    /// Adds the first intensify cards whose mission the player has finished.
    void InitCrashIntensifyCardPool();
    void ClearCrashIntensifyCardPool() { _crashIntensifyCardPool.Clean(); }

    // The cards call these as they are applied.
    void DoAfterBaseSkillCardChosen(const SkillCardLevelDefine& levelDefine);
    void DoAfterIntensifyCardChosen(const SkillCardLevelDefine& levelDefine);
    void DoAfterCrashIntensifyCardChosen(const SkillCardLevelDefine& levelDefine);

private:
    struct CardLevel {
        std::shared_ptr<const SkillCardLevelDefine> Level;
        std::shared_ptr<const SkillCardDefine> Card;
    };

    struct ByLevelName {
        bool operator()(const CardLevel& x, const CardLevel& y) const;
    };

    ISinglePlayerGameLogic& GetGameLogic() const;
    void AddPersistentFilter(std::shared_ptr<const ICardFilter> filter);
    SkillCardPool* ChoosePool(const GameConfigPropertyManager& gameConfig,
                              PetHeroManager& petHeroManager, bool enableCrashIntensifyCardPool);
    void AddBaseCard(std::string_view group);
    void AddIntensifyCard(const CardLevel& source, int copies);
    void AddCrashIntensifyCard(SkillCardPool& pool, const CardLevel& source);
    void ResetCrashIntensifyCardsDefineSources();
    std::vector<CardLevel> PickCrashCandidates(int count) const;
    void WithdrawGroup(std::string_view group);
    std::vector<CardLevel> TakeSources(FunctionRef<bool(const SkillCardDefine&)> opens);

    ISinglePlayerGameLogic* _gameLogic = nullptr;

    SkillCardPool _crashIntensifyCardPool{"Crash Cards"};
    SkillCardPool _intensifySkillCardPool{"A"};
    SkillCardPool _baseSkillCardPool{"B"};
    ProbabilitySelector<SkillCardPool*> _cardPoolsProbabilitySelector;

    /// Everything that the player brought.
    std::vector<CardLevel> _allHoldingSkillCardLevels;
    /// What has yet to enter pool "A".
    std::vector<CardLevel> _allSkillCardLevelSources;
    /// What qualifies for the crash pool.
    std::vector<CardLevel> _allRounderSkillCardLevels;
    /// What may yet enter pool "B" as a crash intensify card.
    std::set<CardLevel, ByLevelName> _crashIntensifyCardsDefineSources;

    CardFilterList _cardFilters;
    CardFilterList _persistentCardFilters;
    bool _enableCrashIntensifyCard = false;
    int _hasDrawCount = 0;
};

} // namespace Wallkeep::DuruderuzOdov
