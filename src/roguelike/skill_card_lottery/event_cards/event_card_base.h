#pragma once

#include <memory>
#include <string_view>

#include "roguelike/skill_card_lottery/card_base.h"
#include "roguelike/skill_card_lottery/card_filter.h"

namespace Wallkeep::DuruderuzOdov {

class EventCardPool;

/// An offer's special prize, which changes the run at once. The card's define names its kind, and
/// its level carries the kind's parameters.
class EventCardBase : public CardBase {
public:
    /// Null when the define names no kind.
    static std::shared_ptr<EventCardBase> Create(const SkillCardDefine& define,
                                                 const SkillCardLevelDefine& levelDefine,
                                                 ISinglePlayerGameLogic& gameLogic,
                                                 EventCardPool& cardPool, int baseWeight);

    void DoInit(const SkillCardDefine& define, const SkillCardLevelDefine& levelDefine,
                ISinglePlayerGameLogic& gameLogic, EventCardPool& cardPool, int baseWeight);

    /// Decides whether the card can be offered. Null for a card that always can.
    const ICardFilter* GetCardFilter() const { return _cardFilter.get(); }
    int GetBaseWeight() const { return _baseWeight; }

    /// An extra application has the whole effect again, but takes no copy.
    void Apply(FightingPlayer& player, bool isExtraCard, const PrizeList& prizes) final;

protected:
    virtual std::unique_ptr<ICardFilter> CreateCardFilter() const { return nullptr; }
    virtual void DoApply(FightingPlayer& player, const PrizeList& prizes) = 0;
    void DoDestroy() override;

    CardLotteryMachine& GetLottery() const;
    /// The level's string parameter of that name, or the empty text.
    std::string GetString(std::string_view name) const;
    /// Gives each of the level's buffs to every hero.
    void AddBuffsToHeroes(FightingPlayer& player) const;

private:
    EventCardPool* _cardPool = nullptr;
    std::unique_ptr<ICardFilter> _cardFilter;
    int _baseWeight = 0;
};

} // namespace Wallkeep::DuruderuzOdov
