/*
 * Checks how the skill card lottery fills its pools, weighs them and draws from them. Content is
 * patched first, then a run is started on it, and the pools are compared as text in which
 * "Plus1*3" is a card with three copies left and a leading "!" marks a crash card. Choosing a card
 * spends a copy, opens the cards that wait for it and may take others out, so the order of the
 * choices matters. Offers are checked by drawing until nothing is left, which makes a card of no
 * weight visible by its absence.
 */
#include "base/text.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/skill_card_pool_source.h"
#include "tests/roguelike/skill_card_lottery/card_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using namespace testing;
using Models::SkillCardQualityType;

// Adds set-up for card levels and crash cards to the common fixture. Both helpers below patch
// content, so the tests call them before the run starts.
class SkillCardLotteryTest : public CardTest {
protected:
    static Names GetLevelNames(const ISkillCardPoolSource& source) {
        Names names;
        for (const auto& level : source) {
            names.push_back(level->Name);
        }
        return names;
    }

    // Plus2 then has levels 0 and 1. An owned level of 1 picks "Plus2_1", whose effect sets the
    // profit multiplier to 3, while 2 points past the end of the list.
    void AddSecondLevelOfPlus2(int ownedLevel) {
        PatchCards(R"({"Plus2": {"Levels": ["Plus2_0", "Plus2_1"]}})");
        AddDefines<SkillCardLevelDefine>(R"({"Plus2_1": {"SkillCard": "Plus2",
            "GameEffects": [{"Type": "ProfitExtraMultiplier", "Value": 3}]}})");
        Player.SkillCardRecords.GetValue("Plus2").SetLevel(ownedLevel);
    }

    void AllowCrashCards(int fromDraw, int perDraw) {
        Patch("DrawSkillCardMisc.json", Format(R"({{"EnableCrashIntensifyCardLevel": {0},
            "AddCrashIntensifyCardCount": {1}}})",
                                               fromDraw, perDraw));
    }
};

// The bag yields the level that the player owns, hence "Plus2_1". The weapon's group comes after
// the records and is not merged with them, so an owned Plus0 is listed twice and enters pool A
// twice. Pool B takes its base cards in the order in which the listed cards first name them:
// "antidote" leads and belongs to Base3, so Base3 is first.
TEST_F(SkillCardLotteryTest, TheBagListsItsRecordsAndThenTheWeaponsGroup) {
    AddSecondLevelOfPlus2(1);
    GiveCard("Plus0");
    GiveCard("antidote");
    AddCard("antidote", R"({"Skill": "Skill3", "BaseSkillCard": "Base3"})");
    StartRun();

    EXPECT_THAT(GetLevelNames(PlayerBagSkillCardPoolSource(Player)),
                ElementsAre("antidote_0", "Plus0_0", "Plus1_0", "Plus2_1", "Plus3_0", "Plus4_0",
                            "Plus0_0"));
    EXPECT_EQ(GetPoolA(), "Plus0*3 Plus0*3");
    EXPECT_EQ(GetPoolB(), "Base3 Base1 Base2 Base4");
    EXPECT_EQ(GetConfig().GetProfitExtraMultiplier(), 3.0f);
}

TEST_F(SkillCardLotteryTest, TheDeadmanSourceListsItsSchemesGroupsLessTheExcludedCards) {
    AddSecondLevelOfPlus2(1);
    AddCard("Unowned", R"({"BaseSkillCard": "Base2"})");
    AddCard("Omen",
            R"({"BaseSkillCard": "Base2", "Type": "Event", "EntityType": "StoneEventCard"})");
    // An event card heads no group, not even of cards that could be drawn.
    AddCard("Rite", R"({"IsBase": true, "BaseSkillCard": "Rite", "Type": "Event",
                        "EntityType": "StoneEventCard"})");
    AddCard("RiteStep", R"({"BaseSkillCard": "Rite"})");
    // A weight of 0 does not drop a group: Base2 still yields its cards. "Nothing" names no card
    // and is passed over, Base1 adds nothing because "Banned" holds its Plus1, and Plus0 of the
    // weapon's group closes the list. "Unowned" has no record and comes with level 0.
    Patch("DropSchemes.json", R"({"Some": {"Base3": 1, "Nothing": 1, "Base2": 0, "Rite": 1,
                                           "Base1": 1},
                                  "Banned": {"Plus1": 1}})");
    StartRun(GameType::Deadman);

    EXPECT_THAT(GetLevelNames(DeadmanSkillCardPoolSource(Player, "Some", "Banned")),
                ElementsAre("Plus3_0", "Plus2_1", "Unowned_0", "Plus0_0"));
}

TEST_F(SkillCardLotteryTest, WhatContentLacksIsLoggedAndSkipped) {
    // The owned level 2 does not exist, so Plus2 is left out, and Base2 is missing from pool B
    // with it.
    AddSecondLevelOfPlus2(2);
    AddCard("Orphan", R"({"BaseSkillCard": "Lost"})");
    GiveCard("Orphan");
    GiveCard("Retired");
    AddEvent("Abstract");
    AddEvent("Unknown", "NoSuch");
    AddEvent("Omen");
    PatchCards(R"({"Abstract": {"EntityType": "EventCardBase"}})");
    Patch("DropSchemes.json", R"({"Events": {"Gone_0": 1}})");

    // The run is created but not started as in the other tests, and the weapon's Base0 is still in
    // pool B.
    CreateRun();

    EXPECT_EQ(GetPoolB(), "Base1 Base3 Base4 Base0");
    EXPECT_EQ(Describe(GetLottery().eventCardLotteryMachine.cardPool), "Omen");
    // Asks for these errors among others, so further messages about the same content do not fail
    // the test.
    EXPECT_THAT(GetErrors(),
                IsSupersetOf({"The skill card `Plus2` has no level 2: SkillCardDefines.json: "
                              "Plus2.Levels holds 0 to 1.",
                              "The skill card `Retired` has no level 0: SkillCardDefines.json has "
                              "no `Retired`.",
                              "The skill card `Lost` has no level 0: SkillCardDefines.json has no "
                              "`Lost`."}));

    // A name of megabytes makes a short line at each look-up that misses it.
    const std::string longName(1 << 20, 'x');
    EXPECT_EQ(SkillCardHelper::FindLevelDefine(longName, 0), nullptr);
    EXPECT_EQ(GetErrors().back(), Format("The skill card `{0}` has no level 0: "
                                         "SkillCardDefines.json has no `{0}`.",
                                         ShownName{longName}));
}

TEST_F(SkillCardLotteryTest, ChoicesOpenTheTree) {
    GiveCardOfGroup(1, "Top1", R"("FrontSkillCard": "Plus1", "MaxQuantity": 2)");
    GiveCardOfGroup(2, "Link2", R"("FrontSkillCard": "Plus1")");
    AddDefines<SkillCardLevelDefine>(
        R"({"Plus1_0": {"FloatParams": [{"Name": "Levels", "Value": 2.5}]}})");
    StartRun();

    // The second argument asks for an extra application, which spends no further copy: Plus1 goes
    // from 3 to 2 below.
    Choose("Base1", 1);
    EXPECT_EQ(GetPoolA(), "Plus0*3 Plus1*3");
    EXPECT_EQ(GetPoolB(), "Base2 Base3 Base4");

    Choose("Plus1", 1);
    // Plus1 opens cards of other groups too: Link2 belongs to group 2, whose base card was not
    // chosen.
    EXPECT_EQ(GetPoolA(), "Plus0*3 Plus1*2 Link2 Top1*2");
    // The 2.5 levels are rounded to 2, and the extra application does not grant them again.
    EXPECT_EQ(GetLottery().GetRemainDraws(), 2);

    Choose("Plus1");
    Choose("Plus1");
    EXPECT_EQ(GetPoolA(), "Plus0*3 Link2 Top1*2");
}

TEST_F(SkillCardLotteryTest, APoolIsClosedByItsWeightOrByFullHeroes) {
    GiveCardOfGroup(5, "Plus5", R"("Type": "Normal")");
    AddCard("Base5", R"({"IsBase": true, "BaseSkillCard": "Base5"})");
    StartRun();
    for (const char* card : {"Base1", "Base2", "Base3"}) {
        Choose(card);
    }

    // Pool A has a base weight of 50, so -50 closes it and just the base cards are left to draw.
    const auto noIntensify =
        GetConfig().AddEffect({.Type = EffectType::APoolBaseWeight, .Value = -50});
    EXPECT_THAT(DrawEverything(), ElementsAre("Base4", "Base5"));
    GetConfig().RemoveEffect(*noIntensify);
    // Fills the last place for a support hero. Base5 can no longer be taken, so pool B closes
    // although its card is still there.
    Choose("Base4");
    EXPECT_THAT(DrawEverything(), ElementsAre("Plus0", "Plus1", "Plus2", "Plus3", "Plus4"));

    // Pool B gets what pool A leaves of the total. With the effect pool A weighs 50 + 10 = 60, the
    // whole total, so nothing is left for pool B.
    Patch("DrawSkillCardMisc.json", R"({"ABCardPoolsTotalWeight": 60})");
    StartRun();
    GetConfig().AddEffect({.Type = EffectType::APoolBaseWeight, .Value = 10});
    EXPECT_THAT(DrawEverything(), ElementsAre("Plus0"));

    // What the total leaves pool "B" past the range is the largest weight.
    Patch("DrawSkillCardMisc.json", R"({"ABCardPoolsTotalWeight": 2147483647})");
    StartRun();
    GetConfig().AddEffect({.Type = EffectType::APoolBaseWeight, .Value = -100});
    EXPECT_THAT(DrawEverything(), ElementsAre("Base1", "Base2", "Base3", "Base4", "Base5"));
}

TEST_F(SkillCardLotteryTest, AWeightIsScaledThenRoundedHalfToEven) {
    struct Case {
        const char* Card;
        float Bonus;
        float TableFactor;
        bool IsOffered;
    };
    // A golden card weighs 20, and needs more than a half in all.
    const Case cases[] = {
        {R"({"WeightFactor": 0.03125, "MaxQuantity": 1})", 0, 1, true},
        {R"({"WeightFactor": 0.03125, "MaxQuantity": 1})", -4, 1, false},
        {R"({"WeightFactor": 0.03125, "MaxQuantity": 2})", -4, 1, true},
        {R"({"WeightFactor": 0.03125, "MaxQuantity": 2})", -4, 0.5f, false},
        {R"({"WeightFactor": 3e9, "MaxQuantity": 1})", 0, 1, true},
        {R"({"WeightFactor": 1, "QualityType": 7})", 100, 1, false},
    };
    PatchCards(R"({"Plus0": {"QualityType": "Golden"}})");
    PatchLevels(R"({"SKillCardsWeightFactorName": "Table"})");
    for (const Case& test : cases) {
        // Patches add up from case to case: the golden quality set above holds until the last case
        // replaces it, so that case must stay last.
        PatchCards(Format(R"({{"Plus0": {0}}})", test.Card));
        Patch("SKillCardsWeightFactor.josn",
              Format(R"({{"Table": [{{"SKillCardName": "Plus0", "Factor": {0}}}]}})",
                     test.TableFactor));
        StartRun();
        GetConfig().AddEffect(
            {.Name = "Plus*", .Type = EffectType::SkillCardWeight, .Value = test.Bonus});
        GetConfig().AddEffect({.Name = "Base*", .Type = EffectType::SkillCardWeight, .Value = 50});

        EXPECT_THAT(DrawEverything(), Contains("Plus0").Times(test.IsOffered ? 1 : 0))
            << "case " << &test - cases;
    }
}

TEST_F(SkillCardLotteryTest, HugeWeightsDoNotOverflowThePool) {
    StartRun();
    // The four base cards would weigh about 8e9 together, past an int. Base1 and Base2 already
    // pass the limit between them, and the expected offer has no room for Base3 and Base4.
    GetConfig().AddEffect({.Name = "Base*", .Type = EffectType::SkillCardWeight, .Value = 2e9f});

    EXPECT_THAT(DrawEverything(), ElementsAre("Base1", "Base2", "Plus0"));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(SkillCardLotteryTest, DiscardsOutlastClearFiltersAndSpareEventCards) {
    AddEvent("Omen");
    PatchCards(R"({"Omen": {"BaseSkillCard": "Base2"}})");
    PatchLevels(R"({"EventLotteryProbability": 1})");
    StartRun();
    // The filter hides Plus0 for the first draw. Clearing the filters brings Plus0 back but not
    // the discarded Base2, so a discard is kept apart from them.
    GetTree().AddCardFilter(std::make_shared<OnlyNormalSkillCardFilter>());
    GetLottery().Discard(*MakePrize("Base2")->card, {}, GetPlayer());

    EXPECT_THAT(DrawEverything(), ElementsAre("Base1", "Base3", "Base4"));
    GetTree().ClearFilters();
    EXPECT_THAT(DrawEverything(), ElementsAre("Base1", "Base3", "Base4", "Plus0"));
    // Omen belongs to the group of the discarded card and is offered all the same.
    EXPECT_THAT(DrawLevel(), Contains("Omen"));
}

TEST_F(SkillCardLotteryTest, CrashCardsEnterPoolBByRandomKeysInOrdinalOrder) {
    GiveCardOfGroup(1, "apex", R"("MaxQuantity": 1)");
    AllowCrashCards(2, 3);
    StartRun();
    GetTree().EnableCrashIntensifyCard();
    const auto update = [&] { GetTree().UpdateCrashIntensifyCard(GetLogic()); };
    // Crash cards are allowed from the second draw on, so the first update adds none and takes no
    // random number.
    EXPECT_EQ(CountDraws(update), 0);

    // Plus1 to Plus4 and then apex get the keys .668, .141, .126, .523 and .168.
    Reseed(42);
    update();
    // The three smallest keys win and set the order: Plus3 at .126, Plus2 at .141 and apex at
    // .168.
    EXPECT_THAT(GetPoolB(), EndsWith("Base4 !Plus3*3 !Plus2*3 !apex"));

    // Choosing Base4 opens the group of Plus4, which is then no longer a candidate. Plus1 is the
    // one left and fits into the three places, so no keys have to be rolled.
    Choose("Base4");
    EXPECT_EQ(CountDraws(update), 0);
    EXPECT_THAT(GetPoolB(), EndsWith("Base3 !Plus3*3 !Plus2*3 !apex !Plus1*3"));
}

TEST_F(SkillCardLotteryTest, ACrashCardOpensItsGroupInPlaceOfTheBaseCard) {
    GiveCardOfGroup(1, "Single", R"("MaxQuantity": 1)");
    GiveCardOfGroup(1, "Top", R"("FrontSkillCard": "Single")");
    GiveCardOfGroup(1, "Twin", R"("FrontSkillCard": "Base1")");
    AllowCrashCards(1, 9);
    StartRun();
    GetTree().EnableCrashIntensifyCard();
    // The draw lets the crash cards into pool B; until then there would be no "Single" to choose.
    DrawLevel();

    Choose("Single");
    // Plus1 and Twin are open as if Base1 had been chosen, and the hero starts at level 2 in one
    // step. Top, which waits for Single, is not among them.
    EXPECT_EQ(GetPoolA(), "Plus0*3 Plus1*3 Twin");
    EXPECT_EQ(GetHeroes().GetMaxLevel(), 2);
    Choose("Plus2");
    EXPECT_EQ(GetPoolA(), "Plus0*3 Plus1*3 Twin Plus2*2");
    // Both the base cards and the crash cards of the two opened groups are gone.
    EXPECT_EQ(GetPoolB(), "Base3 Base4 !Plus3*3 !Plus4*3");

    EXPECT_THAT(DrawEverything(), Contains("Plus3"));
    const auto weightless =
        GetConfig().AddEffect({.Type = EffectType::CrashIntensifyCardWeight, .Value = -100});
    EXPECT_THAT(DrawEverything(), AllOf(Contains("Base3"), Not(Contains("Plus3"))));
    GetConfig().RemoveEffect(*weightless);

    // Enabling again does not bring back the crash cards that were removed. The filters are
    // cleared to show that it is not a filter that hides Plus3.
    GetTree().DisableCrashIntensifyCard();
    GetTree().EnableCrashIntensifyCard();
    GetTree().ClearFilters();
    EXPECT_THAT(DrawEverything(), Not(Contains("Plus3")));
}

TEST_F(SkillCardLotteryTest, TheCrashPoolComesFirstForOneDrawAndItsPrizeStaysGood) {
    PatchCards(R"({"Plus2": {"Mission": "Done"}, "Plus3": {"Mission": "Open"}})");
    Player.Add(Player.MissionRecords, "Done").SetState(Models::MissionState::Finished);
    Player.Add(Player.MissionRecords, "Open");
    StartRun();
    GetTree().InitCrashIntensifyCardPool();
    // Plus2 alone qualifies: the mission of Plus3 is not finished, and a card without a mission
    // does not enter either.
    EXPECT_EQ(Describe(GetTree().GetCrashIntensifyCardPool()), "!Plus2*3");
    EXPECT_THAT(DrawEverything(), Not(Contains("Plus2")));

    // This draw is served from the crash pool and empties it. The prize must outlive the pool, as
    // it is chosen afterwards and spends one of its three copies.
    EXPECT_EQ(CountDraws([&] { DrawLevel({}); }), 5);
    EXPECT_EQ(Describe(GetTree().GetCrashIntensifyCardPool()), "");
    GetLottery().ChooseCard(Offer[0], GetPlayer(), Offer);
    EXPECT_EQ(GetPoolA(), "Plus0*3 Plus2*2");
}

TEST_F(SkillCardLotteryTest, ASourceOrdersByIdAndACardEndsWithItsLastOwner) {
    StartRun();
    EngineLogRecorder log;
    CardPoolSources<SkillCardBase> source("X");
    const auto level = SkillCardHelper::FindLevelDefine("Plus1", 0);
    auto older = IntensifyCard::Create(*level, source, GetLogic());
    const auto newer = IntensifyCard::Create(*level, source, GetLogic());
    // The newer card is added first, yet the older one is expected in front: the order follows
    // creation and not adding.
    source.Add(newer, 1);
    source.Add(older, 5);
    // The repeated add is logged and sets the count to 2 in place of 5, as the two removals below
    // show.
    source.Add(older, 2);
    EXPECT_THAT(log.Take(), ElementsAre("Error: SkillCardPoolX Add Card `Plus1_0` Duplicated !"));
    EXPECT_EQ(source.GetSources().begin()->first, older);

    // A handle that does not own the card. After the reset the source is its last owner, so the
    // card lives through the first removal and ends with the second.
    const Handle<SkillCardBase> life = older.get();
    older.reset();
    source.Remove(*life);
    ASSERT_TRUE(life);
    source.Remove(*life);
    EXPECT_FALSE(life);
    // The source lets go of the newer card, which lives on because the test still owns it.
    source.Clean();
    EXPECT_FALSE(newer->IsDestroyed());
}

} // namespace

} // namespace Wallkeep::DuruderuzOdov
