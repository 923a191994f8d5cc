/*
 * Drives a run with five heroes to check which hero receives a taught card, what is logged when no
 * hero is left, and how heroes are ranked and weighed. Resources and defines go in first, then
 * AddPlayer() creates the heroes from them. After that, cards enter through Teach(), and the
 * results are read from the hero manager, the heroes' scene objects and the error log. Cards and
 * errors pile up within a test, so the order of the Teach() calls decides where a card lands.
 */
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "fight_core/skills/skill_define.h"
#include "platform/engine/transform.h"
#include "tests/roguelike/models/heroes_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PetHeroManagerTest : public HeroesTest {
protected:
    // GetVisibility() needs a scene object on each hero, so the hero actor gets a template that is
    // created in the simulator too. The constructor runs before a test calls AddPlayer(), so the
    // heroes are born with it.
    PetHeroManagerTest() {
        Resources.Add("Plain", "{}");
        AddActors(R"({"Hero": {"EntityTemplate": "Plain", "CreateTemplateInSimulator": true}})");
    }

    /// A letter for each hero: shown or hidden.
    std::string GetVisibility() {
        // Letters follow the order of GetPetHeroes(): "ssshh" means that heroes 0 to 2 are shown
        // and 3 and 4 are hidden.
        std::string visibility;
        for (const PetHero* hero : GetHeroes().GetPetHeroes()) {
            visibility +=
                Require(hero->GetActor().GetSceneObject(), "A view").IsActive() ? 's' : 'h';
        }
        return visibility;
    }
};

TEST_F(PetHeroManagerTest, HeroesAreBornHiddenAtTheirPoints) {
    AddPlayer();
    std::vector<std::string> pets;
    for (const PetHero* hero : GetHeroes().GetPetHeroes()) {
        const Actor& actor = hero->GetActor();
        pets.push_back(hero->GetPet().GetDefineName().value());
        EXPECT_TRUE(actor.IsValidState());
        // The name was pushed just above, so size() - 1 is the index of this hero: the first one
        // is compared with born point 0.
        EXPECT_EQ(actor.GetNode().GetPosition(),
                  GetLogic().GetPetHeroBornPoints().at(pets.size() - 1)->GetPosition());
    }
    EXPECT_THAT(pets, ElementsAre("HeroPet", "Pet1", "Pet2", "Pet3", "Pet4"));
    EXPECT_EQ(GetVisibility(), "hhhhh");
}

TEST_F(PetHeroManagerTest, TheMainHeroWearsTheLookOfItsWeapon) {
    Resources.Add("Armed", R"({"Children": [{"Name": "Sword"}]})");
    // Only "HeroPet", the define of hero 0, gets a weapon template. Hero 1 is the counterexample
    // that must stay without the "Sword" child.
    Patch("HeroWeapons.json", R"({"HeroPet": [{"Weapon": "WeaponPet", "Template": "Armed"}]})");
    AddPlayer();
    Step();
    EXPECT_NE(GetHero(0).GetActor().GetTransform()->FindDescendant("Sword"), nullptr);
    EXPECT_EQ(GetHero(1).GetActor().GetTransform()->FindDescendant("Sword"), nullptr);
}

TEST_F(PetHeroManagerTest, ACardGoesToItsSkillsHolderOrToTheFirstFreeHero) {
    AddCard("Omen", R"({"Type": "Event", "EntityType": "StoneEventCard"})");
    AddPlayer();
    int learntCount = 0;
    GetHeroes().OnPetLearnSkill += [&](auto&, auto&, auto&, auto&) { ++learntCount; };

    EXPECT_EQ(Teach("Base0"), &GetHero(0));
    EXPECT_EQ(Teach("Base3"), &GetHero(1));
    EXPECT_EQ(Teach("Base1"), &GetHero(2));
    // Hero 1 is free again from here. "Plus1" must still join hero 2, which holds "Base1", because
    // sharing a skill goes before taking the first free hero.
    GetHero(1).GetSkillCardItemManager().Clear();
    EXPECT_EQ(Teach("Plus1"), &GetHero(2));
    EXPECT_EQ(Teach("Omen"), nullptr);

    // Four cards reached a hero but three notices are expected: "Plus1" went to a hero that
    // already held "Base1". "Omen", an event card, reaches no hero at all.
    EXPECT_EQ(learntCount, 3);
    // Hero 1 stays shown although its cards were cleared through its own item manager. Compare
    // ClearAllSkillCards(), which hides all but the main hero.
    EXPECT_EQ(GetVisibility(), "ssshh");
    // "Base1" and "Plus1" form one item of level 2 on hero 2, and hero 0 has one of level 1. That
    // makes 2 items, a level sum of 1 + 2 = 3 and a highest level of 2.
    EXPECT_EQ(GetHeroes().GetAllPetsSkillCardItemCount(), 2);
    EXPECT_EQ(GetHeroes().GetAllPetsMaxSkillCardItemLevel(), 3);
    EXPECT_EQ(GetHeroes().GetMaxLevel(), 2);
    EXPECT_EQ(GetHeroes().GetSkillCardItem(LevelOf("Plus1"))->GetLevel(), 2);
    EXPECT_TRUE(GetHeroes().CardIsAdded(LevelOf("Plus1")));
    // "Plus0" was not taught, so it is not added even though hero 0 holds its base card.
    EXPECT_FALSE(GetHeroes().CardIsAdded(LevelOf("Plus0")));
    EXPECT_EQ(GetHeroes().GetSkillCardItemManager(GetWall()), nullptr);
}

TEST_F(PetHeroManagerTest, ASixthSkillIsRefusedUntilAllCardsAreCleared) {
    AddDefines<AppCore::SkillDefine>(R"({"Skill5": {"EntityType": "AppCore.Skills.ShortSkill"}})");
    AddCard("Base5", R"({"Skill": "Skill5", "IsBase": true, "BaseSkillCard": "Base5"})");
    // The base magic gives the heroes something to lose, which the check for 0 after the clearing
    // relies on.
    AddActors(R"({"Hero": {"BaseCharacters": {"Magic": 50}}})");
    AddPlayer();
    for (const char* card : {"Base0", "Base1", "Base2", "Base3", "Base4"}) {
        Teach(card);
    }
    // The returned hero is no proof of success: a refused card still yields the last hero.
    // CardIsAdded() tells whether the card was taken.
    EXPECT_EQ(Teach("Base5"), &GetHero(4));
    EXPECT_FALSE(GetHeroes().CardIsAdded(LevelOf("Base5")));
    EXPECT_THAT(GetErrors(), ElementsAre("基础技能卡超过了最大可习得数量: SkillCardDefines.json: "
                                         "Base5.Skill: every hero holds a card of another skill "
                                         "than 'Skill5'"));

    GetHeroes().ClearAllSkillCards();
    // Clearing hides the four support heroes and leaves the main hero shown. Hero 0 is then the
    // first free one and takes "Base5", a card it did not hold before.
    EXPECT_EQ(GetVisibility(), "shhhh");
    EXPECT_EQ(GetHero(3).GetActor().GetCharacters().GetCurrentMagic(), 0);
    EXPECT_EQ(Teach("Base5"), &GetHero(0));
}

/// Cards of one skill share a hero. A card that cannot join the hero of its skill takes one of its
/// own, and when the heroes run out, the error names the card whose skill parted them.
struct HeroFillingCards {
    // Ends up in the generated test name, so it has to be unique among the cases and made of
    // letters and digits.
    const char* Name;
    /// The cards "Odd" and "OddPlus", of which the first is a base card.
    const char* Odd;
    const char* OddPlus;
    /// Taught in this order; "Base0" is the main hero's weapon card, and the last finds no hero.
    std::vector<const char*> Taught;
    // The expected error without its common prefix, which the test puts in front.
    const char* Said;

    // Found by googletest through the argument's type, so a failing case prints its name instead
    // of raw bytes.
    friend void PrintTo(const HeroFillingCards& cards, std::ostream* out) { *out << cards.Name; }
};

// Repeats one test body for the four card pairs below, on top of the setup for visible heroes.
class HeroFillingCardsTest : public PetHeroManagerTest,
                             public testing::WithParamInterface<HeroFillingCards> {};

TEST_P(HeroFillingCardsTest, TheErrorNamesTheCardThatTookAHeroOfItsOwn) {
    const HeroFillingCards& cards = GetParam();
    AddDefines<AppCore::SkillDefine>(R"({"Skill5": {"EntityType": "AppCore.Skills.ShortSkill"}})");
    AddCard("Odd", cards.Odd);
    AddCard("OddPlus", cards.OddPlus);
    AddPlayer();
    for (const char* card : cards.Taught) {
        Teach(card);
    }
    // Contains() lets other errors stand beside the expected one, since a broken card may be
    // complained about elsewhere as well.
    EXPECT_THAT(GetErrors(),
                testing::Contains(std::string("基础技能卡超过了最大可习得数量: ") + cards.Said));
    EXPECT_FALSE(GetHeroes().CardIsAdded(LevelOf(cards.Taught.back())));
}

// In each case five cards take the five heroes and the sixth finds none. The third case teaches
// "Base2" to "Base4" and leaves out "Base1", because "Odd" has Skill1 there and the two would
// share a hero. In the last case the refused card is "Base4", yet the error names "Odd", which
// holds a hero that no other card can join.
INSTANTIATE_TEST_SUITE_P(
    PetHeroManager, HeroFillingCardsTest,
    testing::Values(
        HeroFillingCards{"ACardWithoutASkill",
                         R"({"Skill": "Skill5", "IsBase": true, "BaseSkillCard": "Odd"})",
                         R"({"Skill": "", "BaseSkillCard": "Odd"})",
                         {"Base0", "Odd", "Base1", "Base2", "Base3", "OddPlus"},
                         "SkillCardDefines.json: OddPlus.Skill: the card names no skill, so it "
                         "shares no hero"},
        HeroFillingCards{"ABaseCardWithoutASkill",
                         R"({"Skill": "", "IsBase": true, "BaseSkillCard": "Odd"})",
                         R"({"Skill": "Skill5", "BaseSkillCard": "Odd"})",
                         {"Base0", "Odd", "Base1", "Base2", "Base3", "OddPlus"},
                         "SkillCardDefines.json: Odd.Skill: the base card of 'OddPlus' names no "
                         "skill, so its cards share no hero"},
        HeroFillingCards{"ACardOfAnotherSkillThanItsBaseCard",
                         R"({"Skill": "Skill1", "IsBase": true, "BaseSkillCard": "Odd"})",
                         R"({"Skill": "Skill5", "BaseSkillCard": "Odd"})",
                         {"Base0", "Odd", "Base2", "Base3", "Base4", "OddPlus"},
                         "SkillCardDefines.json: OddPlus.Skill: 'Skill5' is not the skill of its "
                         "base card 'Odd', so the card shares no hero with it"},
        HeroFillingCards{"AHeldCardWhoseSkillGivesNone",
                         R"({"Skill": "Nobody", "IsBase": true, "BaseSkillCard": "Odd"})",
                         R"({"Skill": "Nobody", "BaseSkillCard": "Odd"})",
                         {"Base0", "Odd", "Base1", "Base2", "Base3", "Base4"},
                         "SkillCardDefines.json: Odd.Skill: 'Nobody' gives the card's hero no "
                         "skill, so no other card shares that hero"}),
    [](const auto& info) { return std::string(info.param.Name); });

// The cards built on a base card without a skill each meet that one mistake; another card's
// mistake is still said.
TEST_F(PetHeroManagerTest, ACardsSkillThatLeavesCardsWithoutAHeroIsSaidOnce) {
    AddCard("Odd", R"({"Skill": "", "IsBase": true, "BaseSkillCard": "Odd"})");
    AddCard("OddPlus", R"({"Skill": "Skill5", "BaseSkillCard": "Odd"})");
    AddCard("OddMore", R"({"Skill": "Skill5", "BaseSkillCard": "Odd"})");
    AddCard("Stray", R"({"Skill": "Skill5", "BaseSkillCard": "Base1"})");
    AddPlayer();
    // "Base0" to "Base3" and "Odd" fill the five heroes. "OddPlus" then logs the missing skill of
    // "Odd"; its second try, "OddMore" and "Base4" are refused without a new line. "Stray" has a
    // mistake of its own and so adds the second error.
    for (const char* card : {"Base0", "Odd", "Base1", "Base2", "Base3", "OddPlus", "OddPlus",
                             "OddMore", "Base4", "Stray"}) {
        Teach(card);
    }
    EXPECT_THAT(GetErrors(),
                ElementsAre("基础技能卡超过了最大可习得数量: SkillCardDefines.json: Odd.Skill: the "
                            "base card of 'OddPlus' names no skill, so its cards share no hero",
                            "基础技能卡超过了最大可习得数量: SkillCardDefines.json: Stray.Skill: "
                            "'Skill5' is not the skill of its base card 'Base1', so the card "
                            "shares no hero with it"));
    EXPECT_FALSE(GetHeroes().CardIsAdded(LevelOf("OddMore")));
}

TEST_F(PetHeroManagerTest, OnlyAHeroWithoutAnEqualIsTheHighest) {
    AddPlayer();
    EXPECT_EQ(GetHeroes().GetLevelMaxUniqueHero(), nullptr);
    // This leaves heroes 0, 1 and 2 at levels 2, 1 and 2. Heroes 0 and 2 tie, so no hero is the
    // highest overall, but among the support heroes hero 2 stands alone.
    for (const char* card : {"Base0", "Base1", "Base2", "Plus0", "Plus2"}) {
        Teach(card);
    }
    EXPECT_EQ(GetHeroes().GetLevelMaxUniqueHero(), nullptr);
    EXPECT_EQ(GetHeroes().GetLevelMaxUniqueSupportHero(1), &GetHero(2));
    EXPECT_EQ(GetHeroes().GetLevelMaxUniqueSupportHero(2), nullptr);
    // The largest int probes the edge of the range: adding a level to it would overflow.
    EXPECT_EQ(GetHeroes().GetLevelMaxUniqueSupportHero(std::numeric_limits<int>::max()), nullptr);
    // Teaching the same card again raises hero 0 above level 2 and so breaks the tie.
    Teach("Plus0");
    EXPECT_EQ(GetHeroes().GetLevelMaxUniqueHero(), &GetHero(0));
}

TEST_F(PetHeroManagerTest, ThePoolWeightOfTheLearntCardsRoundsHalfToEvenAndStopsAtTheLargestInt) {
    // The factors of the learnt cards are summed before the one rounding. With 0.25, 10 gives 2.5
    // and so 2; with 0.25 + 0.5 it gives 7.5 and so 8, where rounding per card would give 2 + 5 =
    // 7. With 4.75, a billion passes the int range and stops at its end.
    AddDefines<Models::SkillCardDefine>(R"({"Base3": {"APoolWeightFactor": 4},
        "Base1": {"APoolWeightFactor": 0.25}, "Base2": {"APoolWeightFactor": 0.5}})");
    AddPlayer();
    Teach("Base1");
    EXPECT_EQ(GetHeroes().GetAPoolWeightEffect(10), 2);
    Teach("Base2");
    EXPECT_EQ(GetHeroes().GetAPoolWeightEffect(10), 8);
    Teach("Base3");
    EXPECT_EQ(GetHeroes().GetAPoolWeightEffect(1'000'000'000), std::numeric_limits<int>::max());
}

TEST_F(PetHeroManagerTest, WhoeverGetsADestroyedHerosObjectIsNoHero) {
    AddPlayer();
    Actor& former = GetHero(1).GetActor();
    former.Destroy();
    Actor& slime = Spawn("Slime");
    // Everything below depends on the Slime living in the very object that hero 1 had, so the test
    // stops here if the object was not reused.
    ASSERT_EQ(&slime, &former);

    Spawn("Slime").Kill(slime, {});
    // An effect that still reached the old object would move the Slime's blood off 100 once
    // Evaluate() has run.
    GetHeroes().AddEffect({.Type = Models::CharacterType::Blood, .Value = 1});
    slime.GetCharacters().Evaluate();
    EXPECT_EQ(slime.GetCharacters().GetBlood(), 100);
    EXPECT_EQ(GetHeroes().GetSkillCardItemManager(slime), nullptr);
    EXPECT_EQ(GetPlayer().KillCount, 0);

    // The same kind of kill, now with a living hero as the argument, does count. This shows that
    // the 0 above is due to the reused object and not to a counter that stands still.
    Spawn("Slime").Kill(GetHero(2).GetActor(), {});
    EXPECT_EQ(GetPlayer().KillCount, 1);
    EXPECT_THAT(GetErrors(), IsEmpty());
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
