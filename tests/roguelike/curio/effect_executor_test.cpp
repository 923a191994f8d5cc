/*
 * Runs the curio executors one kind at a time and checks what each leaves on the heroes, the wall,
 * the lottery, the configuration or the level. The fixture gives the player one curio that refers
 * to a trigger "OnDiscard" and an executor "Tested". BeginWith defines that executor and starts a
 * fresh run, so the cases of a loop don't share a run. Execute then discards "Omen", and the other
 * cards of that offer become the targets. Several tests finish with the manager's UnInit to see
 * which changes are taken back and which stay.
 */
#include <algorithm>
#include <limits>
#include <vector>

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/characters.h"
#include "models/defines/skill_card_define.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/models/pet_hero.h"
#include "roguelike/settlement/fight_settlement_manager_interface.h"
#include "tests/roguelike/curio/curio_fixture.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using Models::CharacterType;

// Bare define members, without outer braces, as DefineExecutor expects them. With the value 2, a
// total shows how often the effect was applied: 4 means twice.
constexpr std::string_view Effects = R"("Buffs": ["Blessed"], "CharacterEffects": [
    {"Section": "Card", "Name": "Own", "Type": "DartCount", "Value": 2}])";

/// The executor "Tested" runs at each discard, for the cards that are spared.
class EffectExecutorTest : public CurioFixture {
protected:
    EffectExecutorTest() {
        AddDefines<AppCore::BuffDefine, Buff>(R"({"Blessed": {}})");
        DefineTrigger("OnDiscard", "DiscardCardNotChosenTrigger");
        // "Tested" has no define yet. That is fine as long as BeginWith adds one before it creates
        // the run, and a test may redefine "OnDiscard" in the same way.
        GiveCurio("Relic", R"([{"ConditionTrigger": "OnDiscard", "EffectExecutors": ["Tested"],
                                "NotifyEffect": true}])");
    }

    void BeginWith(std::string_view kind, std::string_view fields = "") {
        DefineExecutor("Tested", kind, fields);
        Begin();
        // Counting starts after Begin, so activations during the start are left out. The handler
        // has to be attached anew each time, because every run has its own curio.
        Activations = 0;
        GetCurio().OnNotifyActive += [this](Curio&, bool) { ++Activations; };
    }

    // `targets` begins with a slash: "/Base1/Gold1" makes the move "discard Omen/Base1/Gold1", in
    // which Omen is the discarded card.
    void Execute(const std::string& targets = "") { Move("discard Omen" + targets); }

    /// A level-up's offer.
    PrizeList Draw() {
        PrizeList offer;
        // Adds the draw that the next line uses up. Unlike Move, this goes through the real draw,
        // so the cards come from the lottery and not from the test.
        GetLottery().AddDraw(1, {});
        GetLottery().Draw(offer, false);
        return offer;
    }

    // Every call makes a new draw, so two calls look at two successive offers.
    int CountCrashCards() {
        return static_cast<int>(std::ranges::count_if(Draw(), &Prize::GetAutoAddBaseSkillCard));
    }

    GameConfigPropertyManager& GetConfig() { return GetLogic().GetGameConfigPropertyManager(); }

    int Activations = 0;
};

TEST_F(EffectExecutorTest, SkillEffectsGoToTheNamesAndElementsOfTheTargets) {
    // Skill1's group holds its own effect name "Flame" and also "Ember", which no skill define
    // here names. Only an executor that works on groups can reach "Ember".
    Patch("CharacterNamesGroup.json", R"({
        "@Skill1": {"Names": [{"Name": "Flame"}, {"Name": "Ember"}]},
        "@Skill2": {"Names": [{"Name": "Frost"}]}})");
    // The targets are two fire cards of levels 0 and 3, an ice card of level 0 and an event card.
    const struct {
        const char* Kind;
        float Flame, Ember, Frost, Fire, Ice, Electric;
    } cases[] = {
        {"AddSkillCharacterEfffectsExecutor", 4, 0, 2, 0, 0, 0},
        {"AddSkillGroupCharacterEfffectsExecutor", 4, 4, 2, 0, 0, 0},
        {"AddSkillGroupLevelCharacterEffectsExecutor", 6, 6, 0, 0, 0, 0},
        {"AddSkillSpellTypeDamageEffectsExecutor", 0, 0, 0, 2, 2, 0},
        {"AddOtherSkillSpellTypeDamageEffectsExecutor", 0, 0, 0, 0, 0, 2},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.Kind);
        BeginWith(expected.Kind, Effects);
        Execute("/Base1/Omen/Gold1/Base2");
        // Two heroes are read, since the effect has to reach more than the first.
        for (const int hero : {0, 4}) {
            const auto total = [&](CharacterType type, std::string_view name) {
                return GetCurio().GetTotalCharacterEffectsValue(GetHero(hero), type, "Card", name);
            };
            EXPECT_EQ(total(CharacterType::DartCount, "Flame"), expected.Flame);
            EXPECT_EQ(total(CharacterType::DartCount, "Ember"), expected.Ember);
            EXPECT_EQ(total(CharacterType::DartCount, "Frost"), expected.Frost);
            EXPECT_EQ(total(CharacterType::FireDamageFactor, "Own"), expected.Fire);
            EXPECT_EQ(total(CharacterType::IceDamageFactor, "Own"), expected.Ice);
            EXPECT_EQ(total(CharacterType::ElectricDamageFactor, "Own"), expected.Electric);
            // Nothing for the event card.
            EXPECT_EQ(total(CharacterType::DartCount, ""), 0);
            EXPECT_EQ(total(CharacterType::Undefined, "Own"), 0);
        }
        EXPECT_EQ(Activations, 1);
    }
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(EffectExecutorTest, StrengthensTheWallOrTheHeroes) {
    for (const bool forWall : {true, false}) {
        BeginWith(forWall ? "AddCityWallCharacterEffectsAndBuffsExecutor"
                          : "AddPetHeroCharacterEffectsAndBuffsExecutor",
                  Effects);
        Execute();
        Step();
        for (Actor* const actor : {&GetWall(), &GetHero(0).GetActor(), &GetHero(4).GetActor()}) {
            // For the wall's executor only the wall is a target. For the heroes' executor the
            // comparison turns round and both heroes are.
            const bool isTarget = (actor == &GetWall()) == forWall;
            const Buff* const buff = actor->GetBuff("Blessed");
            // Whoever bears the buff must also be its attacker. A missing buff makes the left side
            // false, which is what the actors that are no target should show.
            EXPECT_EQ(buff && buff->GetAttacker() == actor, isTarget);
            EXPECT_EQ(actor->GetCharacters().GetValueBySection(
                          "Card", "Own", CharacterType::DartCount, AppCore::CharacterReader::Skill),
                      isTarget ? 2 : 0);
        }
    }
}

TEST_F(EffectExecutorTest, TeachesTheWallSkills) {
    BeginWith("AddCityWallSkillsExecutor", R"("Skills": ["Skill1", "Skill2"])");
    Execute();
    // Both skills are looked up, so an executor that stopped after the first would fail.
    EXPECT_NE(GetWall().GetSpecialSkillByDefineName("Skill1"), nullptr);
    EXPECT_NE(GetWall().GetSpecialSkillByDefineName("Skill2"), nullptr);
}

TEST_F(EffectExecutorTest, ScalesWhatWasGivenAndWhatFollows) {
    BeginWith("PetHeroCharacterEeffetsValueScaleExecutor",
              R"("FloatParams": [{"Name": "Scale", "Value": 3}])");
    Curio& curio = GetCurio();
    const auto give = [&](int hero) {
        curio.AddPetCharactersEffect(GetHero(hero), "", "", CharacterType::DartCount, 1, {});
    };
    const auto dartCount = [&](int hero) {
        return GetHero(hero).GetActor().GetCharacters().GetDartCount();
    };
    // Hero 1 gets two effects of 1 with hero 0's in between, so that both the order and the
    // merging of the change events can be checked.
    give(1);
    give(0);
    give(1);
    std::vector<PetHero*> changed;
    GetLogic().GetCurioManager().OnPetCharacterEffectsChanged +=
        [&](CurioManager&, Curio&, PetHero& hero) { changed.push_back(&hero); };

    Execute();
    // One event for each hero, although hero 1 has two effects, in the order in which the heroes
    // first received one.
    EXPECT_THAT(changed, testing::ElementsAre(&GetHero(1), &GetHero(0)));
    Execute();
    give(2);
    Step();
    // Two executions scale by 3 * 3 = 9. Hero 0 had 1 and gets 9, hero 1 had 1 + 1 and gets 18.
    // Hero 2 received its effect after both executions and still gets 9.
    EXPECT_EQ(dartCount(0), 9);
    EXPECT_EQ(dartCount(1), 18);
    EXPECT_EQ(dartCount(2), 9);
    // Scaling creates nothing for a hero that was given no effect.
    EXPECT_EQ(curio.GetTotalCharacterEffectsValue(GetHero(3), CharacterType::DartCount, "", ""), 0);
}

TEST_F(EffectExecutorTest, UnstableDamageStacksAndLeavesNothingBehind) {
    BeginWith("UnstableDamageExecutor", R"("FloatParams": [{"Name": "MinMultiple", "Value": 0.5},
                                                           {"Name": "MaxMultiple", "Value": 1}])");
    // Raises the upper bound from 1 to 1.5. The factor then lies between 0.5 and 1.5, a range of
    // width 1, which is why the expected factors below are 0.5 plus a plain NextDouble.
    GetConfig().AddEffect({.Type = EffectType::UnstableDamageCurioMaxDamage, .Value = 0.5f});
    Actor& hero = GetHero(4).GetActor();
    Actor& slime = Spawn("Slime");
    Execute();
    Execute();

    // Seeded right before the hit and after the spawn, so earlier draws cannot shift the sequence.
    // The reference generator has the same seed and foretells both factors.
    LogicRandom::Init(3);
    Random reference(3);
    const float first = 0.5f + static_cast<float>(reference.NextDouble());
    const float second = 0.5f + static_cast<float>(reference.NextDouble());
    // Each of the two executions contributes a factor of its own. The comparison is exact, so the
    // order of the multiplications matters.
    EXPECT_EQ(Hit(hero, slime, 10), 10 * first * second);

    GetLogic().GetCurioManager().UnInit();
    // After UnInit the damage is unchanged and no random number is drawn for it any more.
    EXPECT_EQ(CountDraws([&] { EXPECT_EQ(Hit(hero, slime, 10), 10); }), 0);

    // A run that ends before it has a player.
    CreateRun();
    EndRun();
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(EffectExecutorTest, AddsRefreshesAndMayRunOnlyOnce) {
    const struct {
        float RefreshCount;
        bool OnlyOnce;
        int Gained;
    } cases[] = {{2.5f, false, 4},
                 {3.5f, true, 4},
                 {-1, false, 0},
                 {1e10f, true, std::numeric_limits<int>::max()}};
    for (const auto& [count, onlyOnce, gained] : cases) {
        BeginWith("AddDrawCardRefreshCountExecutor",
                  Format(R"("FloatParams": [{{"Name": "RefreshCount", "Value": {0}}}],
                            "EffectOnlyOnce": {1})",
                         count, onlyOnce ? "true" : "false"));
        Execute();
        Execute();
        EXPECT_EQ(GetLottery().GetFreeRefreshCount(), gained) << count;
        // An execution that adds no refresh, as with -1, still counts as an activation.
        EXPECT_EQ(Activations, onlyOnce ? 1 : 2) << count;
    }
}

TEST_F(EffectExecutorTest, AddsGameEffectsForGood) {
    BeginWith("AddGameEffectsExecutor",
              R"("GameEffects": [{"Type": "DrawDoubleWeight", "Value": 30}])");
    Execute();
    // Unlike several other executors here, this one leaves its effect in place when the manager is
    // shut down.
    GetLogic().GetCurioManager().UnInit();
    EXPECT_EQ(GetConfig().GetDrawDoubleCardWeight(), 30);
}

TEST_F(EffectExecutorTest, AddsASpawnerByChance) {
    AddActors(R"({"Gift": {"Type": "Monster", "BaseCharacters": {"Blood": 1}}})");
    Patch("MonsterSpawner.json", R"({"Gifts": {"Spawners": [{"Actor": "Gift", "StartTime": 1,
        "StopTime": 5, "Interval": 1, "CountPerBatch": 1, "BloodMultiple": 1}]}})");
    // The executor's own members hold no chance, so the configured bonus alone decides: 0 brings
    // no spawner and 1 brings it for certain.
    for (const float bonus : {0.0f, 1.0f}) {
        BeginWith("AddMonsterSpawnerExecutor",
                  R"("StringParams": [{"Name": "SpawnerName", "Value": "Gifts"}])");
        GetConfig().AddEffect({.Type = EffectType::GiftMonsterPossibility, .Value = bonus});
        bool hasGift = false;
        // Declared after hasGift and therefore destroyed before it, since the handler writes to
        // that flag.
        const Subscription watch = GetFight().OnActorAdded.Subscribe(
            [&](auto&, Actor& actor) { hasGift |= actor.GetDefine().Name == "Gift"; });

        // One random number is drawn either way, even when the outcome is already settled, so the
        // bonus does not shift later draws.
        EXPECT_EQ(CountDraws([&] { Execute(); }), 1);
        // Long enough for the spawner's StartTime of 1 to pass and a gift to appear.
        Step(120);
        EXPECT_EQ(hasGift, bonus > 0);
        // An execution that misses its chance does not count as an activation.
        EXPECT_EQ(Activations, bonus > 0 ? 1 : 0);
    }
}

TEST_F(EffectExecutorTest, GrantsLevelsAlwaysOrByChance) {
    const struct {
        float Possibility;
        int Draws;
        int Levels;
    } cases[] = {{0, 0, 2}, {1, 1, 2}, {0.001f, 1, 0}};
    for (const auto& [possibility, draws, levels] : cases) {
        SCOPED_TRACE(possibility);
        BeginWith("FastUpgradeExecutor",
                  Format(R"("FloatParams": [{{"Name": "UpLevels", "Value": 2}},
                                            {{"Name": "Possibility", "Value": {0}}}])",
                         possibility));
        const IExpUpgradeController& controller = GetLogic().GetExpUpgradeController();
        const int before = controller.GetLevel();
        EXPECT_EQ(CountDraws([&] { Execute(); }), draws);
        EXPECT_EQ(controller.GetLevel() - before, levels);
        EXPECT_EQ(Activations, levels > 0 ? 1 : 0);
    }
}

TEST_F(EffectExecutorTest, RunsOnlyOnceAlsoWhenItsEffectFiresItsTrigger) {
    // Replaces the discard trigger from the constructor, so an offer with three cards of one group
    // now fires the curio.
    DefineTrigger("OnDiscard", "SameCardGroupTrigger", R"("TriggerCount": 3)");
    BeginWith("FastUpgradeExecutor",
              R"("EffectOnlyOnce": true, "FloatParams": [{"Name": "UpLevels", "Value": 1}])");
    IExpUpgradeController& controller = GetLogic().GetExpUpgradeController();
    const int before = controller.GetLevel();
    const auto offerOneGroup = [&](auto&&...) { Move("draw Base1/Plus1/Gold1"); };
    // Plays the same offer again as soon as the level changes, so the trigger fires a second time
    // while the first execution is still at work. If the executor marked itself as used only
    // afterwards, each level would bring the next one without end.
    const Subscription drawAtOnce = controller.OnLevelChanged.Subscribe(offerOneGroup);

    offerOneGroup();

    EXPECT_EQ(controller.GetLevel() - before, 1);
    EXPECT_EQ(Activations, 1);
}

TEST_F(EffectExecutorTest, OpensTheRunWithTheDiscardStep) {
    // The trigger now fires at the start of the run, so the executor has already worked when
    // BeginWith returns and no discard is needed.
    DefineTrigger("OnDiscard", "AtFightRunTrigger");
    BeginWith("DiscardCardExecutor", R"("FloatParams": [{"Name": "CardsCount", "Value": 3}])");
    EXPECT_EQ(GetLogic().GetStateId(), GameLogicStateId::DiscardCardStateId);
    EXPECT_EQ(GetConfig().DiscardCardRangeCount, 3);
    // Shutting down the curios must switch the discard step off again.
    GetLogic().GetCurioManager().UnInit();
    EXPECT_FALSE(GetLogic().EnableDiscardCard);
}

TEST_F(EffectExecutorTest, DoubleCardsLastForSoManyOffersThatShowOne) {
    const struct {
        int EffectCount;
        std::vector<bool> EnabledAfterOffers;
    } cases[] = {{0, {false, false, false, false}},
                 {2, {true, true, true, false}},
                 {-1, {true, true, true, true}}};
    for (const auto& [count, expected] : cases) {
        BeginWith("DoubleCardExecutor",
                  Format(R"("FloatParams": [{{"Name": "EffectCount", "Value": {0}}}])", count));
        // A reference to the live flag, so each read below shows its current state.
        const bool& isEnabled = GetLottery().additionalPrizeLotteryMachine.EnableDrawDoubleCard;
        Execute();
        EXPECT_TRUE(isEnabled);
        std::vector<bool> enabled;
        for (const char* const offer :
             {"draw Base1", "draw Base1*/Base2*", "draw Base1**", "draw Base1/Base2*"}) {
            Move(offer);
            enabled.push_back(isEnabled);
        }
        EXPECT_EQ(enabled, expected) << count;
        EXPECT_EQ(Activations, 2);
        // For the endless case this is what switches the flag off.
        GetLogic().GetCurioManager().UnInit();
        EXPECT_FALSE(isEnabled);
    }
}

TEST_F(EffectExecutorTest, CrashCardsCountEachOfferOnceHoweverOftenEnabled) {
    Patch("DrawSkillCardMisc.json",
          R"({"EnableCrashIntensifyCardLevel": 2, "AddCrashIntensifyCardCount": 4})");
    // A high weight makes Plus1 outweigh the ordinary cards in the draw.
    AddDefines<SkillCardDefine>(R"({"Plus1": {"WeightFactor": 1000}})");
    BeginWith("CrashIntensifyCardExecutor",
              R"("FloatParams": [{"Name": "EffectCount", "Value": 2}])");
    // Taken before the first execution, so it counts the handlers that are there without the
    // executor's own.
    const std::size_t handlers = GetLottery().OnAfterDrawCard.GetHandlerCount();
    Execute();
    Execute();

    // Every pass makes a new draw. Two of the four offers have such cards, matching the
    // EffectCount of 2: the second execution neither adds offers nor makes one offer count twice.
    for (const bool offersOne : {false, true, true, false}) {
        EXPECT_EQ(CountCrashCards() > 0, offersOne);
    }
    EXPECT_EQ(Activations, 2);
    GetLogic().GetCurioManager().UnInit();
    // Back at the earlier number, so neither execution has left a handler on the lottery.
    EXPECT_EQ(GetLottery().OnAfterDrawCard.GetHandlerCount(), handlers);
}

TEST_F(EffectExecutorTest, OffersEarnedCrashCardsInTheNextDrawOnly) {
    AddDefines<SkillCardDefine>(R"({"Plus1": {"Mission": "Done"}})");
    // The finished mission is what earns Plus1. The record is added before the run is created.
    Player.Add(Player.MissionRecords, "Done").SetState(Models::MissionState::Finished);
    BeginWith("FirstTimeDrawCrashIntensifyCardExecutor");
    Execute();
    EXPECT_EQ(CountCrashCards(), 1);
    // The single execution was spent on the draw before, so this one offers none.
    EXPECT_EQ(CountCrashCards(), 0);

    const IFightSettlementManager& settlement = GetLogic().GetFightSettlementManager();
    EXPECT_TRUE(settlement.EnableSkillCardUnusedReprot);
    GetLogic().GetCurioManager().UnInit();
    // The flag belongs to the settlement and not to the curio, so it has to be reset explicitly
    // when the curios are shut down.
    EXPECT_FALSE(settlement.EnableSkillCardUnusedReprot);
}

} // namespace

} // namespace Wallkeep::DuruderuzOdov
