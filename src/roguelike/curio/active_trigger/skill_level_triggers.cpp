// The triggers that look, after each card, at the levels and elements of the heroes' skills.

#include <algorithm>
#include <set>
#include <vector>

#include "common/containers/logic_dictionary.h"
#include "common/containers/logic_set.h"
#include "common/defines/entity_define_attribute.h"
#include "common/pools/collection_pool.h"
#include "fight_core/skills/skill.h"
#include "roguelike/curio/active_trigger/applied_card_trigger.h"
#include "roguelike/curio/card_levels.h"
#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_kinds.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using AppCore::SpellType;

constexpr int HeroCount = PetHeroManager::MAX_PET_HERO_COUNT;

/// A card that a hero has learnt.
struct LearntCard {
    const SkillCardItem* Item;
    SpellType Element;
};

/// Hero by hero.
ListPool<LearntCard>::Lease GetLearntCards(const FightingPlayer& player) {
    auto cards = ListPool<LearntCard>::Instance().Rent();
    for (const PetHero* const hero : player.GetPetHeroManager().GetPetHeroes()) {
        for (const auto& item : hero->GetSkillCardItemManager().GetItems()) {
            const auto skill =
                CardLevels::FindSkill(Require(item->BaseLevelDefine, "The item's base level"));
            cards->push_back({item.get(), skill ? skill->SpellType : SpellType::Undefined});
        }
    }
    return cards;
}

std::shared_ptr<SkillCardItem> FindItem(const AppliedCard& applied) {
    return applied.Player.GetPetHeroManager().GetSkillCardItem(applied.Level);
}

/// Fires once, when the heroes' total levels form a pattern. Only skill cards are looked at.
class LevelPatternTrigger : public AppliedCardTrigger {
protected:
    /// Gets the total level of each hero.
    virtual void CheckLevels(std::span<const int> levels) = 0;

    /// Goes by what the curio shows, which another of its triggers may have set.
    void FireAtFullProgress(int progress) {
        GetCurio().SetProgress(progress);
        if (GetCurio().GetProgress() == GetCurio().GetMaxProgress()) {
            ExecuteEffect();
        }
    }

private:
    void AfterApplyCard(const AppliedCard& applied) final {
        if (HasTriggered() || !IsSkillCard(applied.Define)) {
            return;
        }
        const auto levels = ListPool<int>::Instance().Rent();
        for (const PetHero* const hero : GetPetHeroes()) {
            levels->push_back(hero->GetSkillCardItemManager().GetTotalLevels());
        }
        CheckLevels(*levels);
    }
};

/// How the heroes stand to a target level.
struct LevelTally {
    int Matched = 0;
    int Below = 0;
};

/// Stops when `enough` heroes match, or at a hero above the target, who voids the matches.
LevelTally Tally(std::span<const int> levels, int target, std::optional<int> enough) {
    LevelTally tally;
    for (const int level : levels) {
        if (level > target) {
            tally.Matched = 0;
            break;
        }
        if (level < target) {
            ++tally.Below;
        } else if (++tally.Matched == enough) {
            break;
        }
    }
    return tally;
}

/// All five heroes are at "TargetLevel".
class AllSkillsLevelIsSameTrigger final : public LevelPatternTrigger {
    void DoReset() override { GetCurio().SetMaxProgress(HeroCount); }

    void CheckLevels(std::span<const int> levels) override {
        const LevelTally tally = Tally(levels, GetInt("TargetLevel"), std::nullopt);
        if (tally.Below != std::ssize(levels)) {
            FireAtFullProgress(tally.Matched);
        }
    }
};

/// "Count" heroes are at "TargetLevel", and none before them in the list is above it.
class SomeOfSkillsLevelIsSameTrigger final : public LevelPatternTrigger {
    void DoReset() override { GetCurio().SetMaxProgress(GetInt("Count")); }

    void CheckLevels(std::span<const int> levels) override {
        const int count = GetInt("Count");
        const LevelTally tally = Tally(levels, GetInt("TargetLevel"), count);
        if (tally.Below != std::ssize(levels) && tally.Matched + tally.Below >= count) {
            FireAtFullProgress(tally.Matched);
        }
    }
};

/// The heroes' levels are 1 to 5, in any order. The progress drops to 0 once that is out of reach.
class SkillContinuousLevelTrigger final : public LevelPatternTrigger {
    void DoReset() override { GetCurio().SetMaxProgress(HeroCount); }

    void CheckLevels(std::span<const int> levels) override {
        if (std::ranges::any_of(levels, [](int level) { return level < 1 || level > HeroCount; })) {
            GetCurio().SetProgress(0);
            return;
        }
        std::set<int> missing{1, 2, 3, 4, 5};
        std::multiset<int> duplicates;
        for (const int level : levels) {
            if (missing.erase(level) == 0) {
                duplicates.insert(level);
            }
        }
        GetCurio().SetProgress(HeroCount - static_cast<int>(missing.size()));
        if (!CanRiseInto(missing, duplicates)) {
            GetCurio().SetProgress(0);
        }
        if (missing.empty()) {
            ExecuteEffect();
        }
    }

    /// Whether each duplicate has a higher missing level of its own.
    static bool CanRiseInto(std::set<int> missing, const std::multiset<int>& duplicates) {
        for (const int duplicate : duplicates) {
            const auto next = missing.upper_bound(duplicate);
            if (next == missing.end()) {
                return false;
            }
            missing.erase(next);
        }
        return true;
    }
};

/// Fires once, for the card that takes its skill to "TargetLevel".
class AnySkillLevelUpSpecifyTrigger final : public AppliedCardTrigger {
    void DoReset() override { GetCurio().SetMaxProgress(GetInt("TargetLevel")); }

    void AfterApplyCard(const AppliedCard& applied) override {
        if (HasTriggered() || !IsSkillCard(applied.Define)) {
            return;
        }
        if (const auto item = FindItem(applied)) {
            RaiseProgress(item->GetLevel());
            if (item->GetLevel() == GetInt("TargetLevel")) {
                ExecuteEffect(applied.Level);
            }
        }
    }
};

/// Fires for each skill that reaches "TargetLevel" on cards of the target qualities alone.
class ChosenSpecifyQualityUpgradeSkillTrigger final : public AppliedCardTrigger {
    void DoReset() override {
        _excludedSkills.Clear();
        GetCurio().SetMaxProgress(GetInt("TargetLevel"));
    }

    void AfterApplyCard(const AppliedCard& applied) override {
        if (IsSkillCard(applied.Define)) {
            CheckSkill(applied);
        }
        GetCurio().SetProgress(GetHighestLevel(applied.Player));
    }

    void CheckSkill(const AppliedCard& applied) {
        if (!IsTargetQuality(applied.Define.QualityType)) {
            _excludedSkills.Add(applied.Define.Skill);
        }
        if (_excludedSkills.Contains(applied.Define.Skill)) {
            return;
        }
        const auto item = FindItem(applied);
        if (item && item->GetLevel() == GetInt("TargetLevel")) {
            ExecuteEffect();
        }
    }

    int GetHighestLevel(const FightingPlayer& player) const {
        int highest = 0;
        const auto cards = GetLearntCards(player);
        for (const LearntCard& card : *cards) {
            const Skill* const skill = card.Item->GetSkill();
            if (!skill || !_excludedSkills.Contains(skill->GetDefine().Name)) {
                highest = std::max(highest, card.Item->GetLevel());
            }
        }
        return highest;
    }

    LogicSet<std::string> _excludedSkills;
};

/// Fires once, for the first "TargetCount" skills of one element. Having none counts as an element.
class LearnSameSpellSkillCountTrigger final : public AppliedCardTrigger {
    void AfterApplyCard(const AppliedCard& applied) override {
        if (HasTriggered()) {
            return;
        }
        const auto cards = GetLearntCards(applied.Player);
        std::ranges::stable_sort(*cards, {}, &LearntCard::Element);

        const auto sameElement = ListPool<const SkillCardLevelDefine*>::Instance().Rent();
        SpellType element = SpellType::Undefined;
        for (const LearntCard& card : *cards) {
            if (card.Element != element) {
                element = card.Element;
                sameElement->clear();
            }
            sameElement->push_back(card.Item->BaseLevelDefine.get());
            if (std::ssize(*sameElement) == GetInt("TargetCount")) {
                ExecuteEffect(*sameElement);
                return;
            }
        }
    }
};

/// Fires once for each element whose skills' levels add up to exactly "TargetLevel". The targets
/// are the skills of every element, not only of that one.
class SpellSkillsGroupTotalLevelTrigger final : public AppliedCardTrigger {
    void DoReset() override { _triggeredSpellTypes.Clear(); }

    void AfterApplyCard(const AppliedCard& applied) override {
        const auto cards = GetLearntCards(applied.Player);
        const auto targets = ListPool<const SkillCardLevelDefine*>::Instance().Rent();
        LogicDictionary<SpellType, int> totals;
        for (const LearntCard& card : *cards) {
            if (card.Element != SpellType::Undefined) {
                totals.GetOrAdd(card.Element) += card.Item->GetLevel();
                targets->push_back(card.Item->BaseLevelDefine.get());
            }
        }
        for (const auto& [element, total] : totals) {
            if (total == GetInt("TargetLevel") && _triggeredSpellTypes.Add(element)) {
                ExecuteEffect(*targets);
                return;
            }
        }
    }

    LogicSet<SpellType> _triggeredSpellTypes;
};

} // namespace

void RegisterSkillLevelTriggers(TypeModule& types) {
    types
        .Add<AllSkillsLevelIsSameTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AllSkillsLevelIsSameTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetLevel"}, .AnyStringName = true});
    types
        .Add<SomeOfSkillsLevelIsSameTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.SomeOfSkillsLevelIsSameTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"Count", "TargetLevel"}, .AnyStringName = true});
    types
        .Add<SkillContinuousLevelTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.SkillContinuousLevelTrigger")
        .With(ParamNamesAttribute{.AnyStringName = true});
    types
        .Add<AnySkillLevelUpSpecifyTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.AnySkillLevelUpSpecifyTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetLevel"}, .AnyStringName = true});
    types
        .Add<ChosenSpecifyQualityUpgradeSkillTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.ChosenSpecifyQualityUpgradeSkillTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetLevel"}, .AnyStringName = true});
    types
        .Add<LearnSameSpellSkillCountTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.LearnSameSpellSkillCountTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetCount"}, .AnyStringName = true});
    types
        .Add<SpellSkillsGroupTotalLevelTrigger, ActiveTriggerBase>(
            "DuruderuzOdov.SpellSkillsGroupTotalLevelTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"TargetLevel"}, .AnyStringName = true});
}

} // namespace Wallkeep::DuruderuzOdov
