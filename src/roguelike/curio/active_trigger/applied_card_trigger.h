#pragma once

#include <string_view>

#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/curio/active_trigger/active_trigger_base.h"

namespace Wallkeep::DuruderuzOdov {

/// One application of a prize's card.
struct AppliedCard {
    const ICard& Card;
    const SkillCardLevelDefine& Level;
    const SkillCardDefine& Define;
    FightingPlayer& Player;
    /// The offer that the card came from.
    const PrizeList& Prizes;
    /// For the further applications of a double or triple card.
    bool IsAdditionalCard;
};

/// A trigger that looks at each application of a card.
class AppliedCardTrigger : public ActiveTriggerBase {
protected:
    /// Prepares the kind for a new life.
    virtual void DoReset() {}
    virtual void AfterApplyCard(const AppliedCard& applied) = 0;

    /// A normal or a weapon card.
    static bool IsSkillCard(const SkillCardDefine& card);

    // The targets are the values of all string parameters, whatever their names. A text that is no
    // quality matches none.
    bool IsTargetCard(std::string_view skillCardName) const;
    bool IsTargetQuality(Models::SkillCardQualityType quality) const;
    /// The parameter "QualityType"; blue when it is missing or no quality.
    Models::SkillCardQualityType GetQualityType() const;

    /// Never lowers the curio's progress.
    void RaiseProgress(int progress);

private:
    void DoAfterInit() final;
};

} // namespace Wallkeep::DuruderuzOdov
