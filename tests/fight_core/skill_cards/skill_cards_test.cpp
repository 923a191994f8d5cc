/*
 * Follows a hero's skill cards from learning through raising, swapping and clearing, together with
 * the buffs that react to them. The fixture is itself the fight's game logic and answers for the
 * hero with the manager it owns, so card buffs find the same manager that the tests add to. Its
 * handlers turn additions, raises and removals into the texts in Events, whose order the tests
 * compare.
 */
#include <memory>
#include <utility>

#include "base/exception.h"
#include "base/format.h"
#include "common/defines/define_manager.h"
#include "fight_core/controllers/game_logic.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skill_cards/skill_card_item_manager.h"
#include "fight_core/skills/skill.h"
#include "tests/fight_core/buffs/buff_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Only the hero has cards.
class SkillCardsTest : public BuffTest, IGameLogic {
protected:
    SkillCardsTest() {
        GetFight().GameLogic = this;
        Cards->OnItemAdded +=
            [this](auto&, SkillCardItem& item, const SkillCardLevelDefine& level) {
                Events.push_back(Format("added {0} as {1}", level.Name, item.GetLevel()));
            };
        Cards->OnItemLevelAdded +=
            [this](auto&, SkillCardItem& item, const SkillCardLevelDefine& level) {
                Events.push_back(Format("raised by {0} to {1}", level.Name, item.GetLevel()));
            };
        Cards->OnItemRemoved += [this](auto&, SkillCardItem& item) {
            Events.push_back("removed " + item.BaseLevelDefine->Name);
        };
    }

    static float DefenseOf(Actor& actor) {
        return ValueOf(actor, Models::CharacterType::BaseDefense);
    }

    std::unique_ptr<SkillCardItemManager> Cards = std::make_unique<SkillCardItemManager>(*Hero, 1);
    Texts Events;

private:
    ISingleFightController& GetFightController() const override {
        return FightCoreHelper::GetFightController();
    }
    SkillCardItemManager* GetSkillCardItemManager(const Actor& actor) override {
        // An actor without cards yields null, and so does the hero once a test has reset Cards.
        return &actor == Hero ? Cards.get() : nullptr;
    }
    Transform* GetCurrentPlot() override { return nullptr; }
};

TEST_F(SkillCardsTest, ACardIsLearntAtItsBaseLevelAndOnlyOverlayableLevelsGrantAgain) {
    // Asking for Heat first learns the card through its base level Fire0 and then raises it, hence
    // two events for one call.
    const auto item = Cards->Add("Heat");
    for (const char* level : {"Fire0", "Heat", "Stack", "Stack"}) {
        EXPECT_EQ(Cards->Add(level), item) << level;
    }
    EXPECT_THAT(Events,
                ElementsAre("added Fire0 as 1", "raised by Heat to 2", "raised by Heat to 3",
                            "raised by Stack to 4", "raised by Stack to 5"));
    // Five levels but four defines: the second Heat raised the level without being recorded again,
    // whereas Stack counts twice. Defense agrees, with 5 from Fire0 and Heat together and 2 from
    // the Stacks.
    EXPECT_THAT(item->GetLevelDefines(), SizeIs(4));
    EXPECT_THAT(Hero->GetSpecialSkills(), ElementsAre(item->GetSkill()));
    EXPECT_EQ(DefenseOf(*Hero), 7);
    EXPECT_EQ(Hero->GetBuffs().GetCount(), 1);

    EXPECT_EQ(Cards->Add("Ice0"), nullptr);
    EXPECT_EQ(Cards->Add("Unknown"), nullptr);
    Cards->MaxCount = 2;
    Cards->Add("Ice0");
    EXPECT_EQ(Cards->GetBySkill("Nova"), Cards->GetItems().back());
    EXPECT_EQ(Cards->GetTotalLevels(), 6);
    EXPECT_EQ(Cards->GetAllSpellSkillsCount(SpellType::Fire), 1);
    EXPECT_EQ(Cards->GetAllSpellSkillsCount(SpellType::Ice), 0);
}

// Content may name a card that no define holds; the failure names the field that does.
TEST_F(SkillCardsTest, ACardWithoutItsCardOrBaseCardIsAContentError) {
    // The first case fails one reference later: the card Stray exists, but its base card does not.
    // In the second the level itself names the missing card.
    const std::pair<const char*, const char*> cases[] = {
        {"Stray0",
         "SkillCardDefines.json: Stray.BaseSkillCard: The card's base card is missing. "
         "SkillCardDefines.json has no card 'Lost'."},
        {"Lost0",
         "SkillCardLevelDefines.json: Lost0.SkillCard: The level's skill card is "
         "missing. SkillCardDefines.json has no card 'Lost'."},
    };
    for (const auto& [level, message] : cases) {
        EXPECT_THAT([&] { Cards->Add(level); },
                    testing::ThrowsMessage<InvalidDataException>(testing::StrEq(message)))
            << level;
    }
    EXPECT_THAT(Cards->GetItems(), IsEmpty());
    EXPECT_THAT(Events, IsEmpty());
}

TEST_F(SkillCardsTest, ClearTakesBackWhatIsStillThereNewestFirst) {
    Cards->MaxCount = 2;
    const auto item = Cards->Add("Heat");
    Cards->Add("Ice0");
    Step(40);
    // The cards grant a Warm too, but this one was added directly, so Clear must leave it alone.
    const Handle<Buff> stranger = Hero->AddBuff("Warm");
    Events.clear();

    Cards->Clear();
    EXPECT_THAT(Events, ElementsAre("removed Ice0", "removed Fire0"));
    EXPECT_EQ(item->GetLevel(), 0);
    EXPECT_THAT(Hero->GetSpecialSkills(), IsEmpty());
    EXPECT_EQ(DefenseOf(*Hero), 0);
    EXPECT_TRUE(stranger);
}

TEST_F(SkillCardsTest, ASwapMovesEverythingToTheOtherActor) {
    SkillCardItemManager wolfCards(*Wolf, 1);
    const auto wolfItem = wolfCards.Add("Ice0");
    const auto heroItem = Cards->Add("Heat");
    Cards->Add("Heat");

    heroItem->SwapWith(*wolfItem);
    EXPECT_EQ(heroItem->BaseLevelDefine->Name, "Ice0");
    EXPECT_EQ(heroItem->GetLevel(), 1);
    // The hero's card stood at level 3 after two Heats; the swap carries over its two defines, so
    // it arrives at level 2.
    EXPECT_EQ(wolfItem->GetLevel(), 2);
    EXPECT_EQ(Hero->GetSpecialSkillByDefineName("Nova"), heroItem->GetSkill());
    EXPECT_THAT(Wolf->GetSpecialSkills(), ElementsAre(wolfItem->GetSkill()));
    EXPECT_EQ(DefenseOf(*Hero), 0);
    EXPECT_EQ(DefenseOf(*Wolf), 5);
    EXPECT_FALSE(Hero->ExistsBuffDefine("Warm"));
    EXPECT_TRUE(Wolf->ExistsBuffDefine("Warm"));
}

TEST_F(SkillCardsTest, TheManagerAndItsActorMayGoInEitherOrder) {
    SkillCardItemManager wolfCards(*Wolf, 1);
    wolfCards.Add("Heat");
    Wolf->Destroy();
    // The new wolf must get the address of the old one, so that the old cards could mistake it for
    // their own actor. Its skill has to survive the Clear.
    ASSERT_EQ(&Spawn("Wolf", 1), Wolf);
    const Handle<Skill> stranger = Wolf->AddSpecialSkill("Jab");
    wolfCards.Clear();
    EXPECT_TRUE(stranger);

    const auto buff = Give(*Hero, "UpLevelSkillCardFireBuff");
    Cards->Add("Heat");
    Cards.reset();
    // The card buff has outlived the manager, and ending it has to work without one.
    buff->Destroy();
    Step(40);
    EXPECT_TRUE(Hero->GetBuffs().IsEmpty());
}

TEST_F(SkillCardsTest, CardBuffsFollowTheLevels) {
    const std::string fields = R"("CharacterEffectMode": "Custom", "Delta": 3, )";
    Give(*Hero, "SkillCardItemLevelLowerApplyEffectBuff", fields + TenMoreForce);
    const auto upper =
        Give(*Hero, "SkillCardItemLevelUpperApplyEffectBuff",
             fields + R"("CharacterEffects": [{"Type": "AttackForce", "Value": 1}])");
    GiveZapping(*Hero, "StudySkillCardFireBuff");
    Give(*Hero, "UpLevelSkillCardFireBuff", R"("Skills": ["Zip"], "FireRate": 1)");
    // The wolf has no card manager, and the buff must be accepted all the same.
    EXPECT_TRUE(GiveZapping(*Wolf, "StudySkillCardFireBuff"));

    // The first Stack brings Fire0 at level 1 and then level 2, which casts Zap for the learning
    // and Zip for the raise. With a Delta of 3 the lower bonus holds up to level 3 and the upper
    // one starts there, so level 3 has both (100 + 10 + 1) and level 4 keeps just the 1.
    Cards->Add("Stack");
    EXPECT_THAT(TakeCasts(), ElementsAre("Zap at 0", "Zip at 0"));
    EXPECT_EQ(ForceOf(*Hero), 110);
    Cards->Add("Stack");
    EXPECT_EQ(ForceOf(*Hero), 111);
    Cards->Add("Stack");
    EXPECT_EQ(ForceOf(*Hero), 101);
    upper->Destroy();
    EXPECT_EQ(ForceOf(*Hero), 100);
}

TEST_F(SkillCardsTest, TheBonusForNoCardEndsWithTheCarriersFirstNormalCard) {
    Give(*Hero, "NoSkillCardApplyEffectBuff", TenMoreForce);
    // Returns the hero's force whichever actor applies the card, as the hero carries the buff.
    // Luck0 does not end the bonus, nor does a card of the wolf.
    const auto forceAfter = [&](Actor& actor, std::string_view level) {
        GetFight().NotifyApplySkillCard(
            &actor, *DefineManager::Instance().GetDefine<SkillCardLevelDefine>(level));
        return ForceOf(*Hero);
    };
    EXPECT_EQ(forceAfter(*Hero, "Luck0"), 110);
    EXPECT_EQ(forceAfter(*Wolf, "Fire0"), 110);
    EXPECT_EQ(forceAfter(*Hero, "Fire0"), 100);
}

} // namespace

} // namespace Wallkeep::AppCore
