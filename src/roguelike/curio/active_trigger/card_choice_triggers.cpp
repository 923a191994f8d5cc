// The triggers that look at which cards the player takes, and which they pass over.

#include <algorithm>

#include "common/containers/logic_set.h"
#include "common/defines/entity_define_attribute.h"
#include "roguelike/curio/active_trigger/applied_card_trigger.h"
#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_kinds.h"
#include "roguelike/skill_card_lottery/prize.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// Whether another card of the offer meets the condition.
bool PassesOver(const AppliedCard& applied, FunctionRef<bool(const ICard&)> meets) {
    // Compares addresses, so a second prize that holds its own card object of the same define
    // still counts as passed over. An offer of one card, the applied one, gives false.
    return std::ranges::any_of(applied.Prizes, [&](const auto& prize) {
        return prize->card.get() != &applied.Card && meets(*prize->card);
    });
}

/// Fires when "TargetCount" different target cards have been taken.
class AfterChosenSomeOfSpecifySkillCardsTrigger final : public AppliedCardTrigger {
    // The names of a former life would otherwise count towards the new target.
    void DoReset() override { _chosen.Clear(); }

    // Fires at most once in a life, because the set does not shrink between resets.
    void AfterApplyCard(const AppliedCard& applied) override {
        const std::string& name = applied.Level.SkillCard;
        // The order of the conditions matters: a card that is no target never enters the set, and
        // a repeated name stops at Add. With a "TargetCount" of 2, taking A, A, B fires at B; a
        // later target C makes the count 3, which no longer equals 2.
        if (IsTargetCard(name) && _chosen.Add(name) &&
            _chosen.GetCount() == GetInt("TargetCount")) {
            ExecuteEffect();
        }
    }

    LogicSet<std::string> _chosen;
};

/// Fires for the application that is the "TargetCount"th of a target card.
class AfterChosenSpecifyCardCountTrigger final : public AppliedCardTrigger {
    void DoReset() override { _chosenCount = 0; }

    void AfterApplyCard(const AppliedCard& applied) override {
        // The count rises for target cards alone, as the left condition is tested first. The
        // further application of a double card counts too, since IsAdditionalCard is not looked
        // at. With a "TargetCount" of 3, the third application fires and the fourth, at 4, does
        // not.
        if (IsTargetCard(applied.Level.SkillCard) && ++_chosenCount == GetInt("TargetCount")) {
            ExecuteEffect(applied.Level);
        }
    }

    int _chosenCount = 0;
};

// Fires for every application of a target card, the additional ones included. It remembers nothing
// between cards, so it has nothing to reset.
class AfterChosenSpecifyCardEveryTimeTrigger final : public AppliedCardTrigger {
    void AfterApplyCard(const AppliedCard& applied) override {
        if (IsTargetCard(applied.Level.SkillCard)) {
            ExecuteEffect(applied.Level);
        }
    }
};

/// Fires once, for the "TargetCount"th card of a quality. Event cards count too.
class AfterChosenSpecifyQualityCardCountTrigger final : public AppliedCardTrigger {
    void DoReset() override {
        _chosenCount = 0;
        // Must come before the first RaiseProgress: a curio starts with a maximum of 0 and ignores
        // a progress above its maximum.
        GetCurio().SetMaxProgress(GetInt("TargetCount"));
    }

    void AfterApplyCard(const AppliedCard& applied) override {
        // Once fired, the count stands still, so the effect cannot run a second time in this life.
        if (HasTriggered() || applied.Define.QualityType != GetQualityType()) {
            return;
        }
        // The progress goes up before the effect runs, so the effect already finds it at the
        // target.
        RaiseProgress(++_chosenCount);
        if (_chosenCount == GetInt("TargetCount")) {
            ExecuteEffect(applied.Level);
        }
    }

    int _chosenCount = 0;
};

// Fires for every application of a card of the quality, with no limit. Event cards are not left
// out, as IsSkillCard is not asked.
class AfterChosenSpecifyQualityCardTrigger final : public AppliedCardTrigger {
    void AfterApplyCard(const AppliedCard& applied) override {
        if (applied.Define.QualityType == GetQualityType()) {
            ExecuteEffect(applied.Level);
        }
    }
};

/// Fires when a target card is passed over.
class AfterNotChosenSpecifyCardEveryTimeTrigger final : public AppliedCardTrigger {
    void AfterApplyCard(const AppliedCard& applied) override {
        const auto isTarget = [&](const ICard& other) {
            // Matches by the card's name, which the level define carries, and not by the level.
            return IsTargetCard(other.GetCardLevelDefine().SkillCard);
        };
        // One application fires at most once, even when two of the other cards are targets. The
        // additional application of a double card looks at the same offer and can fire again.
        if (PassesOver(applied, isTarget)) {
            ExecuteEffect();
        }
    }
};

/// Fires when a skill card of a target quality is passed over.
class AfterNotChosenSpecifyCardQualityEveryTimeTrigger final : public AppliedCardTrigger {
    void AfterApplyCard(const AppliedCard& applied) override {
        const auto isTarget = [&](const ICard& other) {
            const SkillCardDefine& card = other.GetSkillCardDefine();
            // An event card of a target quality does not count here, unlike in the triggers for
            // chosen qualities.
            return IsSkillCard(card) && IsTargetQuality(card.QualityType);
        };
        if (PassesOver(applied, isTarget)) {
            ExecuteEffect();
        }
    }
};

/// Fires when one card has been applied "TargetCount" times in a row.
class ContinuousChosenSameSkillCardTrigger final : public AppliedCardTrigger {
    void DoReset() override {
        // With no card remembered, the first application starts a chain of 1.
        _chainCard = nullptr;
        _chainLength = 0;
        GetCurio().SetMaxProgress(GetInt("TargetCount"));
    }

    void AfterApplyCard(const AppliedCard& applied) override {
        // Another card starts a new chain at 1, not at 0, because it is itself the first link.
        // With a "TargetCount" of 2, the cards A, A, B, A give the lengths 1, 2, 1, 1 and fire at
        // the second A. A longer chain does not fire again; it must first be broken and rebuilt.
        _chainLength = _chainCard == &applied.Define ? _chainLength + 1 : 1;
        _chainCard = &applied.Define;
        if (_chainLength == GetInt("TargetCount")) {
            ExecuteEffect();
        }
        // SetProgress ignores a value above the maximum, so a chain that runs past the target
        // leaves the progress where it was. The next different card takes it back to 1.
        GetCurio().SetProgress(_chainLength);
    }

    // Serves as an identity to compare with and is never dereferenced.
    const SkillCardDefine* _chainCard = nullptr;
    int _chainLength = 0;
};

/// Fires for a choice among three double cards.
class TripleDoubleCardTrigger final : public AppliedCardTrigger {
    void AfterApplyCard(const AppliedCard& applied) override {
        const auto isDouble = [](const auto& prize) { return prize->AdditionalCount == 1; };
        // Skipping the additional application keeps one choice of a double card from firing twice.
        // The size is tested as well because all_of alone would also accept a smaller or an empty
        // offer.
        if (!applied.IsAdditionalCard && applied.Prizes.size() == 3 &&
            std::ranges::all_of(applied.Prizes, isDouble)) {
            ExecuteEffect();
        }
    }
};

} // namespace

// The kinds that compare names or qualities allow any string name, since the values of those
// parameters are the targets. "TargetCount" is declared among the float names, although the
// triggers read it with GetInt. A new parameter that a trigger reads belongs in its list here.
void RegisterCardChoiceTriggers(TypeModule& types) {
    types
        .Add<AfterChosenSomeOfSpecifySkillCardsTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AfterChosenSomeOfSpecifySkillCardsTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetCount"}, .AnyStringName = true});
    types
        .Add<AfterChosenSpecifyCardCountTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AfterChosenSpecifyCardCountTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetCount"}, .AnyStringName = true});
    types
        .Add<AfterChosenSpecifyCardEveryTimeTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AfterChosenSpecifyCardEveryTimeTrigger")
        .With(ParamNamesAttribute{.AnyStringName = true});
    types
        .Add<AfterChosenSpecifyQualityCardCountTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AfterChosenSpecifyQualityCardCountTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetCount"}, .AnyStringName = true});
    types
        .Add<AfterChosenSpecifyQualityCardTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AfterChosenSpecifyQualityCardTrigger")
        .With(ParamNamesAttribute{.AnyStringName = true});
    types
        .Add<AfterNotChosenSpecifyCardEveryTimeTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AfterNotChosenSpecifyCardEveryTimeTrigger")
        .With(ParamNamesAttribute{.AnyStringName = true});
    types
        .Add<AfterNotChosenSpecifyCardQualityEveryTimeTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AfterNotChosenSpecifyCardQualityEveryTimeTrigger")
        .With(ParamNamesAttribute{.AnyStringName = true});
    types
        .Add<ContinuousChosenSameSkillCardTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.ContinuousChosenSameSkillCardTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetCount"}, .AnyStringName = true});
    types.Add<TripleDoubleCardTrigger, ActiveTriggerBase>("DuruderuzOdov.TripleDoubleCardTrigger")
        .With(ParamNamesAttribute{.AnyStringName = true});
}

} // namespace Wallkeep::DuruderuzOdov
