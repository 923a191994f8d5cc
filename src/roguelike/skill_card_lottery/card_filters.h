#pragma once

#include <string>
#include <utility>

#include "models/item_enums.h"
#include "roguelike/skill_card_lottery/card_filter.h"

namespace Wallkeep::DuruderuzOdov {

/// Rejects the group of a discarded card.
class DiscardSpecifyCardGroupCardFilter final : public ICardFilter {
public:
    explicit DiscardSpecifyCardGroupCardFilter(const SkillCardDefine& discarded);

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    std::string _specifyBaseSkillCardName;
};

class ExcludeCrashIntensifyCardFilter final : public ICardFilter {
public:
    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;
};

/// Rejects weapon cards and event cards.
class OnlyNormalSkillCardFilter final : public ICardFilter {
public:
    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;
};

/// Accepts weapon cards only.
class WeaponSkillCardFilter final : public ICardFilter {
public:
    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;
};

/// Accepts the double cards of one quality, base cards excepted.
class SpecifiedQualityTypeDoubleCardFilter final : public ICardFilter {
public:
    explicit SpecifiedQualityTypeDoubleCardFilter(Models::SkillCardQualityType quality)
        : _skillCardQualityType(quality) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    Models::SkillCardQualityType _skillCardQualityType;
};

/// Accepts the normal and weapon cards of one quality.
class SpecifiedQualityTypeSkillCardFilter final : public ICardFilter {
public:
    explicit SpecifiedQualityTypeSkillCardFilter(Models::SkillCardQualityType quality)
        : _skillCardQualityType(quality) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    Models::SkillCardQualityType _skillCardQualityType;
};

/// Accepts the cards of one skill.
class SpecifyBaseSkillCardFilter final : public ICardFilter {
public:
    explicit SpecifyBaseSkillCardFilter(std::string skillName) : _skillName(std::move(skillName)) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    std::string _skillName;
};

/// Accepts the cards of one group.
class SpecifyCardGroupCardFilter final : public ICardFilter {
public:
    explicit SpecifyCardGroupCardFilter(std::string baseSkillCardName)
        : _baseSkillCardName(std::move(baseSkillCardName)) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    std::string _baseSkillCardName;
};

/// Rejects the cards of a skill that has reached the level.
class SpecifyMaxLevelCardFilter final : public ICardFilter {
public:
    explicit SpecifyMaxLevelCardFilter(int exclusiveMaxLevel)
        : _exclusiveMaxLevel(exclusiveMaxLevel) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    int _exclusiveMaxLevel;
};

/// Accepts when the offer holds skill cards, and no base card among them.
class OtherCardsIsACardFilter final : public ICardFilter {
public:
    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;
};

/// Accepts until that second of the fight is over.
class FightingElapsedTimeCardFilter final : public ICardFilter {
public:
    explicit FightingElapsedTimeCardFilter(int seconds) : _seconds(seconds) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    int _seconds;
};

/// Accepts while the wall has less than that share of its blood.
class LowBloodCardFilter final : public ICardFilter {
public:
    explicit LowBloodCardFilter(float percent) : _percent(percent) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    float _percent;
};

/// Accepts while no hero is above the level.
class PetHeroesSkillMaxLevelLimitCardFilter final : public ICardFilter {
public:
    explicit PetHeroesSkillMaxLevelLimitCardFilter(int includeMaxLevel)
        : _includeMaxLevel(includeMaxLevel) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    int _includeMaxLevel;
};

/// Accepts while one support hero leads the others, and is above the level.
class SupportPetHeroLevelCardFilter final : public ICardFilter {
public:
    explicit SupportPetHeroLevelCardFilter(int exclusiveMinLevel)
        : _exclusiveMinLevel(exclusiveMinLevel) {}

    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;

private:
    int _exclusiveMinLevel;
};

/// Accepts while one hero leads all others.
class UniqueMaxPetHeroSkillLevelCardFilter final : public ICardFilter {
public:
    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;
};

/// Accepts while one support hero leads the other support heroes.
class UniqueMaxUniqueSupportPetHeroSkillLevelCardFilter final : public ICardFilter {
public:
    bool Filter(const ICard&, ISinglePlayerGameLogic&, CardSpan) const override;
};

/// Asks the filters in order, without other cards, until one rejects the card.
bool PassesAll(const CardFilterList& filters, const ICard& card, ISinglePlayerGameLogic& gameLogic);

} // namespace Wallkeep::DuruderuzOdov
