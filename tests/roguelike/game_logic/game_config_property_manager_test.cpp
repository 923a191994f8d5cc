/*
 * Checks how tuning files, level settings, streaks and added effects combine into the numbers that
 * a run reads. The first test covers the bare collection of effects, and the rest patch the files,
 * start a run and ask its property manager. Patches must come before the run is created or
 * started, because the files are read and validated then, while effects can be added and removed
 * later.
 */
#include "roguelike/game_logic/game_config_property_manager.h"

#include <limits>

#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_manager.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using Quality = Models::SkillCardQualityType;
using testing::ElementsAre;
using testing::Pair;

TEST(GameEffectsManager, AddsTheAbsolutesAndThenScalesByTheFactors) {
    constexpr EffectType Type = EffectType::SkillCardWeight;
    GameEffectsManager effects;
    effects.AddEffect("*", Type, 2, EffectStyle::Absolute);
    const auto fire = effects.AddEffect("Fire*", Type, 3, EffectStyle::Absolute);
    effects.AddEffect("*", Type, 0.5f, EffectStyle::Factor);
    effects.AddEffect("*", Type, 100, EffectStyle{7});
    effects.AddEffect("*", EffectType::ExtraLevel, 100, EffectStyle::Absolute);

    // The result is the change and not the new value: (10 + 2 + 3) * 1.5 - 10 = 12.5. For "Ice"
    // the pattern "Fire*" does not match, so (10 + 2) * 1.5 - 10 = 8. The effects with an unknown
    // style or another type count for nothing.
    EXPECT_EQ(effects.Evaluate(Type, "FireBall", 10, true), 12.5f);
    EXPECT_EQ(effects.Evaluate(Type, "Ice", 10, true), 8.0f);
    // With false the name is not compared with the patterns, so "Ice" gets the effect for "Fire*"
    // too.
    EXPECT_EQ(effects.Evaluate(Type, "Ice", 10, false), 12.5f);

    effects.RemoveEffect(*fire);
    // Removing an effect a second time does nothing.
    effects.RemoveEffect(*fire);
    EXPECT_EQ(effects.Evaluate(Type, "FireBall", 10, true), 8.0f);
}

class GameConfigTest : public RunTest {
protected:
    GameConfigPropertyManager& GetConfig() { return GetLogic().GetGameConfigPropertyManager(); }
};

TEST_F(GameConfigTest, EachPropertyTakesTheEffectsOfItsOwnTypeOverItsBase) {
    Patch("DrawSkillCardMisc.json",
          R"({"DoubleCardWeight": 4, "IntensifyCardPoolWeightGrowth": 1})");
    PatchLevels(R"({"EventLotteryProbability": 0.25})");
    StartRun();
    GameConfigPropertyManager& config = GetConfig();
    for (int type = 0; type <= 21; ++type) {
        // Each type gets a value of its own, so a property that took the effect of another type
        // would show a wrong number.
        config.AddEffect({.Type = EffectType{type}, .Value = static_cast<float>(type) + 0.5f});
    }

    EXPECT_EQ(config.GetEventLotteryProbability(), 8.75f);
    EXPECT_EQ(config.GetIntensifyCardPoolBaseWeight(), 60);
    EXPECT_EQ(config.GetIntensifyCardPoolWeightGrowth(), 12);
    // Weights are rounded to whole numbers, not cut off: 4 + 11.5 = 15.5 becomes 16, and the
    // growth above, 1 + 10.5 = 11.5, becomes 12.
    EXPECT_EQ(config.GetDrawDoubleCardWeight(), 16);
    EXPECT_EQ(config.GetGiftMonsterPossibility().GetValue(), 12.5f);
    EXPECT_EQ(config.GetUnstableDamageCurioMinDamage().GetValue(), 13.5f);
    EXPECT_EQ(config.GetUnstableDamageCurioMaxDamage().GetValue(), 14.5f);
    EXPECT_EQ(config.GetProfitExtraMultiplier(), 16.5f);
    EXPECT_EQ(config.GetMonsterBloodMultiple(), 17.5f);
    EXPECT_EQ(config.GetMonsterAttackForceMultiple(), 18.5f);
    EXPECT_EQ(config.GetMonsterBaseDefenseMultiple(), 19.5f);

    const auto doubling =
        config.AddEffect({"", EffectType::GiftMonsterPossibility, 1, EffectStyle::Factor});
    // Sets a new base under the effects that are in force: (5 + 12.5) * 2 = 35. Once the doubling
    // is removed, 17.5 is left without another reset.
    config.GetGiftMonsterPossibility().Reset(5, false);
    EXPECT_EQ(config.GetGiftMonsterPossibility().GetValue(), 35.0f);
    config.RemoveEffect(*doubling);
    EXPECT_EQ(config.GetGiftMonsterPossibility().GetValue(), 17.5f);

    config.UnInit();
    EXPECT_EQ(config.Evaluate(EffectType::ExtraLevel, {}, 0, false), 0.0f);
    // The added effect outlives UnInit and is evaluated over a base of 0, but a getter that needs
    // the tuning throws.
    EXPECT_EQ(config.Evaluate(EffectType::GiftMonsterPossibility, {}, 0, false), 12.5f);
    EXPECT_THROW(config.GetDelayUpgradeMs(), NullReferenceException);
}

TEST_F(GameConfigTest, AStreakTakesTheLastEnabledEntryThatItReaches) {
    Patch("DrawSkillCardMisc.json", R"({
        "WinningStreakEffects": [{"Enable": true, "Count": 3, "GameEffect": "3"},
                                 {"Enable": false, "Count": 4, "GameEffect": "7"},
                                 {"Enable": true, "Count": 5, "GameEffect": "5"},
                                 {"Enable": true, "Count": 7, "GameEffect": "7"}],
        "LosingStreakEffects": [{"Enable": true, "Count": 1, "GameEffect": "1"}]})");
    for (const int bundle : {1, 3, 5, 7}) {
        // Each bundle is named after the value it gives, so the multiplier tells which entry was
        // taken.
        Patch("GameDataEffects.json",
              Format(R"({{"{0}": {{"GameEffects": [{{"Type": 16, "Value": {0}}}]}}}})", bundle));
    }
    // Four wins take the entry for 3, because the one for 4 is disabled. Two wins hide the five
    // losses and reach no entry. A streak of 1 counts as none: with 1 win the 3 losses are used,
    // and with 1 of each nothing is.
    const struct {
        int Wins, Losses, Bundle;
    } cases[] = {{4, 0, 3}, {6, 0, 5}, {9, 0, 7}, {2, 5, 0}, {1, 3, 1}, {1, 1, 0}};
    for (const auto& test : cases) {
        Options.WinningStreak = test.Wins;
        Options.LosingStreak = test.Losses;
        StartRun();
        EXPECT_EQ(GetConfig().GetProfitExtraMultiplier(), test.Bundle) << test.Wins;
    }
}

TEST_F(GameConfigTest, TheStreakFactorScalesAllButTheMonstersBloodAndForce) {
    Patch("DrawSkillCardMisc.json",
          R"({"LosingStreakEffects": [{"Enable": true, "Count": 2, "GameEffect": "Help"}]})");
    Patch("GameDataEffects.json", R"({"Help": {
        "GameEffects": [{"Type": "MonsterBloodMultiple", "Value": 2},
                        {"Type": "MonsterAttackForceMultiple", "Value": 2},
                        {"Type": "MonsterBaseDefenseMultiple", "Value": 2}],
        "CharacterEffects": [{"Type": "Blood", "Value": 20}]}})");
    PatchLevels(R"({"StreakFactor": 1.5})");
    Options.LosingStreak = 2;
    StartRun();
    Step();

    EXPECT_EQ(GetConfig().GetMonsterBloodMultiple(), 2.0f);
    EXPECT_EQ(GetConfig().GetMonsterAttackForceMultiple(), 2.0f);
    // The factor applies here, 2 * 1.5 = 3, and to the heroes' blood below, where 20 * 1.5 = 30 of
    // the 130 come from the effect.
    EXPECT_EQ(GetConfig().GetMonsterBaseDefenseMultiple(), 3.0f);
    for (const PetHero* hero : GetPlayer().GetPetHeroManager().GetPetHeroes()) {
        EXPECT_EQ(hero->GetActor().GetCharacters().GetBlood(), 130.0f);
    }
}

TEST_F(GameConfigTest, CardWeightsFollowTheTuningTheEffectsAndTheLevel) {
    Patch("DrawSkillCardMisc.json",
          R"({"IntensifyCardPoolWeightGrowth": 10, "FightingTimeEffects": [
        {"Enable": false, "StartTimeSec": 0, "EndTimeSec": 99, "GameEffect": "Off"},
        {"Enable": true, "StartTimeSec": 10, "EndTimeSec": 20, "GameEffect": "Early"}]})");
    Patch("SKillCardsWeightFactor.josn", R"({"Icy": [{"SKillCardName": "Base1", "Factor": 2},
                                                     {"SKillCardName": "Base2", "Factor": 9}]})");
    PatchLevels(R"({"SKillCardsWeightFactorName": "Icy"})");
    AddCard("Base0", R"({"APoolWeightFactor": 2})");
    StartRun();
    GameConfigPropertyManager& config = GetConfig();

    config.AddEffect({.Type = EffectType::PurpleSkillCardWeight, .Value = 5});
    // The argument adds a share to a quality's weight: 0.5 takes Golden from 20 to 30. Purple gets
    // its 5 from the effect.
    EXPECT_THAT(config.GetCardQualityWeight({{Quality::Golden, 0.5}}),
                ElementsAre(Pair(Quality::Blue, 100), Pair(Quality::Purple, 55),
                            Pair(Quality::Golden, 30)));

    EXPECT_EQ(config.GetAPoolWeight(GetPlayer().GetPetHeroManager()), 70);
    config.AddEffect({.Type = EffectType::APoolWeightGrowth, .Value = 10});
    EXPECT_EQ(config.GetAPoolWeight(GetPlayer().GetPetHeroManager()), 80);

    EXPECT_EQ(config.GetSkillCardsWeightFactors().at("Base1").Factor, 2.0f);
    EXPECT_EQ(config.GetSkillCardsWeightFactors().at("Base2").Factor, 9.0f);
    // The start second belongs to the span and the end second does not. The disabled entry covers
    // both times but is passed over.
    EXPECT_EQ(config.GetFightingTimeEffectName(10), "Early");
    EXPECT_EQ(config.GetFightingTimeEffectName(20), "");
}

TEST_F(GameConfigTest, WeightsPastTheRangeTakeTheLargestValue) {
    constexpr int Most = std::numeric_limits<int>::max();
    Patch("DrawSkillCardMisc.json", R"({"IntensifyCardPoolMaxWeight": 2147483647})");
    StartRun();
    GameConfigPropertyManager& config = GetConfig();
    for (const EffectType type : {EffectType::APoolBaseWeight, EffectType::DrawDoubleWeight,
                                  EffectType::PurpleSkillCardWeight}) {
        // 3e9 is above the largest int, and converting such a float straight to int is undefined
        // in C++. The weights therefore have to be limited before the conversion.
        config.AddEffect({.Type = type, .Value = 3e9f});
    }

    EXPECT_EQ(config.GetIntensifyCardPoolBaseWeight(), Most);
    EXPECT_EQ(config.GetAPoolWeight(GetPlayer().GetPetHeroManager()), Most);
    EXPECT_EQ(config.GetDrawDoubleCardWeight(), Most);
    // Blue passes the range through the share given here and Purple through the effect. Golden has
    // neither and keeps its 20.
    EXPECT_THAT(config.GetCardQualityWeight({{Quality::Blue, 1e10}}),
                ElementsAre(Pair(Quality::Blue, Most), Pair(Quality::Purple, Most),
                            Pair(Quality::Golden, 20)));
}

// Only the first factor of a card would count, and the second would change nothing.
TEST_F(GameConfigTest, ACardWhoseWeightFactorIsListedTwiceFailsTheRun) {
    // Another card stands between the two entries for Base1, so comparing neighbours alone would
    // not find the repetition. The message counts from 0: the third entry is Icy[2].
    Patch("SKillCardsWeightFactor.josn", R"({"Icy": [{"SKillCardName": "Base1", "Factor": 2},
                                                     {"SKillCardName": "Base2", "Factor": 3},
                                                     {"SKillCardName": "Base1", "Factor": 9}]})");
    PatchLevels(R"({"SKillCardsWeightFactorName": "Icy"})");
    EXPECT_THAT([&] { StartRun(); },
                testing::ThrowsMessage<InvalidDataException>(
                    "SKillCardsWeightFactor.josn: Icy[2].SKillCardName: the card is listed "
                    "twice, first at [0] 'Base1'"));
}

TEST_F(GameConfigTest, MissingTuningFailsTheRun) {
    // The file is required once the level names a table in it.
    PatchLevels(R"({"SKillCardsWeightFactorName": "Icy"})");
    EXPECT_THAT([&] { StartRun(); }, testing::ThrowsMessage<InvalidDataException>(
                                         "SKillCardsWeightFactor.josn is missing."));
    // A list where an object is expected already fails when the run is created, before it starts.
    Patch("DrawSkillCardMisc.json", "[]");
    EXPECT_THROW(CreateRun(), InvalidDataException);
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
