/*
 * Drives event cards through short fights and compares the state before and after a card is
 * chosen. A level is built as JSON text, defined under the card "It", and a new run is started on
 * it. A snapshot taken on both sides of the choice is cut down to the facts that differ, so a side
 * effect fails a test as surely as a missing effect does. Other tests look at the offers
 * themselves, with the event probability set to 1 so that a card's absence means a refusal and not
 * bad luck. Definitions have to be in place before the run starts.
 */
#include <limits>
#include <map>

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/characters.h"
#include "fight_core/skills/skill.h"
#include "tests/roguelike/skill_card_lottery/card_test.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using namespace testing;

/// A card level with the float parameters given, and with one of everything else that a kind may
/// read.
std::string MakeLevel(std::initializer_list<std::pair<const char*, float>> floats) {
    // The entries are joined by hand: the comma goes in front of each entry but the first, and an
    // empty list gives `"FloatParams": []`, which is still valid JSON.
    std::string params;
    for (const auto& [name, value] : floats) {
        params +=
            Format(R"({0}{{"Name": "{1}", "Value": {2}}})", params.empty() ? "" : ",", name, value);
    }
    // This text does not pass through Format, so its braces stand single and `{0}` reaches the
    // card as a placeholder. The tests of introductions below see it filled, as in "<0>" and
    // "<Frost>".
    return R"({"Buffs": ["Mark"], "Introduction": "<{0}>",
        "CharacterEffects": [{"Type": "Blood", "Value": 5}],
        "GameEffects": [{"Type": "ProfitExtraMultiplier", "Value": 7}],
        "StringParams": [{"Name": "QualityType", "Value": "golden"},
                         {"Name": "CardName", "Value": "Heir_0"}],
        "FloatParams": [)" +
           params + "]}";
}

// Holds the common set-up and the snapshot. Facts maps the name of a fact to its value as text, so
// one comparison covers numbers, lists of heroes and pools alike.
class EventCardTest : public CardTest {
protected:
    using Facts = std::map<std::string, std::string>;

    // "Mark" is the buff named by the levels that MakeLevel builds, and "Heir_0" is the level they
    // name as CardName. Both must exist before a card refers to them.
    EventCardTest() {
        AddDefines<AppCore::BuffDefine, Buff>(R"({"Mark": {}})");
        AddCard("Heir", R"({"Type": "Event", "EntityType": "StoneEventCard"})");
    }

    /// Starts a run whose one event card is "It". Support hero 1 leads with two levels.
    void StartWith(std::string_view kind, const std::string& level) {
        // May be called again within a test: it defines "It" anew and starts another run. The
        // blood of 400 gives the blood cards round results: losing a quarter leaves 300, while
        // restoring 0.25 gives 650, a rise of 250, so that share is taken of 1000.
        AddEvent("It", kind, level);
        StartRun();
        Choose("Base1");
        Choose("Plus1");
        GetWall().GetCharacters().SetCurrentBlood(400);
    }

    /// What choosing "It" changes.
    Facts Apply(int additionalCount = 0) {
        // The first snapshot must be taken before the choice. What is returned holds the new
        // values and not the differences: blood falling from 400 to 300 is reported as "300".
        const Facts before = Observe();
        Choose("It", additionalCount);
        Facts after = Observe();
        // `at` throws for a key that it lacks. Observe sets the same keys on each call, with empty
        // text where nothing was found, so the look-up succeeds.
        std::erase_if(after,
                      [&](const auto& fact) { return before.at(fact.first) == fact.second; });
        return after;
    }

    /// The levels that the experience for one natural level-up brings.
    int EarnLevelUp() {
        // The score is set a little above the progress needed, so that float rounding cannot leave
        // it just short. The steps after the kill give the fight time to level up before the level
        // is read again.
        const int before = GetLevels().GetLevel();
        Actor& slime = Spawn("Slime");
        slime.SetScore(GetLevels().GetMaxProgress() + 0.01f);
        GetPlayer().OnKillMonster(slime);
        slime.Destroy();
        Step(5);
        return GetLevels().GetLevel() - before;
    }

private:
    // The keys written here are the full list of what Apply can report. A new fact must be given a
    // starting value in this list, or the erasing in Apply could meet a key that one snapshot
    // lacks.
    Facts Observe() {
        Facts facts{
            {"draws", Format("{0}", GetLottery().GetRemainDraws())},
            {"blood", Format("{0}", GetWall().GetCharacters().GetCurrentBlood())},
            {"profit", Format("{0}", GetConfig().GetProfitExtraMultiplier())},
            {"refreshes", Format("{0}", GetLottery().GetFreeRefreshCount())},
            {"seconds", Format("{0}", GetLottery().ChooseCardTimeSecondsLimit)},
            {"derivatives", Describe(GetLottery().derivativeCardLotteryMachine.cardPool)},
            {"buffed", ""},
            {"strengthened", ""},
            {"skills", ""},
            {"offered", ""},
        };
        const auto noteBuff = [&](const Actor* actor, std::string_view name) {
            // Names are appended one after another, so "01234" means that the five heroes carry
            // the buff. An absent actor adds nothing, which lets a run without a plot actor be
            // observed.
            facts["buffed"] += actor && actor->ExistsBuffDefine("Mark") ? name : "";
        };
        noteBuff(&GetWall(), "wall");
        noteBuff(GetFight().GetPlotActor(), "plot");
        // A hero is named by its place in the list: "0" is the first, and "1" is support hero 1,
        // which StartWith raises.
        for (int index = 0; const PetHero* hero : GetHeroes().GetPetHeroes()) {
            const std::string name = Format("{0}", index++);
            noteBuff(&hero->GetActor(), name);
            Characters& characters = hero->GetActor().GetCharacters();
            characters.Evaluate();
            // The blood of 100 is the mark to pass: the Blood effect of 5 in MakeLevel's text is
            // enough to make a hero count as strengthened.
            facts["strengthened"] += characters.GetBlood() > 100 ? name : "";
            for (const auto& item : hero->GetSkillCardItemManager().GetItems()) {
                facts["skills"] +=
                    Format("[{0} {1}]", item->GetSkill()->GetDefine().Name, item->GetLevel());
            }
        }
        // The draw comes last, after the other facts have been read, so nothing that drawing does
        // can show up in them within the same snapshot.
        for (const std::string& card : DrawEverything()) {
            facts["offered"] += Format("[{0}]", card);
        }
        return facts;
    }
};

// The whole map is compared, so a case must list each fact that its card changes, and a fact left
// out is a claim that it stays the same.
TEST_F(EventCardTest, EachKindChangesWhatItShouldAndNothingElse) {
    struct Case {
        const char* Kind;
        std::string Level;
        Facts Changes;
    };
    // A count halfway between two whole numbers goes to the even one: these 2.5 levels become 2
    // draws, and the Count of 3.5 below becomes 4 copies of "Heir".
    const std::string plain = MakeLevel({{"Levels", 2.5f}});
    // "Bom" goes by the position of its parameters and not by their names: of 9 and 3 it grants
    // the second, 3 draws, although the first is called "Levels". "ExchangeSkill" swaps the level
    // 2 skill of hero 1 with the level 1 skill of hero 0, giving "[Skill1 2][Skill0 1]". The
    // maximum level of 2 takes Plus1 out of the offer, as hero 1 already stands at 2.
    const Case cases[] = {
        {"AdBuffToCityWall", plain, {{"buffed", "wall"}, {"draws", "2"}}},
        {"AdBuffToHeroes", plain, {{"buffed", "01234"}}},
        {"AddBuffsToMainCHero", plain, {{"buffed", "0"}}},
        {"AddCharacterEffectsToHeroes", plain, {{"strengthened", "01234"}}},
        {"AddDerivativeCard",
         MakeLevel({{"Weight", 5}, {"Count", 3.5f}}),
         {{"derivatives", "Heir*4"}}},
        {"AlwaysDrawSpecifySkill", plain, {{"strengthened", "1"}, {"offered", "[Plus1]"}}},
        {"BetBloodForLevel",
         MakeLevel({{"Probability", 1}, {"Levels", 3}, {"BloodPercent", 1}}),
         {{"draws", "3"}}},
        {"BetBloodForLevel",
         MakeLevel({{"Levels", 3}, {"BloodPercent", 0.25f}}),
         {{"blood", "300"}}},
        {"BloodExchangeLevel",
         MakeLevel({{"Levels", 1}, {"BloodPercent", 1}}),
         {{"blood", "0"}, {"draws", "1"}}},
        {"Bom", MakeLevel({{"Levels", 9}, {"Anything", 3}}), {{"draws", "3"}}},
        {"Bom", MakeLevel({}), {}},
        {"DoubleAwardsAfterWin",
         MakeLevel({{"ProfitExtraMultiplier", 2}}),
         {{"buffed", "01234"}, {"profit", "2"}}},
        {"ExchangeSkill",
         MakeLevel({{"ExclusiveMinLevel", 1}}),
         {{"skills", "[Skill1 2][Skill0 1]"}, {"strengthened", "01"}}},
        {"ExchangeSkill", MakeLevel({{"ExclusiveMinLevel", 2}}), {}},
        {"FastThink",
         MakeLevel({{"ChooseCardTimeLimit", 8}}),
         {{"buffed", "01234"}, {"seconds", "8"}}},
        {"FastUpgradeAndAddBuffsToCityWall", plain, {{"buffed", "wall"}, {"draws", "2"}}},
        {"FastUpgradeAndAddBuffsToMonsters", plain, {{"draws", "2"}}},
        {"FastUpgradeAndAddBuffsToPlot", plain, {{"buffed", "plot"}, {"draws", "2"}}},
        {"FastUpgradeAndAddGameEffects", plain, {{"profit", "7"}, {"draws", "2"}}},
        {"IncreaseNextDrawRefreshCount", MakeLevel({{"Count", 2}}), {{"refreshes", "2"}}},
        {"LimitDrawSkillMaxLevel",
         MakeLevel({{"MaxLevel", 2}}),
         {{"buffed", "01234"},
          {"strengthened", "01234"},
          {"offered", "[Base2][Base3][Base4][Plus0]"}}},
        {"ResetAllSkill",
         plain,
         {{"skills", "[Skill0 1]"},
          {"draws", "2"},
          {"offered", "[Base1][Base2][Base3][Base4][Plus0]"}}},
        {"RestoreBlood",
         MakeLevel({{"RestoreBloodPercent", 0.25f}, {"Levels", 1}}),
         {{"blood", "650"}, {"draws", "1"}}},
        {"Stone", plain, {}},
        {"StopAttackToEarnLevel", plain, {{"buffed", "01234"}}},
        {"Treasure", plain, {{"draws", "2"}}},
        {"TripleIntensifyCard", plain, {{"draws", "1"}}},
        {"UpgradeInAdvance", plain, {{"draws", "2"}}},
        {"WantAll", plain, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Kind);
        StartWith(test.Kind, test.Level);

        EXPECT_EQ(Apply(), test.Changes);
        // "It" has a single copy, so choosing it must leave the event pool empty, even where the
        // card changed nothing.
        EXPECT_EQ(Describe(GetLottery().eventCardLotteryMachine.cardPool), "");
        // Matters most for the blood exchange at a BloodPercent of 1, which takes the blood down
        // to 0 and still must not kill the wall.
        EXPECT_NE(GetWall().GetState(), AppCore::ActorState::Died);
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(EventCardTest, AnOwnFilterDecidesWhetherTheCardIsOffered) {
    struct Case {
        const char* Kind;
        const char* Parameter;
        float Refused;
        float Offered;
    };
    // The refused and the offered value sit on either side of the limit. The wall stands at 400 of
    // 1000, so a limit of 0.4 refuses and 0.5 offers: the share has to be below it. Hero 1 has
    // level 2, which is above 1 but not above 2. The values of 3e9 lie past an int and must still
    // count as large ones, not wrap to negative.
    const Case cases[] = {
        {"AdBuffToCityWall", "ExclusiveMinBloodPercent", 0.4f, 0.5f},
        {"RestoreBlood", "ExclusiveMinBloodPercent", 0.4f, 0.5f},
        {"ExchangeSkill", "ExclusiveMinLevel", 2, 1},
        {"LimitDrawSkillMaxLevel", "MaxLevel", 1, 2},
        {"StopAttackToEarnLevel", "GameDurationSeconds", -1, 0},
        {"LimitDrawSkillMaxLevel", "MaxLevel", 1, 3e9f},
        {"StopAttackToEarnLevel", "GameDurationSeconds", -1, 3e9f},
    };
    PatchLevels(R"({"EventLotteryProbability": 1})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Kind);
        StartWith(test.Kind, MakeLevel({{test.Parameter, test.Refused}}));
        // The size shows that a refused event card does not cost the player a place: the offer is
        // filled with three other cards.
        EXPECT_THAT(DrawLevel(), AllOf(SizeIs(3), Not(Contains("It"))));
        StartWith(test.Kind, MakeLevel({{test.Parameter, test.Offered}}));
        EXPECT_THAT(DrawLevel(), Contains("It"));
    }
}

// "Many" weighs 1 and has 100000 copies, and "Boosted" weighs 0 until the effect adds 1000. If
// copies counted, "Many" would hold about 99 parts in 100 of the second draw; as they do not,
// "Boosted" holds 1000 parts of 1001.
TEST_F(EventCardTest, EventWeightsHeedEffectsButNotCopies) {
    AddEvent("Many", "Stone", "{}", 1);
    AddEvent("Boosted", "Stone", "{}", 0);
    PatchCards(R"({"Many": {"MaxQuantity": 100000}})");
    PatchLevels(R"({"EventLotteryProbability": 1})");
    StartRun();

    EXPECT_THAT(DrawLevel(), Contains("Many"));
    GetConfig().AddEffect({.Name = "Boosted", .Type = EffectType::SkillCardWeight, .Value = 1000});
    EXPECT_THAT(DrawLevel(), Contains("Boosted"));
}

// Both weights fit an int, but their sum of 4'000'000'000 does not. A wrapped sum would be
// negative and leave nothing to draw from.
TEST_F(EventCardTest, HugeEventWeightsDoNotOverflowThePool) {
    AddEvent("Huge", "Stone", "{}", 2'000'000'000);
    AddEvent("Vast", "Stone", "{}", 2'000'000'000);
    PatchLevels(R"({"EventLotteryProbability": 1})");
    StartRun();

    for (int draw = 0; draw < 3; ++draw) {
        EXPECT_THAT(DrawLevel(), Contains(AnyOf("Huge", "Vast")));
    }
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(EventCardTest, TheLargestEventWeightIsOffered) {
    // As a float it is 2^31, one past the range.
    AddEvent("Most", "Stone", "{}", std::numeric_limits<int>::max());
    PatchLevels(R"({"EventLotteryProbability": 1})");
    StartRun();
    EXPECT_THAT(DrawLevel(), Contains("Most"));
}

TEST_F(EventCardTest, NumbersPastTheRangeTakeTheLargestValue) {
    struct Case {
        const char* Kind;
        std::string Level;
        Facts Changes;
    };
    // The sample's driver queues no more than a thousand draws.
    const Case cases[] = {
        {"UpgradeInAdvance", MakeLevel({{"Levels", 3e9f}}), {{"draws", "1000"}}},
        {"Bom", MakeLevel({{"Multiple", 0}, {"Levels", 3e9f}}), {{"draws", "1000"}}},
        {"BloodExchangeLevel",
         MakeLevel({{"Levels", 3e9f}, {"BloodPercent", 0}}),
         {{"draws", "1000"}}},
        {"IncreaseNextDrawRefreshCount",
         MakeLevel({{"Count", 3e9f}}),
         {{"refreshes", "2147483647"}}},
        {"AddDerivativeCard",
         MakeLevel({{"Weight", 3e9f}, {"Count", 3e9f}}),
         {{"derivatives", "Heir*2147483647"}}},
    };
    // Makes the derivative pool certain to be used by the draw after the loop. That draw looks at
    // the run of the last case, so the case that adds "Heir" has to stay last.
    PatchLevels(R"({"DerivativeLotteryProbability": 1})");
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Kind);
        StartWith(test.Kind, test.Level);

        const int levelBefore = GetLevels().GetLevel();
        EXPECT_EQ(Apply(), test.Changes);
        // The level and the queue part ways here: the level reaches the largest int while the
        // queue holds 1000 draws. Cards that grant no draws must leave the level alone.
        EXPECT_EQ(GetLevels().GetLevel(),
                  test.Changes.contains("draws") ? std::numeric_limits<int>::max() : levelBefore);
    }
    EXPECT_THAT(DrawLevel(), Contains("Heir"));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(EventCardTest, AnExtraApplicationRepeatsTheEffectButTakesNoCopy) {
    AddEvent("It");
    // StartWith is not used because this card needs three copies. The patch has to follow
    // AddEvent, whose definition it changes.
    PatchCards(
        R"({"It": {"MaxQuantity": 3, "EntityType": "IncreaseNextDrawRefreshCountEventCard"}})");
    AddDefines<SkillCardLevelDefine>(R"({"It_0": )" + MakeLevel({{"Count", 2}}) + "}");
    StartRun();

    // The one extra application makes two in all, and 2 refreshes twice give 4. Of the three
    // copies just one is spent, which leaves "It*2".
    EXPECT_EQ(Apply(1), (Facts{{"refreshes", "4"}}));
    EXPECT_EQ(Describe(GetLottery().eventCardLotteryMachine.cardPool), "It*2");
}

TEST_F(EventCardTest, QualityCardsTiltTheNextOfferOnly) {
    PatchCards(R"({"Base3": {"QualityType": "Golden"}})");
    for (const char* kind : {"Bom", "Treasure"}) {
        // A Multiple of -1 takes away the whole weight of the chosen quality. Base3 is the one
        // golden card, so it drops out of the next offer and is back in the one after.
        StartWith(kind, MakeLevel({{"Multiple", -1}}));
        Choose("It");
        EXPECT_THAT(DrawEverything(), ElementsAre("Base2", "Base4", "Plus0", "Plus1")) << kind;
        EXPECT_THAT(DrawEverything(), Contains("Base3")) << kind;
    }

    // These three texts are treated alike, as the quality of the cards that are not golden: with
    // that weight gone, Base3 is left alone in the offer. The parameters carry no names here, and
    // the card still finds them.
    for (const char* blue : {"no quality", "2", "7"}) {
        StartWith("Bom", Format(R"({{"StringParams": [{{"Value": "{0}"}}],
                                     "FloatParams": [{{"Value": -1}}]}})",
                                blue));
        Choose("It");
        EXPECT_THAT(DrawEverything(), ElementsAre("Base3")) << blue;
    }
}

TEST_F(EventCardTest, TheTripleCardsDrawComesFirstAndAppliesThreeTimes) {
    PatchCards(R"({"Plus1": {"QualityType": "Golden", "IsDouble": true}})");
    StartWith("TripleIntensifyCard", MakeLevel({}));
    // Queues an ordinary draw before the card is chosen, so the test can tell that the card's own
    // draw overtakes one that was already waiting.
    GetLevels().Upgrade(1);
    Choose("It");

    // An assertion that stops the test, because the next line reads the first prize of the offer.
    // Hero 1 stands at level 2, and three applications bring it to 5.
    ASSERT_THAT(DrawQueued(), ElementsAre("Plus1"));
    GetLottery().ChooseCard(Offer[0], GetPlayer(), Offer);
    EXPECT_EQ(GetHeroes().GetMaxLevel(), 5);
}

TEST_F(EventCardTest, WantAllComesWithIntensifyCardsAndAppliesTheUnusedOnes) {
    PatchLevels(R"({"EventLotteryProbability": 1})");
    StartWith("WantAll", "{}");
    // Closes the pool of intensify cards. With none of them in the offer "It" has nothing to
    // apply, so it must stay out even though events are certain.
    const auto onlyBase =
        GetConfig().AddEffect({.Type = EffectType::APoolBaseWeight, .Value = -50});
    EXPECT_THAT(DrawLevel(), Not(Contains("It")));
    GetConfig().RemoveEffect(*onlyBase);
    GetConfig().AddEffect({.Name = "Base*", .Type = EffectType::SkillCardWeight, .Value = -100});
    EXPECT_THAT(DrawLevel(), UnorderedElementsAre("It", "Plus0", "Plus1"));

    // The offer is built by hand to hold a used prize and one with an extra application. Plus0 is
    // skipped with a warning and keeps its 3 copies. Plus1 is applied twice, taking hero 1 from
    // level 2 to 4, yet spends one copy: of 3, one went in StartWith and one goes here, which
    // leaves 1.
    Offer = {MakePrize("Plus0"), MakePrize("It"), MakePrize("Plus1")};
    Offer[0]->used = true;
    Offer[2]->AdditionalCount = 1;
    GetLottery().ChooseCard(Offer[1], GetPlayer(), Offer);

    EXPECT_EQ(GetPoolA(), "Plus0*3 Plus1");
    EXPECT_EQ(GetHeroes().GetMaxLevel(), 4);
    EXPECT_TRUE(Offer[2]->used);
    EXPECT_THAT(GetWarnings(), ElementsAre("Repeat Apply Card: Plus0_0"));
}

TEST_F(EventCardTest, TheBloodExchangeHeedsEffectsAndEarnsDrawsWithoutEvents) {
    AddEvent("Omen");
    PatchLevels(R"({"EventLotteryProbability": 1})");
    StartWith("BloodExchangeLevel", MakeLevel({{"BloodPercent", 0.25f}, {"Levels", 1}}));
    // The weakening of 0.5 is more than the card's share of 0.25, so the price ends at 0 and not
    // below: the introduction reads "<0>" and no blood is lost. The draws are 1 from the level and
    // 2 from the effect on "It"; the 9 belongs to "Omen" and must not be added.
    GetConfig().AddEffect({.Name = "It", .Type = EffectType::WeakenNegativeEffect, .Value = 0.5f});
    GetConfig().AddEffect({.Name = "It", .Type = EffectType::ExtraLevel, .Value = 2});
    GetConfig().AddEffect({.Name = "Omen", .Type = EffectType::ExtraLevel, .Value = 9});

    EXPECT_EQ(MakePrize("It")->card->GetIntroduction(), "<0>");
    EXPECT_EQ(Apply(), (Facts{{"draws", "3"}}));
    EXPECT_THAT(DrawQueued(), Not(Contains("Omen")));
}

TEST_F(EventCardTest, TheSpecifiedSkillNeedsALeadingSupportHero) {
    PatchLevels(R"({"EventLotteryProbability": 1})");
    AddDefines<SkillCardLevelDefine>(R"({"Base1_0": {"DisplayName": "Frost"}})");
    StartWith("AlwaysDrawSpecifySkill", MakeLevel({}));
    EXPECT_THAT(DrawLevel(), Contains("It"));
    EXPECT_EQ(MakePrize("It")->card->GetIntroduction(), "<Frost>");

    // Brings hero 2 to level 2 as well. With two heroes level no one leads, so the card is not
    // offered, names no skill and does nothing if applied anyway.
    Choose("Base2");
    Choose("Plus2");
    EXPECT_THAT(DrawLevel(), Not(Contains("It")));
    EXPECT_EQ(MakePrize("It")->card->GetIntroduction(), "<>");
    EXPECT_THAT(Apply(), IsEmpty());
}

TEST_F(EventCardTest, SomeCardsChangeTheLevelUpsToCome) {
    StartWith("UpgradeInAdvance", MakeLevel({{"Levels", 2}}));
    Choose("It");
    // The first level-up after the card brings nothing, and the next counts in full again.
    EXPECT_EQ(EarnLevelUp(), 0);
    EXPECT_EQ(EarnLevelUp(), 1);

    StartWith("StopAttackToEarnLevel", MakeLevel({{"ExtraLevels", 2}}));
    Choose("It");
    // One natural level and the 2 extra ones make 3. The bonus is used up by that level-up, so the
    // next brings 1.
    EXPECT_EQ(EarnLevelUp(), 3);
    EXPECT_EQ(EarnLevelUp(), 1);
}

TEST_F(EventCardTest, MonstersBornLaterCarryTheBuffs) {
    StartWith("FastUpgradeAndAddBuffsToMonsters", MakeLevel({}));
    Choose("It");
    Actor* monster = nullptr;
    // The subscription is kept in a variable so that it lasts through the loop, which ends at the
    // first actor added or after 100 frames.
    const Subscription added =
        GetFight().OnActorAdded.Subscribe([&](auto&, Actor& actor) { monster = &actor; });
    for (int frame = 0; frame < 100 && !monster; ++frame) {
        Step();
    }

    ASSERT_TRUE(monster);
    EXPECT_TRUE(monster->ExistsBuffDefine("Mark"));
}

TEST_F(EventCardTest, TheBloodBetRollsWhateverItsChance) {
    for (const float probability : {0.0f, 1.0f}) {
        StartWith("BetBloodForLevel", MakeLevel({{"Probability", probability}, {"Levels", 1}}));
        // One random number is taken even where the chance is 0 or 1 and the outcome is settled.
        // Skipping it would shift the later results of a seeded run.
        EXPECT_EQ(CountDraws([&] { Choose("It"); }), 1) << probability;
    }
}

TEST_F(EventCardTest, WithoutAPlotActorOnlyTheLevelsAreGranted) {
    StartWith("FastUpgradeAndAddBuffsToPlot", MakeLevel({{"Levels", 1}}));
    // Removed after the run has started and before the first snapshot, so the loss of the actor
    // itself is not reported as a change.
    GetFight().SetPlotActor(nullptr);

    EXPECT_EQ(Apply(), (Facts{{"draws", "1"}}));
}

} // namespace

} // namespace Wallkeep::DuruderuzOdov
