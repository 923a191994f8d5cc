#include "base/format.h"
#include "common/defines/entity_define_attribute.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skills/skill.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/card_kinds.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// Null for no hero, and for one without a card. The heroes can change between an offer and the
/// choice, so a card's own filter is no promise.
std::shared_ptr<SkillCardItem> GetFirstItem(const PetHero* hero) {
    return hero && hero->HasSkillCard() ? hero->GetSkillCardItemManager().GetItems().front()
                                        : nullptr;
}

/// Strengthens the leading support hero, and offers only that hero's cards from then on.
class AlwaysDrawSpecifySkillEventCard final : public EventCardBase {
public:
    std::string GetIntroduction() const override {
        return Format(EventCardBase::GetIntroduction(), GetLeadingCardName());
    }

    /// With a value of the type that the introduction is filled with.
    static std::string DescribeTextMistake(std::string_view text) {
        return DescribeFormatMistake(text, {std::string()});
    }

private:
    std::unique_ptr<ICardFilter> CreateCardFilter() const override {
        return std::make_unique<UniqueMaxUniqueSupportPetHeroSkillLevelCardFilter>();
    }

    void DoApply(FightingPlayer& player, const PrizeList&) override {
        PetHero* hero = player.GetPetHeroManager().GetLevelMaxUniqueSupportHero(0);
        const auto item = GetFirstItem(hero);
        if (!item || !item->GetSkill()) {
            return;
        }
        GetLottery().skillCardLotteryMachine.AddCardFilter(
            std::make_shared<SpecifyBaseSkillCardFilter>(item->GetSkill()->GetDefine().Name));
        hero->AddEffects(GetCardLevelDefine().CharacterEffects);
    }

    /// Empty when no support hero leads.
    std::string GetLeadingCardName() const {
        const ISinglePlayerGameLogic* gameLogic = TryGetGameLogic();
        const FightingPlayer* player = gameLogic ? gameLogic->GetPlayer() : nullptr;
        if (!player) {
            return {};
        }
        const auto item = GetFirstItem(player->GetPetHeroManager().GetLevelMaxUniqueSupportHero(0));
        return item && item->BaseLevelDefine ? item->BaseLevelDefine->GetDisplayName() : "";
    }
};

/// Swaps the cards of the main hero and the leading support hero, and strengthens both.
class ExchangeSkillEventCard final : public EventCardBase {
    std::unique_ptr<ICardFilter> CreateCardFilter() const override {
        return std::make_unique<SupportPetHeroLevelCardFilter>(GetExclusiveMinLevel());
    }

    void DoApply(FightingPlayer& player, const PrizeList&) override {
        const PetHeroManager& heroes = player.GetPetHeroManager();
        const PetHero* mainHero = At(heroes.GetPetHeroes(), 0);
        const PetHero* supportHero = heroes.GetLevelMaxUniqueSupportHero(GetExclusiveMinLevel());
        const auto mainItem = GetFirstItem(mainHero);
        const auto supportItem = GetFirstItem(supportHero);
        if (!mainItem || !supportItem) {
            return;
        }
        supportItem->SwapWith(*mainItem);
        for (const PetHero* hero : {mainHero, supportHero}) {
            hero->GetActor().GetCharacters().AddEffects(GetCardLevelDefine().CharacterEffects);
        }
    }

    int GetExclusiveMinLevel() const { return GetRounded("ExclusiveMinLevel"); }
};

/// Strengthens every hero, and stops offering a skill once it has reached a level.
class LimitDrawSkillMaxLevelEventCard final : public EventCardBase {
    std::unique_ptr<ICardFilter> CreateCardFilter() const override {
        return std::make_unique<PetHeroesSkillMaxLevelLimitCardFilter>(GetMaxLevel());
    }

    void DoApply(FightingPlayer& player, const PrizeList&) override {
        GetLottery().skillCardLotteryMachine.AddCardFilter(
            std::make_shared<SpecifyMaxLevelCardFilter>(GetMaxLevel()));
        AddBuffsToHeroes(player);
        player.GetPetHeroManager().AddEffects(GetCardLevelDefine().CharacterEffects);
    }

    int GetMaxLevel() const { return GetRounded("MaxLevel"); }
};

/// Takes every card back and returns its levels as draws, the first as the weapon card.
class ResetAllSkillEventCard final : public EventCardBase {
    void DoApply(FightingPlayer& player, const PrizeList&) override {
        PetHeroManager& heroes = player.GetPetHeroManager();
        const int levels = heroes.GetAllPetsMaxSkillCardItemLevel();
        heroes.ClearAllSkillCards();

        CardLotteryMachine& lottery = GetLottery();
        lottery.skillCardLotteryMachine.ClearFilters();
        lottery.skillCardLotteryMachine.Reset();
        lottery.DrawAndUseWeapenBaseCard(player);
        FastUpgrade(levels - 1);
    }
};

} // namespace

void RegisterSkillEventCards(TypeModule& types) {
    types
        .Add<AlwaysDrawSpecifySkillEventCard, EventCardBase>(
            "DuruderuzOdov.AlwaysDrawSpecifySkillEventCard")
        .With(FilledTextAttribute{
            .Values = {"the name of the first card of the support hero with the highest level"},
            .DescribeMistake = &AlwaysDrawSpecifySkillEventCard::DescribeTextMistake});
    types.Add<ExchangeSkillEventCard, EventCardBase>("DuruderuzOdov.ExchangeSkillEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"ExclusiveMinLevel"}});
    types
        .Add<LimitDrawSkillMaxLevelEventCard, EventCardBase>(
            "DuruderuzOdov.LimitDrawSkillMaxLevelEventCard")
        .With(ParamNamesAttribute{.FloatNames = {"MaxLevel"}});
    types.Add<ResetAllSkillEventCard, EventCardBase>("DuruderuzOdov.ResetAllSkillEventCard");
}

} // namespace Wallkeep::DuruderuzOdov
