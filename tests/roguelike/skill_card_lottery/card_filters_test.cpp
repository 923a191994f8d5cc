/*
 * Asks card filters for their verdicts inside a started run. A card is looked up by name in the
 * run's pools and handed to the filter with the run's logic and the other cards of the offer. Some
 * verdicts follow from the card itself, others from hero levels, the wall's blood, the clock or
 * those other cards, so a test first brings the run into the state it needs.
 */
#include "roguelike/skill_card_lottery/card_filters.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "tests/roguelike/skill_card_lottery/card_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using namespace testing;
using Models::SkillCardQualityType;

class CardFilterTest : public CardTest {
protected:
    bool Accepts(const ICardFilter& filter, std::string_view card = "Base4", CardSpan others = {}) {
        return filter.Filter(*MakePrize(card)->card, GetLogic(), others);
    }

    std::string GetAccepted(const ICardFilter& filter) {
        std::string accepted;
        for (const char* card : {"Plus0", "Plus1", "Base2", "Plus3", "Omen"}) {
            accepted += Accepts(filter, card) ? Format("{0} ", card) : "";
        }
        return accepted;
    }
};

TEST_F(CardFilterTest, SomeJudgeTheCard) {
    AddEvent("Omen");
    PatchCards(
        R"({"Plus0": {"IsDouble": true}, "Plus1": {"IsDouble": true, "QualityType": "Purple"},
                   "Base2": {"IsDouble": true}})");
    Patch("DrawSkillCardMisc.json", R"({"AddCrashIntensifyCardCount": 9})");
    StartRun();
    Choose("Base1");
    Choose("Plus1");
    GetTree().EnableCrashIntensifyCard();
    // MakePrize requires its card to sit in a pool, so by here all five names must be in one.
    // Base1 and Plus1 have put their hero at level 2, which is why the maximum level of 2 refuses
    // Plus1 below.
    DrawLevel();

    EXPECT_EQ(GetAccepted(DiscardSpecifyCardGroupCardFilter(
                  MakePrize("Base3")->card->GetSkillCardDefine())),
              "Plus0 Plus1 Base2 Omen ");
    EXPECT_EQ(GetAccepted(ExcludeCrashIntensifyCardFilter()), "Plus0 Plus1 Base2 Omen ");
    EXPECT_EQ(GetAccepted(OnlyNormalSkillCardFilter()), "Plus1 Base2 Plus3 ");
    EXPECT_EQ(GetAccepted(WeaponSkillCardFilter()), "Plus0 ");
    EXPECT_EQ(GetAccepted(SpecifiedQualityTypeDoubleCardFilter(SkillCardQualityType::Blue)),
              "Plus0 ");
    EXPECT_EQ(GetAccepted(SpecifiedQualityTypeSkillCardFilter(SkillCardQualityType::Blue)),
              "Plus0 Base2 Plus3 ");
    EXPECT_EQ(GetAccepted(SpecifyBaseSkillCardFilter("Skill2")), "Base2 ");
    EXPECT_EQ(GetAccepted(SpecifyCardGroupCardFilter("Base1")), "Plus1 ");
    EXPECT_EQ(GetAccepted(SpecifyMaxLevelCardFilter(2)), "Plus0 Base2 Plus3 Omen ");
}

TEST_F(CardFilterTest, SomeJudgeTheHeroes) {
    StartRun();
    const auto verdicts = [&] {
        return std::vector<int>{Accepts(UniqueMaxPetHeroSkillLevelCardFilter()),
                                Accepts(UniqueMaxUniqueSupportPetHeroSkillLevelCardFilter()),
                                Accepts(SupportPetHeroLevelCardFilter(1)),
                                Accepts(PetHeroesSkillMaxLevelLimitCardFilter(1))};
    };

    // The main hero starts alone at level 1. Base1 brings a support that ties with it, and Base2
    // one that ties with the first support. Plus2 lifts that one to level 2, above the rest and
    // past the limit of 1.
    EXPECT_THAT(verdicts(), ElementsAre(1, 0, 0, 1));
    Choose("Base1");
    EXPECT_THAT(verdicts(), ElementsAre(0, 1, 0, 1));
    Choose("Base2");
    EXPECT_THAT(verdicts(), ElementsAre(0, 0, 0, 1));
    Choose("Plus2");
    EXPECT_THAT(verdicts(), ElementsAre(1, 1, 1, 0));
}

TEST_F(CardFilterTest, SomeJudgeTheWallTheClockAndTheOffer) {
    StartRun();

    GetWall().GetCharacters().SetCurrentBlood(500);
    EXPECT_FALSE(Accepts(LowBloodCardFilter(0.5f)));
    GetWall().GetCharacters().SetCurrentBlood(499);
    EXPECT_TRUE(Accepts(LowBloodCardFilter(0.5f)));

    // The limit counts whole seconds, so 1999 ms still passes with a limit of 1. The cap on frames
    // ends the loop if the filter never refuses.
    for (int frame = 0; frame < 100 && Accepts(FightingElapsedTimeCardFilter(1)); ++frame) {
        Step();
    }
    EXPECT_THAT(GetLogic().GetTimeClock().GetElapsedMsecs(), AllOf(Ge(2000), Lt(2033)));

    // The prize dies with this statement, but the pool shares ownership of the card, so the raw
    // pointer stays valid.
    const ICard* intensify = MakePrize("Plus0")->card.get();
    const ICard* base = MakePrize("Base1")->card.get();
    EXPECT_TRUE(Accepts(OtherCardsIsACardFilter(), "Base4", std::vector{intensify}));
    EXPECT_FALSE(Accepts(OtherCardsIsACardFilter(), "Base4", std::vector{intensify, base}));
    EXPECT_FALSE(Accepts(OtherCardsIsACardFilter()));
}

} // namespace

} // namespace Wallkeep::DuruderuzOdov
