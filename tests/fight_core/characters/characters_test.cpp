/*
 * Checks how a character set stores, bounds and evaluates its values, and how it reports changes.
 * Values may belong to a section, to a name, to both or to neither. Effects are collected first
 * and count in the stored values only after Evaluate, which folds them by the type's rule, passes
 * amounts through the filters and raises an event for each value that changed. Most tests compare
 * the log of these events, so the order of changes is checked along with the numbers.
 */
#include "fight_core/characters/characters.h"

#include "base/format.h"
#include "common/pools/object_pool.h"
#include "fight_core/characters/actor_level_manager.h"
#include "fight_core/characters/characters_data.h"
#include "fight_core/characters/evaluators.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;
using enum Models::CharacterType;
using enum Models::CharacterEffectStyle;
using testing::ElementsAre;

struct CharactersTest : CommonTest {
    Characters& Make(CharactersData data) {
        Characters& set = *Characters::Create(std::make_shared<CharactersData>(data));
        // Each change becomes text like "AttackForce/Card/Bolt 0>5", with an empty part for a
        // missing section or name. Formatting at once also copies the views, which needn't outlive
        // the event.
        set.OnCharacterChanged += [this](Characters&, CharacterType type, std::string_view section,
                                         std::string_view name, float from, float to) {
            Changes.push_back(Format("{0}/{1}/{2} {3}>{4}", type, section, name, from, to));
        };
        return set;
    }

    // Shared by all sets a test makes, in the order the changes were raised.
    std::vector<std::string> Changes;
};

TEST_F(CharactersTest, BoundsWhatItStores) {
    const struct {
        CharacterType Type;
        float Given, Stored;
    } cases[] = {{CurrentBlood, 500, 100}, {CurrentBlood, -1, 0}, {WalkRate, -1, 2},
                 {AttackSpeed, 0, 0.25f},  {MagicDefense, 3, 1},  {DartCount, -4, 0},
                 {FireDefense, -4, -4}};
    Characters& set = Make({.Blood = 100});
    set.SetMinWalkRate(2);
    for (const auto& [type, given, stored] : cases) {
        // The current blood stays between 0 and the maximum of 100, and the walk rate doesn't fall
        // below the minimum set above. FireDefense, in contrast, may go negative.
        set.SetValue(type, given);
        EXPECT_EQ(set.GetValue(type), stored) << EnumName(type);
    }
}

TEST_F(CharactersTest, AnyChangeOfAMaximumRescalesTheCurrentValue) {
    Characters& set = Make({.Blood = 100, .CurrentBlood = 50});
    // Storing the same maximum raises nothing. With 150 the current value keeps its share, 50 /
    // 100 * 150 = 75, and is reported after the maximum.
    set.SetBlood(100);
    set.SetBlood(150);
    // A named maximum counts as well. It grows from 0, so there is no share to keep, and the
    // current value ends at the new 20.
    set.SetValueByName("Bolt", Blood, 20);
    EXPECT_THAT(Changes, ElementsAre("Blood// 100>150", "CurrentBlood// 50>75", "Blood//Bolt 0>20",
                                     "CurrentBlood// 75>20"));
}

TEST_F(CharactersTest, NamesCountUnnamedEffectsAndSectionsOnlyTheirOwn) {
    SetConfigFile("CharacterNamesGroup.json",
                  R"({"@Fire": {"Names": [{"Name": "Bolt"}, {"Name": "Ball"}]}})");
    Characters& set = Make({.AttackForce = 10});
    CharacterEffectList effects;
    set.AddEffect("Card", "", AttackForce, 2, Absolute, &effects);
    set.AddEffect("", "@Fire", AttackForce, 0.5f, Factor, &effects);
    set.AddEffect("", "@Unknown", AttackForce, 9, Absolute, &effects);
    set.AddEffect(AttackForce, 6, Absolute, &effects);
    // The effect of the unknown group is listed too, although it changes none of the values below.
    EXPECT_EQ(effects.size(), 4u);
    EXPECT_EQ(set.GetAttackForce(), 10);

    set.Evaluate();
    // Unnamed: 10 + 6. Bolt and Ball also get the unnamed 6 and then their factor: (10 + 6) * 1.5
    // = 24. The section Card starts from the base again and adds only its own effect: 10 + 2.
    EXPECT_THAT(Changes, ElementsAre("AttackForce// 10>16", "AttackForce//Bolt 0>24",
                                     "AttackForce//Ball 0>24", "AttackForce/Card/ 0>12"));
    // A name without effects of its own falls back to the unnamed value, but a section without any
    // gives 0.
    EXPECT_EQ(set.GetValueByName("Other", AttackForce, CharacterReader::Skill), 16);
    EXPECT_EQ(set.GetValueBySection("Other", AttackForce), 0);
    // Evaluates a given base with the effects of a name: (2 + 6) * 1.5.
    EXPECT_EQ(set.EvaluateByName("Ball", AttackForce, 2, CharacterReader::Skill), 12);

    set.RemoveEffects(effects);
    set.Evaluate();
    EXPECT_EQ(set.GetValueByName("Bolt", AttackForce, CharacterReader::Skill), 10);
    // Only the set is still in use, so all four effects went back to the pool.
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 1);
}

TEST_F(CharactersTest, SectionsAndNamesAreMadeOnFirstStoreAndCopiedOnTheirOwn) {
    Characters& set = Make({.AttackForce = 7, .DartSpeed = 3});
    set.SetValueBySection("Card", AttackForce, 4);
    set.SetValueBySection("Card", "Bolt", DartSpeed, 2);
    set.SetValueByName("Ball", AttackForce, 0);
    set.SetValueByName("Bolt", AttackForce, 5);
    set.SetValueByName("Bolt", AttackForce, 5);
    // The first store under a name is reported even as 0>0, and the repeated 5 is not. Card's
    // unnamed value of 4 was stored without an event.
    EXPECT_THAT(Changes, ElementsAre("DartSpeed/Card/Bolt 0>2", "AttackForce//Ball 0>0",
                                     "AttackForce//Bolt 0>5"));
    const Character& force = set.GetCharacterByType(AttackForce);
    ASSERT_EQ(force.GetValueContext().GetValues().size(), 2u);
    EXPECT_EQ(force.GetValueContext().GetValues()[1].Name, "Bolt");
    // Ball was stored first, so its 0 is the default named value and hides the unnamed 7.
    EXPECT_EQ(set.GetDefaultNamedValue(AttackForce), 0);
    EXPECT_EQ(set.GetValueBySection("Card", DartSpeed), 0);
    EXPECT_EQ(set.GetValueBySection("Card", "Bolt", DartSpeed, CharacterReader::Dart), 2);
    EXPECT_EQ(set.GetValueBySection("Other", "Bolt", AttackForce, CharacterReader::Hit), 0);
    // With no names to choose from, the unnamed value is the answer.
    EXPECT_EQ(set.GetCharacterByType(DartSpeed).GetDefaultNamedValueBySection("Other"), 3);

    CharactersData copy{.Blood = 9, .AttackForce = 1, .DartSpeed = 8};
    set.CopyToBySection("Card", copy);
    // Only types that have the section are written: DartSpeed becomes 0, as Card holds just a
    // named value for it, and Blood keeps its 9. CopyTo, below, overwrites every field.
    EXPECT_EQ(copy, (CharactersData{.Blood = 9, .AttackForce = 4}));
    set.CopyTo(copy);
    EXPECT_EQ(copy, (CharactersData{.AttackSpeed = 1, .AttackForce = 7, .DartSpeed = 3}));

    set.Destroy();
    Characters& next = Make({.AttackForce = 7});
    // A set made after the destruction must not inherit sections or names from reused objects.
    EXPECT_EQ(next.GetValueBySection("Card", AttackForce), 0);
    EXPECT_EQ(next.GetDefaultNamedValue(AttackForce), 7);
}

TEST_F(CharactersTest, EachEvaluatorFoldsOnlyTheEffectsOfItsTypeInItsOwnWay) {
    struct Counting : ICharacterEvaluatorFilter {
        void Filter(CharacterType, float&, Models::CharacterEffectStyle) override { ++Calls; }
        int Calls = 0;
    } counting;
    Characters& set = Make({});
    set.AddEffect(AttackForce, 5, Absolute);
    set.AddEffect(AttackForce, 3, Absolute);
    set.AddEffect(AttackForce, 0.1f, Factor);
    set.AddEffect(AttackForce, 0.2f, Factor);
    set.AddEffect(WalkRate, 100, Absolute);
    set.AddEffect(WalkRate, 0.5f, Factor);
    set.AddEvaluatorFilter(counting, 0);
    const EffectSpan own = set.GetCharacterByType(AttackForce).GetValueContext().GetEffects();
    // Effects of another type, passed along so that an evaluator that doesn't check the type would
    // give a wrong amount and more filter calls.
    const EffectSpan others = set.GetCharacterByType(WalkRate).GetValueContext().GetEffects();

    const struct {
        const Evaluator& Folding;
        // Amount is what Evaluate returns. The linear one is the part on top of the base: 8 + 18 *
        // 0.3 = 13.4 for a base of 10.
        float Base, Amount;
        int Filtered;
    } cases[] = {
        {LinearEvaluator::Instance, 10, 8.0f + (8.0f + 10.0f) * (0.1f + 0.2f), 4},
        {MultiplyEvaluator::Instance, 1, (5.0f + 1.0f) * (3.0f + 1.0f), 4},
        {NonLinearEvaluator::Instance, 0.2f,
         (1.0f - (1.0f - 0.2f) * ((1.0f - 0.1f) * (1.0f - 0.2f))) - 0.2f, 2},
    };
    for (const auto& [folding, base, amount, filtered] : cases) {
        counting.Calls = 0;
        // The comparison is exact, so the expected amounts repeat the float operations in a fixed
        // order; a tidier formula could differ in the last bit. The multiplying evaluator sends
        // the factors through the filter although they don't enter its product.
        EXPECT_EQ(folding.Evaluate(set, AttackForce, base, own, others), amount);
        EXPECT_EQ(counting.Calls, filtered);
    }
}

TEST_F(CharactersTest, AttackSpeedAndTheDamageMultiplierHaveRulesOfTheirOwn) {
    Characters& set = Make({.AttackSpeed = 7, .MulDamageFactor = 1});
    // The attack speed in the data is ignored: the base is 1.
    EXPECT_EQ(set.GetBaseAttackSpeed(), 1);
    const Handle<CharacterEffect> haste = set.AddEffect(AttackSpeed, 0, Absolute);
    // A bonus of 1 gives 1 / (1 + 1) = 0.5. For 9 the result would be 0.1, but the lower bound of
    // 0.25 holds. A negative bonus doesn't follow the formula and gives 5.
    for (const auto& [bonus, speed] : {std::pair(1.0f, 0.5f), {9.0f, 0.25f}, {-0.1f, 5.0f}}) {
        haste->SetValue(bonus);
        set.Evaluate();
        EXPECT_EQ(set.GetAttackSpeed(), speed);
    }
    set.AddEffect(MulDamageFactor, 0.5f, Absolute);
    set.AddEffect(MulDamageFactor, 1, Absolute);
    set.AddEffect(MulDamageFactor, 9, Factor);
    set.Evaluate();
    // The absolute effects are multiplied instead of added, and the Factor of 9 has no part in the
    // result.
    EXPECT_EQ(set.GetMulDamageFactor(), 2.5f * 3);
}

TEST_F(CharactersTest, AFilterRewritesAmountsAndResetsTheCurrentBlood) {
    struct Halving : ICharacterEvaluatorFilter {
        void Filter(CharacterType, float& value, Models::CharacterEffectStyle) override {
            value /= 2;
        }
    } halving;
    Characters& set = Make({.Blood = 100, .CurrentBlood = 80});
    set.SetCurrentBlood(5);
    set.AddEffect(FireDefense, -10, Absolute);
    set.AddEvaluatorFilter(halving, 0);
    set.Evaluate();
    EXPECT_EQ(set.GetFireDefense(), -5);
    // 1 plus the halved -10. The name has no effects of its own and takes the unnamed one.
    EXPECT_EQ(set.EvaluateByName("Unlisted", FireDefense, 1, CharacterReader::Buff), -4);
    // Back at the 80 the set was made with, not the 5 stored since.
    EXPECT_EQ(set.GetCurrentBlood(), 80);
}

TEST_F(CharactersTest, AHandlerMayAddEffectsOrDestroyTheSetDuringASweep) {
    Characters& set = Make({});
    set.OnCharacterChanged +=
        [](Characters& self, CharacterType type, auto, auto name, float, float) {
            if (type == AttackForce) {
                self.AddEffect(WalkRate, 1, Absolute);
                self.AddEffect("Card", "Bolt", DartCount, 1, Absolute);
                self.AddEffect("Card", "Ball", DartCount, 1, Absolute);
            } else if (name == "Bolt") {
                self.Destroy();
                // Adding to a destroyed set must take nothing from the pool, which the count of 0
                // below confirms.
                self.AddEffect(Blood, 1, Absolute);
            }
        };
    const Handle<CharacterEffect> stale = set.AddEffect(AttackForce, 1, Absolute);
    set.Evaluate();
    // The logger from Make was subscribed first and so still records Bolt before the set is
    // destroyed. Ball never gets its turn, and the WalkRate effect added during the sweep brings
    // no change in it.
    EXPECT_THAT(Changes, ElementsAre("AttackForce// 0>1", "DartCount/Card/Bolt 0>1"));
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);

    Characters& next = Make({});
    ASSERT_EQ(&next, &set);
    next.AddEffect(AttackForce, 3, Absolute);
    // The new set reuses the old one's object, and the new effect may reuse the old effect's. The
    // stale handle must not remove it.
    next.RemoveEffect(stale);
    next.Evaluate();
    EXPECT_EQ(next.GetAttackForce(), 3);
}

TEST_F(CharactersTest, LevelAndExperienceFollowEachOther) {
    SetConfigFile(
        "Levels.json",
        R"([{"Level": 1}, {"Level": 2, "ThresholdExp": 100}, {"Level": 3, "ThresholdExp": 250}])");
    ActorLevelManager::Instance().Start("Levels.json");
    Characters& set = Make({.Level = 1});
    set.OnLevelChanged +=
        [&](Characters&, int, int to) { Changes.push_back(Format("level {0}", to)); };
    set.OnExpChanged += [&](Characters&, int, int to) { Changes.push_back(Format("exp {0}", to)); };
    set.SetExp(120);
    set.SetLevel(99);
    set.SetLevel(0);
    // The value that follows is reported before the one that was set: 120 experience brings level
    // 2 first, and level 99, cut to 3, first raises the experience to 250. Level 0 becomes 1 and
    // reports no change of experience.
    EXPECT_THAT(Changes, ElementsAre("level 2", "exp 120", "exp 250", "level 3", "level 1"));
}

} // namespace
} // namespace Wallkeep::AppCore
