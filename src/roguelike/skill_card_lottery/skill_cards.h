#pragma once

#include <memory>

#include "roguelike/skill_card_lottery/card_base.h"
#include "roguelike/skill_card_lottery/card_pool_sources.h"

namespace Wallkeep::DuruderuzOdov {

/// A card that teaches a hero one level of a skill. Choosing it moves the card tree on.
class SkillCardBase : public CardBase {
public:
    using Pool = CardPoolSources<SkillCardBase>;

    /// Throws when the level names no card.
    void DoInit(const SkillCardLevelDefine& levelDefine, Pool& cardPool,
                ISinglePlayerGameLogic& gameLogic);

    PetHero* GetApplyTargetPetHero() const final;
    /// An extra application teaches again, but takes no copy and grants no levels.
    void Apply(FightingPlayer& player, bool isExtraCard, const PrizeList& prizes) final;

protected:
    virtual void DoApply(SkillCardLotteryMachine& lottery, bool isExtraCard) = 0;

private:
    Pool* _cardPool = nullptr;
    PetHero* _applyTargetPetHero = nullptr;
};

/// Heads a card group, and opens it.
class BaseSkillCard final : public SkillCardBase {
public:
    static std::shared_ptr<SkillCardBase> Create(const SkillCardLevelDefine& levelDefine,
                                                 Pool& cardPool, ISinglePlayerGameLogic& gameLogic);

private:
    void DoApply(SkillCardLotteryMachine& lottery, bool isExtraCard) override;
};

/// Improves a skill that has been learnt, and opens the cards that follow it.
class IntensifyCard final : public SkillCardBase {
public:
    static std::shared_ptr<SkillCardBase> Create(const SkillCardLevelDefine& levelDefine,
                                                 Pool& cardPool, ISinglePlayerGameLogic& gameLogic);

private:
    void DoApply(SkillCardLotteryMachine& lottery, bool isExtraCard) override;
};

/// One of a group's first intensify cards, offered before the base card has been chosen.
class CrashIntensifyCard final : public SkillCardBase {
public:
    static std::shared_ptr<SkillCardBase> Create(const SkillCardLevelDefine& levelDefine,
                                                 Pool& cardPool, ISinglePlayerGameLogic& gameLogic);

    bool GetAutoAddBaseSkillCard() const override { return true; }

private:
    void DoApply(SkillCardLotteryMachine& lottery, bool isExtraCard) override;
};

} // namespace Wallkeep::DuruderuzOdov
