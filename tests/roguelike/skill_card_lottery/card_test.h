#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "base/format.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"
#include "roguelike/skill_card_lottery/skill_cards.h"
#include "tests/support/fight/count_draws.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {

/// After `StartRun` the main hero holds "Base0", pool "A" three copies of "Plus0", and pool "B"
/// the cards "Base1" to "Base4".
class CardTest : public RunTest {
public:
    using Names = std::vector<std::string>;

    PrizeList Offer;

    CardLotteryMachine& GetLottery() { return GetLogic().GetCardLotteryMachine(); }
    SkillCardLotteryMachine& GetTree() { return GetLottery().skillCardLotteryMachine; }
    GameConfigPropertyManager& GetConfig() { return GetLogic().GetGameConfigPropertyManager(); }
    IExpUpgradeController& GetLevels() { return GetLogic().GetExpUpgradeController(); }
    PetHeroManager& GetHeroes() { return GetPlayer().GetPetHeroManager(); }
    std::string GetPoolA() { return Describe(GetTree().GetIntensifySkillCardPool()); }
    std::string GetPoolB() { return Describe(GetTree().GetBaseSkillCardPool()); }

    /// Defines one more card of the group "BaseN", and puts it into the bag.
    void GiveCardOfGroup(int n, const std::string& name, std::string_view members) {
        AddCard(name,
                Format(R"({{"Skill": "Skill{0}", "BaseSkillCard": "Base{0}", {1}}})", n, members));
        GiveCard(name);
    }

    void PatchCards(std::string_view json) { AddDefines<SkillCardDefine>(json); }

    /// Defines an event card and lists it in every level's lottery.
    void AddEvent(const std::string& name, std::string_view kind = "Stone",
                  std::string_view level = "{}", int weight = 10) {
        AddCard(name, Format(R"({{"Type": "Event", "EntityType": "{0}EventCard"}})", kind), level);
        Patch("DropSchemes.json", Format(R"({{"Events": {{"{0}_0": {1}}}}})", name, weight));
        PatchLevels(R"({"EventLottery": "Events"})");
    }

    /// A prize for that card of pool "A", pool "B" or the event pool, as if it had been drawn.
    std::shared_ptr<Prize> MakePrize(std::string_view name) {
        std::shared_ptr<ICard> card;
        const auto search = [&](const auto& pool) {
            for (const auto& [source, count] : pool.GetCardPoolSources().GetSources()) {
                if (!card && source->GetDefine().Name == name) {
                    card = source;
                }
            }
        };
        search(GetTree().GetIntensifySkillCardPool());
        search(GetTree().GetBaseSkillCardPool());
        search(GetLottery().eventCardLotteryMachine.cardPool);
        Require(card, name);
        return std::make_shared<Prize>(card);
    }

    void Choose(std::string_view name, int additionalCount = 0) {
        Offer = {MakePrize(name)};
        Offer[0]->AdditionalCount = additionalCount;
        GetLottery().ChooseCard(Offer[0], GetPlayer(), Offer);
    }

    /// Gains a level and draws for it.
    Names DrawLevel(const DrawCardParam& param = DrawCardParam::ForLevelUp()) {
        GetLevels().FastUpgrade(1, param, 0);
        return DrawQueued();
    }

    Names DrawQueued() {
        GetLottery().Draw(Offer, true);
        return GetOfferNames();
    }

    /// Every skill card that can be offered, sorted.
    Names DrawEverything() {
        GetLottery().DrawSkillCardWithNoConsumption(Offer, 100);
        Names names = GetOfferNames();
        std::ranges::sort(names);
        return names;
    }

    Names GetOfferNames() const {
        Names names;
        for (const auto& prize : Offer) {
            names.push_back(prize->card->GetSkillCardDefine().Name);
        }
        return names;
    }

    /// "Plus1*3 Base2 !Plus3", in the pool's order, with "!" before a crash intensify card.
    static std::string Describe(const auto& pool) {
        std::string text;
        for (const auto& [card, count] : pool.GetCardPoolSources().GetSources()) {
            text += text.empty() ? "" : " ";
            text += card->GetAutoAddBaseSkillCard() ? "!" : "";
            text += card->GetDefine().Name;
            text += count == 1 ? "" : Format("*{0}", count);
        }
        return text;
    }

protected:
    void TearDown() override {
        Offer.clear();
        RunTest::TearDown();
    }
};

} // namespace Wallkeep::DuruderuzOdov
