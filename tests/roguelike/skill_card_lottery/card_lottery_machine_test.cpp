/*
 * Drives the lottery machine through whole runs: levels queue draws, a draw fills the offer, and
 * the player then refreshes, chooses, takes or discards. The tests observe the offer, the pools,
 * the notifications, the recorded frames and the number of random samples spent. Definitions are
 * patched before StartRun, while guarantees held by the server and cards added to a pool by hand
 * come after it. Several tests let a handler change the queue, the offer or the pools in the
 * middle of an operation, which the machine has to survive.
 */
#include <limits>

#include "common/pools/object_pool.h"
#include "common/serialization/message_serializer.h"
#include "fight_core/definitions/draw_param_modifier_define.h"
#include "models/chapters/level_config.h"
#include "roguelike/frame_data/frame_data_manager.h"
#include "roguelike/skill_card_lottery/card_filters.h"
#include "roguelike/skill_card_lottery/event_card_guarantee.h"
#include "tests/roguelike/skill_card_lottery/card_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using namespace testing;
using Models::FightFrameType;
using Models::SkillCardQualityType;

// Turns the lottery's notifications into short texts, so that one list can check both what was
// announced and in which order. Listen reaches the lottery through the running logic, so it has to
// follow StartRun. Notes pile up until TakeNotes hands them over and leaves the list empty, so an
// expectation covers what happened since the previous one.
class CardLotteryTest : public CardTest {
protected:
    /// Records every notification from now on.
    void Listen() {
        CardLotteryMachine& lottery = GetLottery();
        lottery.OnAfterDrawCard += [this](auto&, auto& prizes) { Note("drew {0}", prizes.size()); };
        lottery.OnPlayerRefreshSkillCard += [this](auto&, auto&) { Note("asked"); };
        lottery.OnAfterRefreshCard += [this](auto& machine, auto&) {
            Note("refreshed, {0} left", machine.GetTotalRefreshCount());
        };
        lottery.OnAfterApplyCard += [this](auto&, auto& card, auto&, auto&, bool isExtra) {
            Note(isExtra ? "extra {0}" : "applied {0}", card.GetSkillCardDefine().Name);
        };
        lottery.OnAfterPlayerChooseCard += [this](auto&, auto& card, auto&, auto&) {
            Note("chose {0}", card.GetSkillCardDefine().Name);
        };
        lottery.OnAfterPlayerTakeCardPrize += [this](auto&, auto& taken, auto&, auto& prizes) {
            Note("took {0} of {1}", taken.size(), prizes.size());
        };
        lottery.OnDiscardSkillCard += [this](auto&, auto& card, auto&, auto&) {
            Note("discarded {0}", card.GetSkillCardDefine().Name);
        };
    }

    Names TakeNotes() { return std::exchange(_notes, {}); }

    // Makes an event certain at the given level and narrows the event pool to names that match the
    // pattern. The doubled braces are literal ones to Format. The levels name "Unlisted" first,
    // which has no definition here, so an unknown name must not hide the one behind it.
    void AddGuarantee(int level, std::string_view pattern) {
        Patch("LevelEventCardGuarantee.json", Format(R"({{"Promise": {{"SpecificLevel": {0},
            "GameEffects": [{{"Type": "EventPoolPossibility", "Value": 1}},
                            {{"Type": "EventCardGuarantee", "Value": 1, "Name": "{1}"}}]}}}})",
                                                     level, pattern));
        PatchLevels(R"({"GuaranteeEventCardNames": ["Unlisted", "Promise"]})");
    }

private:
    void Note(std::string_view format, const auto&... args) {
        _notes.push_back(Format(format, args...));
    }

    Names _notes;
};

// The comments give the generator's samples for the seed 42, and what each decides. Pool "A" takes
// the lower half of a pool roll, and a copy of a skill card weighs 100.
TEST_F(CardLotteryTest, OffersFollowTheGeneratorSampleBySample) {
    AddEvent("Common", "Stone", "{}", 30);
    AddEvent("Rare", "Stone", "{}", 10);
    AddCard("Heir", R"({"Type": "Event", "EntityType": "StoneEventCard"})");
    PatchLevels(R"({"DerivativeLotteryProbability": 0.2, "EventLotteryProbability": 0.6})");
    StartRun();
    // Seeding after StartRun makes the first sample below belong to the first draw, whatever the
    // start has consumed.
    Reseed(42);

    // .668 no derivative, .141 an event; .126 A, .523 its only card; .168 B alone, .263 is 105 of
    // 400; .724 is 28 of the events' 40; .513 the middle place.
    EXPECT_THAT(DrawLevel(), ElementsAre("Plus0", "Common", "Base2"));
    // Base2 leaves pool B and brings three copies of Plus2 into pool A. The next roll in A is
    // therefore out of 600, where 154 still falls on Plus0, and the one in B is out of 300, where
    // 96 falls on Base1.
    GetLottery().ChooseCard(Offer[2], GetPlayer(), Offer);

    // .174 a derivative, .761 no event; .235 A, .257 is 154 of 600; .506 B, .320 is 96 of 300; .381
    // finds the derivative pool empty, so .260 A and .517 its last card fill the place.
    EXPECT_THAT(DrawLevel(), ElementsAre("Plus0", "Base1", "Plus2"));
    GetLottery().ChooseCard(Offer[0], GetPlayer(), Offer);
    // Added only now because the second offer needs this pool to be empty. Choosing Plus0 has also
    // used one of its copies, hence the 500 for pool A below.
    GetLottery().derivativeCardLotteryMachine.cardPool.AddCard("Heir_0", GetLogic(), 1);

    // .035 a derivative, .814 no event; .577 B, .397 is 119 of 300; .152 A, .090 is 45 of 500; .705
    // the only derivative card; .816 the last place.
    EXPECT_THAT(DrawLevel(), ElementsAre("Base3", "Plus0", "Heir"));
    // The three offers use 8, 9 and 8 samples. If the next one is the 26th of the seed, no draw
    // has taken a sample more or less than listed.
    EXPECT_NEAR(LogicRandom::Instance().NextDouble(), 0.540, 0.001);
}

TEST_F(CardLotteryTest, TheSpecialPlaceGoesToADerivativeUnlessTheEventIsCertain) {
    struct Case {
        const char* Chances;
        bool DrawEvent;
        Names Special;
        int Draws;
    };
    // A skill card costs two samples, one for the pool and one for the card. Three of them plus
    // the derivative and event rolls make 8. With a special card it is 2 rolls, 2 * 2 for the
    // skill cards, 1 for the special card and 1 for its place, again 8. Without DrawEvent neither
    // roll is made, which leaves 6 and also shuts out the derivative.
    const Case cases[] = {
        {R"({"DerivativeLotteryProbability": 0, "EventLotteryProbability": 0})", true, {}, 8},
        {R"({"DerivativeLotteryProbability": 1, "EventLotteryProbability": 0.9999})",
         true,
         {"Heir"},
         8},
        {R"({"DerivativeLotteryProbability": 1, "EventLotteryProbability": 1})", true, {"Omen"}, 8},
        {R"({"DerivativeLotteryProbability": 1, "EventLotteryProbability": 1})", false, {}, 6},
    };
    AddEvent("Omen");
    AddCard("Heir", R"({"Type": "Event", "EntityType": "StoneEventCard"})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Chances);
        PatchLevels(test.Chances);
        StartRun();
        GetLottery().derivativeCardLotteryMachine.cardPool.AddCard("Heir_0", GetLogic(), 1);
        // Queues a draw without making it, so that the count below covers the draw alone.
        GetLevels().Upgrade(1);

        EXPECT_EQ(CountDraws([&] { GetLottery().Draw(Offer, test.DrawEvent); }), test.Draws);
        Names names = GetOfferNames();
        EXPECT_THAT(names, SizeIs(3));
        std::erase_if(names, [](auto& name) { return name != "Heir" && name != "Omen"; });
        EXPECT_EQ(names, test.Special);
    }
}

TEST_F(CardLotteryTest, DecisionsAreAnnouncedInOrderAndRecorded) {
    StartRun();
    const auto& frames = *GetLogic().GetFrameDataManager().GetFightData().FightFrames;
    // The start of the run may have recorded frames already, so the ones checked below are counted
    // from here.
    const std::size_t first = frames.size();
    CardLotteryMachine& lottery = GetLottery();
    Listen();

    DrawLevel();
    lottery.Refresh(GetPlayer(), Offer, true, false);
    EXPECT_THAT(TakeNotes(), ElementsAre("drew 3", "asked", "drew 3", "refreshed, 0 left"));

    // The only refresh is spent, so the request is still announced and recorded, but no draw
    // follows and the old offer is emptied.
    lottery.Refresh(GetPlayer(), Offer, true, false);
    EXPECT_THAT(TakeNotes(), ElementsAre("asked"));
    EXPECT_THAT(Offer, IsEmpty());

    Choose("Plus0", 2);
    EXPECT_THAT(TakeNotes(),
                ElementsAre("applied Plus0", "extra Plus0", "extra Plus0", "chose Plus0"));
    EXPECT_EQ(Offer[0]->card->GetApplyTargetPetHero(), GetHeroes().GetPetHeroes()[0]);
    // One application and two extras raise the hero from level 1 to 4, yet only one of the three
    // copies leaves the pool.
    EXPECT_EQ(GetHeroes().GetMaxLevel(), 4);
    EXPECT_EQ(GetPoolA(), "Plus0*2");

    Offer = {MakePrize("Base1"), MakePrize("Base2"), MakePrize("Base3")};
    // Prizes are applied in the order of the list given, not in that of the offer, and the
    // recorded list keeps that order too.
    lottery.TakeCardPrizes({Offer[1], Offer[0]}, GetPlayer(), Offer);
    lottery.Discard(*Offer[2]->card, Offer, GetPlayer());
    EXPECT_THAT(TakeNotes(),
                ElementsAre("applied Base2", "applied Base1", "took 2 of 3", "discarded Base3"));

    // Two refreshes, a choice, a take and a discard make five. The refused refresh counts, and
    // plain draws leave no frame.
    ASSERT_EQ(frames.size(), first + 5);
    // The last parameter only lets the compiler deduce T, since a lambda's template argument is
    // awkward to name in a call.
    const auto payload = [&]<class T>(std::size_t index, FightFrameType type, T) {
        EXPECT_EQ(frames[first + index].FrameType, type);
        return MessageSerializer::Instance().Deserialize<T>(
            frames[first + index].FrameData.value());
    };
    EXPECT_EQ(frames[first].FrameType, FightFrameType::RefreshDrawSkillCard);
    EXPECT_EQ(frames[first + 1].FrameType, FightFrameType::RefreshDrawSkillCard);
    EXPECT_EQ(payload(2, FightFrameType::DrawSkillCard, Models::DrawSkillCardFrameData()).Chosen,
              "Plus0_0");
    EXPECT_THAT(
        payload(3, FightFrameType::DrawLottery, Models::DrawSkillCardLotteryFrameData()).TakeList,
        ElementsAre("Base2_0", "Base1_0"));
    EXPECT_EQ(payload(4, FightFrameType::DiscardSkillCard, Models::DiscardSkillCardFrameData())
                  .CardLevelDefine,
              "Base3_0");
}

TEST_F(CardLotteryTest, AUsedPrizeIsRefusedAndEndsATake) {
    StartRun();
    Choose("Base2");
    // The middle prize is the one just chosen, so it is already marked as used. The new list is
    // built before the old one is replaced, so reading Offer[0] here is fine.
    Offer = {MakePrize("Base1"), Offer[0], MakePrize("Base3")};
    Listen();

    GetLottery().ChooseCard(Offer[1], GetPlayer(), Offer);
    GetLottery().TakeCardPrizes(Offer, GetPlayer(), Offer);

    // The choice applies nothing. The take applies Base1, stops at the used prize, and so neither
    // reaches Base3 nor announces that it is complete.
    EXPECT_THAT(TakeNotes(), ElementsAre("applied Base1"));
    EXPECT_THAT(GetWarnings(),
                ElementsAre("Repeat Apply Card: Base2_0", "Repeat Apply Card: Base2_0"));
}

TEST_F(CardLotteryTest, RefreshesAreSpentInOrderAndTheBonusLastsForOneDraw) {
    StartRun();
    CardLotteryMachine& lottery = GetLottery();
    const auto refresh = [&](bool useExtra) {
        lottery.Refresh(GetPlayer(), Offer, true, useExtra);
        return std::vector{lottery.GetFreeRefreshCount(), lottery.GetPrivilegeRefreshCount(),
                           lottery.GetAdsRefreshCount(), static_cast<int>(Offer.size())};
    };
    DrawLevel();
    lottery.AddNormalRefreshCount(1);
    lottery.AddNextDrawRefreshCount(2);

    DrawLevel();
    // This draw has 3 free refreshes, its usual one and the bonus of 2, and the first refresh
    // leaves 2. The next draw starts again from 1. Without useExtra the free count goes first and
    // the privilege count after it; with useExtra only the ads count is touched, and once that is
    // 0 the offer comes back empty although others remain.
    EXPECT_THAT(refresh(false), ElementsAre(2, 1, 1, 3));
    DrawLevel();
    EXPECT_THAT(refresh(true), ElementsAre(1, 1, 0, 3));
    EXPECT_THAT(refresh(true), ElementsAre(1, 1, 0, 0));
    EXPECT_THAT(refresh(false), ElementsAre(0, 1, 0, 3));
    EXPECT_THAT(refresh(false), ElementsAre(0, 0, 0, 3));
}

TEST_F(CardLotteryTest, AnImmediateDrawJumpsTheQueueAndItsRefreshDropsItsFilters) {
    StartRun();
    GetLevels().Upgrade(2);
    EXPECT_THAT(DrawLevel({.drawSkillCardFilters = {std::make_shared<WeaponSkillCardFilter>()},
                           .nextLevelDrawImmediately = true}),
                ElementsAre("Plus0"));

    // The refresh repeats the draw without the weapon filter, so the offer grows from one card to
    // three. It takes nothing from the queue: the two levels gained earlier are still there, and a
    // third draw finds none and spends no sample.
    GetLottery().Refresh(GetPlayer(), Offer, true, false);
    EXPECT_THAT(Offer, SizeIs(3));
    EXPECT_THAT(DrawQueued(), SizeIs(3));
    EXPECT_THAT(DrawQueued(), SizeIs(3));
    EXPECT_EQ(CountDraws([&] { DrawQueued(); }), 0);
    EXPECT_THAT(Offer, IsEmpty());
}

TEST_F(CardLotteryTest, AnImmediateDrawThatAHandlerQueuesIsNotLost) {
    StartRun();
    // The handler runs while the finished draw is still queued, and its immediate draw goes in
    // front of that one. Removing whatever is at the front afterwards would therefore drop the
    // wrong entry.
    Subscription once = GetLottery().OnAfterDrawCard.Subscribe([&](auto&, auto&) {
        GetLottery().AddDraw(1,
                             {.drawSkillCardFilters = {std::make_shared<WeaponSkillCardFilter>()},
                              .nextLevelDrawImmediately = true});
    });
    EXPECT_THAT(DrawLevel(), SizeIs(3));
    // Left subscribed, the handler would queue another draw during the next one, and the remaining
    // count would not reach 0.
    once.Reset();

    EXPECT_THAT(DrawQueued(), ElementsAre("Plus0"));
    EXPECT_EQ(GetLottery().GetRemainDraws(), 0);
}

TEST_F(CardLotteryTest, AHandlerMayMakeTheLastDrawAgain) {
    StartRun();
    PrizeList nested;
    bool isNested = false;
    GetLottery().OnAfterDrawCard += [&](CardLotteryMachine& lottery, auto&) {
        // The flag lets only the outermost draw nest, as the inner one raises the same event. Both
        // work on the same queued entry, which must be removed once and not push the count below
        // 0.
        if (!std::exchange(isNested, true)) {
            lottery.Draw(nested, true);
        }
    };

    EXPECT_THAT(DrawLevel(), SizeIs(3));
    EXPECT_THAT(nested, SizeIs(3));
    EXPECT_EQ(GetLottery().GetRemainDraws(), 0);
}

TEST_F(CardLotteryTest, NoCostDrawsFilterAndLeaveTheQueueAlone) {
    // Omen outweighs Gem 100 to 1, so a stone draw that yields Gem shows a filter at work and not
    // luck.
    AddEvent("Omen", "Stone", "{}", 1000);
    AddEvent("Gem");
    PatchCards(R"({"Gem": {"BaseSkillCard": "SkillCard_Event_19", "QualityType": "Golden"},
                   "Base3": {"QualityType": "Golden"}})");
    StartRun();
    CardLotteryMachine& lottery = GetLottery();
    GetLevels().Upgrade(1);

    lottery.DrawSkillCardForDiscard(Offer, 9);
    EXPECT_THAT(GetOfferNames(), UnorderedElementsAre("Base1", "Base2", "Base3", "Base4"));
    // Gem is golden as well, but this draw looks at skill cards only.
    lottery.DrawSpecifyQualitySkillCardWithNoConsumption(Offer, 9, SkillCardQualityType::Golden);
    EXPECT_THAT(GetOfferNames(), ElementsAre("Base3"));
    // Two rolls and the card: a prize that is alone needs no place.
    EXPECT_EQ(CountDraws([&] { lottery.DrawStoneCardWithNoConsumption(Offer, 3); }), 3);
    EXPECT_THAT(GetOfferNames(), ElementsAre("Gem"));
    EXPECT_EQ(lottery.GetRemainDraws(), 1);

    lottery.Discard(*MakePrize("Plus0")->card, {}, GetPlayer());
    lottery.DrawAndUseWeapenBaseCard(GetPlayer());
    // The group of the weapon card is discarded.
    EXPECT_THAT(GetErrors(),
                ElementsAre(AllOf(StartsWith("初始武器卡抽卡结果数量: 0. "),
                                  HasSubstr("PetDefines.json: WeaponPet"), HasSubstr("`Base0`"))));
}

TEST_F(CardLotteryTest, AWeaponCardThatTheContentCheckSaidIsNotSaidAgainByTheDraw) {
    // A host may play on after the check has said what the content lacks.
    Patch("PetDefines.json", R"({"WeaponPet": {"WeaponSkillCards": [
        {"QualityLevel": 1, "SkillCard": "Nobody"}]}})");
    IsContentChecked = true;
    StartRun();
    GetLottery().DrawAndUseWeapenBaseCard(GetPlayer());
    EXPECT_THAT(GetErrors(),
                ElementsAre("PetDefines.json: WeaponPet.WeaponSkillCards[0].SkillCard: "
                            "SkillCardDefines.json has no skill card 'Nobody'."));
}

TEST_F(CardLotteryTest, AHugeCountEndsWhenNoPoolIsLeft) {
    StartRun();
    GetLevels().Upgrade(1);
    // A pool and a card for each of the offer, and nothing once the pools are drawn out.
    const int draws = CountDraws(
        [&] { GetLottery().DrawSkillCardForDiscard(Offer, std::numeric_limits<int>::max()); });
    // Plus0 is absent although pool A holds copies of it, because a draw for discarding does not
    // offer the weapon card.
    EXPECT_THAT(GetOfferNames(), UnorderedElementsAre("Base1", "Base2", "Base3", "Base4"));
    EXPECT_EQ(draws, 8);
}

TEST_F(CardLotteryTest, TheQueueHoldsNoMoreThanItsBoundOfDraws) {
    constexpr int Bound = CardLotteryMachine::MaxQueuedDraws;
    StartRun();
    CardLotteryMachine& lottery = GetLottery();
    lottery.AddDraw(-5, {});
    EXPECT_EQ(lottery.GetRemainDraws(), 0);
    lottery.AddDraw(Bound - 1, {});
    // Only one place is left, so one draw of the huge count is queued. Adding the count to the
    // queue's length before comparing would overflow an int.
    lottery.AddDraw(std::numeric_limits<int>::max(),
                    {.drawSkillCardFilters = {std::make_shared<WeaponSkillCardFilter>()},
                     .nextLevelDrawImmediately = true});
    EXPECT_EQ(lottery.GetRemainDraws(), Bound);
    // The one that found room is at the front.
    EXPECT_THAT(DrawQueued(), ElementsAre("Plus0"));
    lottery.AddDraw(2, {});
    EXPECT_EQ(lottery.GetRemainDraws(), Bound);
}

TEST_F(CardLotteryTest, DoubleCardsRollOnlyWhileTheRuleIsOnAndTripleIsNot) {
    PatchCards(R"({"Plus0": {"IsDouble": true}})");
    StartRun();
    AdditionalPrizeLotteryMachine& rule = GetLottery().additionalPrizeLotteryMachine;
    const auto countAndDraws = [&](std::string_view card, bool triple) {
        int count = 0;
        const int draws = CountDraws([&] {
            count = rule.GetAdditionalCount(*MakePrize(card)->card, GetConfig(),
                                            {.enableTripleCard = triple});
        });
        return std::pair(count, draws);
    };

    // The first number is the extra copies, the second the samples spent. A switched-off rule does
    // not roll, a rule with no weight rolls and loses, and a weight of 100 always wins. Triple
    // gives two extras without a roll, and a card that is not double gets nothing either way.
    EXPECT_THAT(countAndDraws("Plus0", false), Pair(0, 0));
    rule.EnableDrawDoubleCard = true;
    EXPECT_THAT(countAndDraws("Plus0", false), Pair(0, 1));
    GetConfig().AddEffect({.Type = EffectType::DrawDoubleWeight, .Value = 100});
    EXPECT_THAT(countAndDraws("Plus0", false), Pair(1, 1));
    EXPECT_THAT(countAndDraws("Plus0", true), Pair(2, 0));
    EXPECT_THAT(countAndDraws("Base1", false), Pair(0, 0));
    EXPECT_THAT(countAndDraws("Base1", true), Pair(0, 0));
}

TEST_F(CardLotteryTest, AGuaranteeWaitsOutEventlessLevelsAndIsUsedUpByItsCard) {
    AddEvent("Common", "Stone", "{}", 100000);
    AddEvent("Rare", "Stone", "{}", 1);
    AddGuarantee(2, "Ra*");
    StartRun();
    GetServer().Guarantees = {"Unlisted", "Promise"};
    // This level is drawn without events, so it pushes the guarantee from level 2 to level 3.
    GetLevels().FastUpgrade(1, {}, 0);
    GetLevels().Upgrade(3);

    for (int level = 1; level <= 4; ++level) {
        EXPECT_THAT(DrawQueued(), Contains(AnyOf("Rare", "Common")).Times(level == 3 ? 1 : 0));
        EXPECT_THAT(GetOfferNames(), Not(Contains("Common")));
        // Being offered is enough to use the guarantee up, as nobody chooses the card here. Rare
        // weighs 1 against 100000, so its appearance comes from the pattern.
        EXPECT_EQ(GetServer().Guarantees.contains("Promise"), level < 3);
    }
}

TEST_F(CardLotteryTest, AGuaranteeNeedsItsHolderAndOutlastsAnOfferWithoutItsCard) {
    AddEvent("Common");
    // With no weight Rare cannot be drawn. The guarantee still makes an event certain, so Common
    // takes the place and the promise stays open.
    AddEvent("Rare", "Stone", "{}", 0);
    AddGuarantee(1, "Rare");
    StartRun();
    EXPECT_THAT(DrawLevel(), Not(Contains("Common")));

    StartRun();
    GetServer().Guarantees = {"Promise"};
    EXPECT_THAT(DrawLevel(), Contains("Common"));
    EXPECT_THAT(GetServer().Guarantees, SizeIs(1));
    // The refresh does not repeat the certainty of an event, even though the guarantee is still
    // held.
    GetLottery().Refresh(GetPlayer(), Offer, true, false);
    EXPECT_THAT(GetOfferNames(), Not(Contains("Common")));
}

TEST_F(CardLotteryTest, AGuaranteesLevelPastTheRangeIsNoLevelOfTheRun) {
    constexpr int Most = std::numeric_limits<int>::max();
    AddGuarantee(Most, "*");
    StartRun();
    GetServer().Guarantees = {"Promise"};
    Models::ILevelGuaranteeEventConfig config;
    config.GuaranteeEventCardNames = {"Promise"};
    EventCardGuarantee guarantee;
    guarantee.Update(&config, Most);
    EXPECT_TRUE(guarantee.IsActive());

    guarantee.Clean();
    // The largest int plus 1 would wrap around to the smallest, so the update with that level must
    // not find a match.
    guarantee.AddSpecificLevelOffset(1);
    guarantee.Update(&config, std::numeric_limits<int>::min());
    EXPECT_FALSE(guarantee.IsActive());
}

TEST_F(CardLotteryTest, ADrawThatFailsStaysQueuedAndEndsItsGuarantee) {
    AddEvent("Rare");
    AddGuarantee(1, "Rare");
    StartRun();
    GetServer().Guarantees = {"Promise"};
    Subscription failing = GetLottery().OnAfterDrawCard.Subscribe(
        [](auto&, auto&) { throw InvalidOperationException("The screen is gone."); });
    EXPECT_THROW(DrawLevel(), InvalidOperationException);
    failing.Reset();

    // With the server's list empty, only a guarantee left active by the failed draw could still
    // bring Rare. The draw itself is still queued, so no new level is needed.
    GetServer().Guarantees.clear();
    EXPECT_THAT(DrawQueued(), AllOf(SizeIs(3), Not(Contains("Rare"))));
}

TEST_F(CardLotteryTest, TheLastModifierOfALevelReplacesItsExtraProbability) {
    AddEvent("Omen");
    // An omitted probability counts as none. At level 1 Late is applied after Early because of its
    // priority, although it was added first. At level 2 neither has a priority, so the order of
    // adding decides and Second wins.
    AddDefines<AppCore::DrawParamModifierDefine>(R"({
        "Late": {"Priority": 2, "Level": 1, "Probability": 1},
        "Early": {"Priority": 1, "Level": 1},
        "First": {"Level": 2, "Probability": 1},
        "Second": {"Level": 2}})");
    const Names names{"Late", "Early", "First", "Second"};
    for (const std::string& name : names) {
        AddDefines<AppCore::DrawParamModifierDefine>(
            Format(R"({{"{0}": {{"EntityType": "ExtraEventLotteryProbabilityModifier"}}}})", name));
    }
    StartRun();
    GetLottery().drawParamModifierManager.AddModifiers(
        Names{"Late", "Unknown", "Early", "First", "Second"});
    const DrawCardParam certain{.includeEvent = true, .drawExtraEventLotteryProbability = 1.0f};

    EXPECT_THAT(DrawLevel(), Contains("Omen"));
    // Second replaces the draw's own certainty with none instead of adding to it. The third level
    // has no modifier, so the same parameter brings the event.
    EXPECT_THAT(DrawLevel(certain), Not(Contains("Omen")));
    EXPECT_THAT(DrawLevel(certain), Contains("Omen"));
}

TEST_F(CardLotteryTest, AHandlerMayReplaceTheOfferThatIsBeingApplied) {
    StartRun();
    // The handler runs for the application and again for the extra, and each time drops the offer
    // and the pools that own the card. The card must outlive both, so the machine cannot rely on
    // the caller's list.
    GetLottery().OnAfterApplyCard += [&](auto&, ICard& card, auto&, auto&, bool) {
        DrawLevel();
        GetTree().Reset();
        EXPECT_EQ(card.GetSkillCardDefine().Name, "Base3");
    };

    Choose("Base3", 1);

    // The mark for a used prize belongs to the chosen prize, not to whatever now stands at its
    // position.
    EXPECT_THAT(Offer, Each(Pointee(Field(&Prize::used, false))));
}

TEST_F(CardLotteryTest, ADiscardHandlerMayLetGoOfTheDiscardedCard) {
    StartRun();
    // Once chosen, the card has no copy left in its pool: the offer is its last owner.
    Choose("Base3");
    // Discard receives a bare reference to the card, so something must keep the card alive past
    // this handler for the work that follows.
    GetLottery().OnDiscardSkillCard += [&](auto&, auto&, auto&, auto&) {
        Offer.clear();
        GetTree().Reset();
    };

    GetLottery().Discard(*Offer[0]->card, Offer, GetPlayer());

    EXPECT_THAT(DrawEverything(), IsSupersetOf({"Base1", "Base2", "Base4"}));
    EXPECT_THAT(DrawEverything(), Not(Contains("Base3")));
}

TEST_F(CardLotteryTest, AnOfferOutlivesItsRunAndThenReturnsItsCards) {
    AddEvent("Pact", "BloodExchangeLevel", R"({"Introduction": "{0}% for {1}", "FloatParams":
        [{"Name": "BloodPercent", "Value": 0.25}, {"Name": "Levels", "Value": 2}]})");
    PatchLevels(R"({"EventLotteryProbability": 1})");
    StartRun();
    const Names names = DrawLevel();
    const auto pact = MakePrize("Pact");

    EndRun();
    // The event is certain and Pact is the only one, so the offer contains it, and the prize made
    // by hand shares that card. That leaves three cards in use, not four.
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 3);
    StartRun();

    EXPECT_EQ(GetOfferNames(), names);
    EXPECT_EQ(pact->card->GetIntroduction(), "25% for 2");
    for (const auto& prize : Offer) {
        // The cards still belong to the ended run, so the lottery of the new one cannot apply
        // them.
        EXPECT_THROW(GetLottery().ChooseCard(prize, GetPlayer(), Offer), NullReferenceException);
    }
}

} // namespace

} // namespace Wallkeep::DuruderuzOdov
