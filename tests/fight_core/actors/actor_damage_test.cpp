/*
 * Takes a hit apart: its formula, its random draws, the filters that change it, and the events,
 * theft of blood and death that follow. An attacker and a target stand ready, and their events go
 * to a journal, so one string shows what happened and in which order. Calculation filters reshape
 * the parameters before the amount is worked out; amount filters then lower the result before it
 * is taken from the target. Draws are counted or replayed from a seed, because their number and
 * order are part of the behaviour.
 */
#include <cmath>
#include <deque>
#include <functional>
#include <limits>

#include "base/format.h"
#include "common/random/random_extensions.h"
#include "fight_core/buffs/marker_buffs.h"
#include "tests/fight_core/actors/actor_test.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;

// Passes on the amount alone, by reference, so that a lambda can change it. The function must be
// set before the first hit, since calling an empty one throws.
struct AmountFilter : IDamageFilter {
    void Filter(Actor&, Actor&, float& blood, DamageType, DamageSource&) override { Change(blood); }

    std::function<void(float&)> Change;
};

// The same filter as a pooled object, which can go back to the pool while an actor still has it
// registered.
struct PooledFilter : IPoolableObject, AmountFilter {};

class ActorDamage : public ActorTest {
protected:
    ActorDamage() {
        Watch(Attacker.OnDamage, "dealt");
        Watch(Target.OnDamagedBy, "taken");
        Watch(Target.OnInvincibleBlock, "block");
        Watch(Attacker.OnKill, "kill");
    }

    /// A filter that notes its name and the amount it meets, and takes `absorbed` off.
    IDamageFilter& Shield(std::string name, float absorbed = 0.0f) {
        _filters.emplace_back().Change = [=, this](float& blood) {
            Note(Format("{0}:{1}", name, blood));
            blood -= absorbed;
        };
        return _filters.back();
    }

    // Leaves miss and break-out off, so the outcome does not depend on chance.
    DamageResult Hit(float amount) {
        return Target.Damage(
            {.Attacker = &Attacker, .BaseDamage = amount, .EnableBloodSteal = true}, {});
    }

    Actor& Attacker = Spawn("Wolf", 0);
    Actor& Target = Spawn("Wolf", 1);

private:
    // A deque, because adding at its end leaves earlier elements where they are. Actors hold
    // references to these filters while further ones are made.
    std::deque<AmountFilter> _filters;
};

TEST_F(ActorDamage, APhysicalHitUsesEveryTermOfTheFormula) {
    // The fractions are sums of powers of two, so the results can be compared exactly. Values of
    // 99 mark terms that must not enter: the general skill attack, the attacker's own fire bonus,
    // the ice factor and the restrain factor.
    AddActors(R"({
      "Mage": {"BaseCharacters": {"Blood": 100, "AttackForce": 80, "SkillBaseAttack": 99, "FireBaseAttack": 10,
               "BaseAttackBonus": 0.25, "FireBonus": 99, "IgnoreSpellDefense": 0.25, "IgnoreFireDefense": 0.25,
               "BreakOutRate": 1, "BreakOut": 3, "BloodStealRate": 0.5, "BloodStealDefenseFactor": 0.5}},
      "Ogre": {"Type": "Monster, Elite", "MinDefenseDistance": 10, "MaxDefenseDistance": 30,
               "BaseCharacters": {"Blood": 1024, "FireBonus": 0.25, "BaseDefense": 50, "FireDefense": 0.5,
               "BreakOutDefenseFactor": 0.25, "BloodStealDefenseFactor": 1}}})");
    // The wall is at -5 and the ogre at 15, which makes a distance of 20. That is halfway between
    // the ogre's limits of 10 and 30, hence the distance factor 0.5.
    GetFight().SetCityWallActor(&Spawn("Wolf", 0, {0, 0, -5}));
    Actor& mage = Spawn("Mage");
    Actor& ogre = Spawn("Ogre", 1, {0, 0, 15});
    Characters& stats = mage.GetCharacters();
    // Leaves room below the maximum of 100, so that the stolen blood is not cut off.
    stats.SetCurrentBlood(1);
    // The value set under the effect's name takes the place of the general 99 and gives the second
    // 10 in the attack sum.
    stats.SetValueByName("Flame", CharacterType::SkillBaseAttack, 10);
    // The elite and physical factors, 0.25 each, make the section multiplier 1.5. The "Card"
    // section named by the hit adds its fire factor 0.5 to the hit's own 0.5 and makes 2.
    stats.SetValueBySection("Character", CharacterType::EliteDamageFactor, 0.25f);
    stats.SetValueBySection("Character", CharacterType::PhysicalDamageDeepenFactor, 0.25f);
    stats.SetValueBySection("Card", CharacterType::FireDamageFactor, 0.5f);
    stats.SetValueBySection("Card", CharacterType::IceDamageFactor, 99);

    const DamageFactor factors[]{{DamageFactorType::AttackForce, 0.5f},
                                 {DamageFactorType::Blood, 1.0f / 64}};
    const DamageParams hit{.Attacker = &mage,
                           .SpellType = SpellType::Fire,
                           .FixedDamage = 10,
                           .BaseDamage = 14,
                           .EnableBreakOut = true,
                           .EnableMiss = true,
                           .EnableBloodSteal = true,
                           .DamageFactors = factors,
                           .RestrainFactor = 99,
                           .CharacterSection = "Card",
                           .CharacterEffectName = "Flame",
                           .DamageDeepenFactor = 0.5f,
                           .MulDamageFactor = 0.5f};
    DamageResult result;
    // One draw for the miss and one for the break-out, though the break-out rate is 1.
    EXPECT_EQ(CountDraws([&] { result = ogre.Damage(hit, {}); }), 2);

    // Attack: (80 + 10 + 10) * (1 + 0.25 + 0.25) - 50 = 100. Base: 14 + 50 + 16 = 80.
    // Sections 1.5 and 2, multiplier 0.5, fire 1 - 0.5 * 0.5: 90. Distance 0.5 * (90 + 10) = 50.
    EXPECT_EQ(result.BreakOut, 150);
    // The break-out makes 50 * 3 = 150, and the ogre's break-out defence takes off a quarter:
    // 112.5.
    EXPECT_EQ(result.Blood, 112.5f);
    EXPECT_EQ(ogre.GetCharacters().GetCurrentBlood(), 1024 - 112.5f);
    // The second 0.5 is the mage's own defence factor. The ogre's is 1 and does not enter.
    EXPECT_EQ(stats.GetCurrentBlood(), 1 + 112.5f * 0.5f * 0.5f);
}

TEST_F(ActorDamage, TheMissTakesTheFirstDrawAndTheBreakOutTheSecondByName) {
    constexpr int Seed = 11;
    // A generator of the same seed foretells the two numbers that the hit will draw.
    Random reference(Seed);
    const float first = RandomExtensions::Next(reference, 0.0f, 1.0f);
    const float second = RandomExtensions::Next(reference, 0.0f, 1.0f);
    // The smallest float greater than the draw, and so the lowest rate that is met.
    const auto above = [](float draw) { return std::nextafter(draw, 2.0f); };
    Characters& stats = Attacker.GetCharacters();
    stats.SetBreakOutRate(1);
    stats.SetBreakOut(9);
    // Effect "Bite" has its own break-out of 2 and, in the loop, its own rate. The general 9 and 1
    // must give way, so a break-out turns 10 into 20 and not 90.
    stats.SetValueByName("Bite", CharacterType::BreakOut, 2);

    struct Case {
        float MissRate;
        float BreakOutRate;
        std::string Expected;
    };
    // A rate equal to its draw is not met, so drawing in the other order would change the first.
    const Case cases[]{
        {first, second, "10"}, {above(first), 1, "miss"}, {first, above(second), "20!"}};
    for (const Case& each : cases) {
        Target.GetCharacters().SetMissRate(each.MissRate);
        stats.SetValueByName("Bite", CharacterType::BreakOutRate, each.BreakOutRate);
        DamageParams hit{.Attacker = &Attacker,
                         .BaseDamage = 10,
                         .EnableBreakOut = true,
                         .EnableMiss = true,
                         .CharacterEffectName = "Bite"};
        // Seeds anew for each case, so that all of them meet the same two draws.
        Reseed(Seed);
        const DamageResult result = Target.CalcDamage(hit);
        const std::string outcome =
            result.HasMiss ? "miss" : Format(result.HasBreakOut ? "{0}!" : "{0}", result.Blood);
        EXPECT_EQ(outcome, each.Expected) << each.MissRate << " " << each.BreakOutRate;
    }
}

TEST_F(ActorDamage, EachTermKeepsItsBounds) {
    // Together with the attacker's force of 50 this gives an attack of 50. Against a base defence
    // of 60 it does not fall below a tenth, which is the 5 expected in the fourth case.
    static constexpr DamageFactor Force[]{{DamageFactorType::AttackForce, 1}};
    struct Case {
        CharacterType OfTarget;
        float Value;
        DamageParams Hit;
        float Expected;
    };
    // Ice defence 2 takes the multiplier to 0 and leaves the fixed 3. Electric defence -1 adds at
    // most 0.3, so 10 becomes 13. Fire defence is no help against a hit without a spell type. A
    // deepen factor of -5 stops at 0.01 of 100. A negative fixed part ends at 0, not at healing.
    // Magic gives 10 * 2 * 0.75 + 1 = 16, with the factor 9 left out.
    const Case cases[]{
        {CharacterType::IceDefense,
         2,
         {.SpellType = SpellType::Ice, .FixedDamage = 3, .BaseDamage = 10},
         3},
        {CharacterType::ElectricDefense,
         -1,
         {.SpellType = SpellType::Electric, .BaseDamage = 10},
         13},
        {CharacterType::FireDefense, 1, {.BaseDamage = 10}, 10},
        {CharacterType::BaseDefense, 60, {.DamageFactors = Force}, 5},
        {CharacterType::BaseDefense,
         0,
         {.BaseDamage = 100, .CharacterSection = "Card", .DamageDeepenFactor = -5},
         1},
        {CharacterType::BaseDefense, 0, {.FixedDamage = -20, .BaseDamage = 10}, 0},
        {CharacterType::MagicDefense,
         0.25f,
         {.DamageType = DamageType::Magic,
          .FixedDamage = 1,
          .BaseDamage = 10,
          .RestrainFactor = 2,
          .MulDamageFactor = 9},
         16},
    };
    Attacker.GetCharacters().SetAttackForce(50);
    // Copied, since the attacker is entered into the hit and the table is constant. A new wolf for
    // each case keeps one case's defence out of the next.
    for (Case each : cases) {
        Actor& wolf = Spawn("Wolf");
        wolf.GetCharacters().SetValue(each.OfTarget, each.Value);
        each.Hit.Attacker = &Attacker;
        // Factors such as 0.3 and 0.01 have no exact binary form, so the comparison allows for
        // rounding.
        EXPECT_FLOAT_EQ(wolf.CalcDamage(each.Hit).Blood, each.Expected);
    }

    AddActors(R"({"Far": {"MaxDefenseDistance": 10, "MaxDistanceDefenseFactor": 0.75}})");
    GetFight().SetCityWallActor(&Attacker);
    DamageParams hit{.Attacker = &Attacker, .BaseDamage = 8};
    // Beyond the greatest distance the reduction stays at 0.75, and 8 becomes 2. On the other side
    // of the wall, at -50, nothing is taken off.
    EXPECT_EQ(Spawn("Far", 1, {0, 0, 50}).CalcDamage(hit).Blood, 2);
    EXPECT_EQ(Spawn("Far", 1, {0, 0, -50}).CalcDamage(hit).Blood, 8);
    // Equal limits leave a range of no width, which must not lead to a division by zero. A
    // distance of 5 lies short of it and takes nothing off.
    AddActors(R"({"Sharp": {"MinDefenseDistance": 10, "MaxDefenseDistance": 10}})");
    EXPECT_EQ(Spawn("Sharp", 1, {0, 0, 5}).CalcDamage(hit).Blood, 8);
}

TEST_F(ActorDamage, DrawsDependOnTheHitAndNotOnItsOutcome) {
    AddDefines<BuffDefine, InvincibleBuff>(R"({"Invincible": {}})");
    AddDefines<BuffDefine, PhysicalImmunityBuff>(R"({"Immune": {}})");
    const DamageParams full{
        .Attacker = &Attacker, .BaseDamage = 1, .EnableBreakOut = true, .EnableMiss = true};
    // Notes the count after the hit, so it stands last in the journal, behind the events.
    const auto draws = [&](const DamageParams& hit) {
        const int count = CountDraws([&] { Target.Damage(hit, {}); });
        Note(std::to_string(count));
        return TakeJournal();
    };
    EXPECT_EQ(draws(full), "dealt taken 2");
    // A hit without any damage raises no event and draws nothing.
    EXPECT_EQ(draws({.Attacker = &Attacker}), "0");
    Attacker.GetCharacters().SetBreakOut(2);
    // A break-out that is certain, or whose result is handed in as in the next case, needs no
    // draw.
    EXPECT_EQ(draws({.Attacker = &Attacker,
                     .BaseDamage = 1,
                     .EnableBreakOut = true,
                     .IsAlwaysBreakOut = true}),
              "dealt taken 0");
    EXPECT_EQ(draws({.Attacker = &Attacker,
                     .BaseDamage = 1,
                     .EnableBreakOut = true,
                     .IsUnifiedBreakOut = true,
                     .UnifiedBreakOutResult = {true, 9}}),
              "dealt taken 0");
    // The target began with 100, so the three hits took 4 in all. The 9 in the unified result has
    // not multiplied anything.
    EXPECT_EQ(Target.GetCharacters().GetCurrentBlood(), 96);

    Target.GetCharacters().SetMissRate(1);
    // A certain miss ends the calculation before the break-out draw and is reported to the
    // target's side alone.
    EXPECT_EQ(draws(full), "taken 1");
    Target.GetCharacters().SetMissRate(0);
    Target.AddBuff("Invincible");
    EXPECT_EQ(draws(full), "block 2");
    Buff* const immunity = Target.AddBuff("Immune");
    // Immunity is looked at ahead of invincibility, which is still there: no draw and not even a
    // block event.
    EXPECT_EQ(draws(full), "0");
    immunity->Destroy();

    // Keeps the dead target in place so that it can be hit again. The hit still makes its two
    // draws but raises no event.
    Target.SetDestroyOnDied(false);
    Target.Died();
    EXPECT_EQ(draws(full), "2");
    Attacker.Destroy();
    EXPECT_EQ(draws(full), "0");
}

TEST_F(ActorDamage, FiltersRunInHeapOrderAndTheLastChanceOnlyForALethalAmount) {
    using enum DamageFilterType;
    // Filters run in the order in which the heap stores them, not sorted by priority. "curio"
    // enters first, "x" rises above it, and "y" is not smaller than "x" and stays behind: x,
    // curio, y, although "curio" has the greatest priority number.
    Target.AddDamageByFilter(Normal, Shield("curio"), std::numeric_limits<int>::max());
    Target.AddDamageByFilter(Normal, Shield("x", 10), 0);
    Target.AddDamageByFilter(Normal, Shield("y"), 0);
    Attacker.AddDamageFilter(Normal, Shield("own", 5), 0);
    IDamageFilter& spare = Shield("spare", 1);
    Target.AddDamageByFilter(WillDied, spare, 0);

    // The attacker's filter takes 5 and "x" takes 10, so 99 of 100 blood is lost. That is not
    // lethal, and "spare" is not asked.
    Hit(114);
    EXPECT_EQ(TakeJournal(), "own:114 x:109 curio:99 y:99 dealt taken");
    // What is left is 1, equal to the remaining blood and so lethal. "spare" takes it off, and the
    // hit counts as blocked.
    Hit(16);
    EXPECT_EQ(TakeJournal(), "own:16 x:11 curio:1 y:1 spare:1 block");
    // The attacker's filter already brings the amount to 0. "x" is still asked, but the filters
    // after it are not.
    Hit(5);
    EXPECT_EQ(TakeJournal(), "own:5 x:0 block");

    Target.RemoveDamageByFilter(WillDied, spare);
    const DamageResult last = Hit(45);
    EXPECT_EQ(TakeJournal(), "own:45 x:40 curio:30 y:30 dealt taken kill");
    EXPECT_EQ(last.Blood, 30);
    // The result tells the amount of the hit, 30, apart from the blood that was really there to
    // lose, 1.
    EXPECT_EQ(last.BloodActual, 1);
}

TEST_F(ActorDamage, APassKeepsARemovedFilterAndSkipsADestroyedOne) {
    using enum DamageFilterType;
    IDamageFilter& removed = Shield("removed");
    auto* const pooled = ObjectPool::Instance().Rent<PooledFilter>();
    pooled->Change = [this](float&) { Note("pooled"); };
    AmountFilter first;
    first.Change = [&](float&) {
        // Removal in the middle of a pass takes effect from the next one, so "removed" still runs
        // in the first hit. The filter returned to the pool is skipped at once.
        Target.RemoveDamageByFilter(Normal, removed);
        ObjectPool::Instance().Return(pooled);
    };
    Target.AddDamageByFilter(Normal, first, 0);
    Target.AddDamageByFilter(Normal, *pooled, 0);
    Target.AddDamageByFilter(Normal, removed, 0);
    Hit(1);
    Hit(1);
    EXPECT_EQ(TakeJournal(), "removed:1 dealt taken dealt taken");
}

TEST_F(ActorDamage, CalculationFiltersReshapeTheHitAttackerFirst) {
    struct Reshape : ICalcDamageFilter {
        void Filter(Actor&, DamageParams& hit, DamageSource&) override {
            // Each filter appends its digit, so the result spells out the order: 0, then 2 from
            // the attacker, then 3 from the target, makes 23.
            hit.BaseDamage = hit.BaseDamage * 10 + Digit;
        }
        float Digit = 0;
    } dealt, taken;
    dealt.Digit = 2;
    taken.Digit = 3;
    Target.AddCalcDamageByFilter(taken, 0);
    // The same filter is also entered for hits dealt by the target. It must not act here, or a
    // further 3 would appear in the number.
    Target.AddCalcDamageFilter(taken, 0);
    Attacker.AddCalcDamageFilter(dealt, 0);
    EXPECT_EQ(Hit(0).Blood, 23);
    Attacker.RemoveCalcDamageFilter(dealt);
    EXPECT_EQ(Hit(0).Blood, 3);
}

TEST_F(ActorDamage, TheSourceThatACalculationFilterNamesReachesTheAbsorbersEventsAndKill) {
    AddDefines<BuffDefine, Buff>(R"({"Poison": {}})");
    struct Rename : ICalcDamageFilter {
        // The hit itself carries an empty source, so the name seen later can come only from this
        // filter, which runs while the amount is still being worked out.
        void Filter(Actor&, DamageParams&, DamageSource& source) override { source.Buff = Named; }
        Buff* Named = nullptr;
    } rename;
    struct Absorber : IDamageFilter {
        void Filter(Actor&, Actor&, float&, DamageType, DamageSource& source) override {
            Seen = source.ToString();
        }
        std::string Seen;
    } absorber;
    rename.Named = Attacker.AddBuff("Poison");
    Target.AddCalcDamageByFilter(rename, 0);
    Target.AddDamageByFilter(DamageFilterType::Normal, absorber, 0);
    Watch(Attacker.OnBuffDamage, "poisoned");
    Target.OnKilledBy +=
        [this](Actor&, Actor&, const DamageSource& source) { Note(source.ToString()); };

    // Lethal, so that one hit passes the source to the absorber, the buff damage event and the
    // kill.
    Hit(500);
    EXPECT_EQ(absorber.Seen, "Poison");
    EXPECT_EQ(TakeJournal(), "dealt taken poisoned kill Poison");
}

TEST_F(ActorDamage, BloodIsStolenFromAnAbsorbedHitAndNotByAnAttackerThatItEnded) {
    Attacker.GetCharacters().SetBloodStealRate(0.5f);
    Attacker.GetCharacters().SetCurrentBlood(10);
    // Takes off the whole first hit. The theft still counts from the amount before absorption: 0.5
    // * 20 raises the attacker from 10 to 20.
    Target.AddDamageByFilter(DamageFilterType::Normal, Shield("wall", 20), 0);
    Hit(20);
    EXPECT_EQ(Attacker.GetCharacters().GetCurrentBlood(), 20);

    // Ends the attacker in the middle of its own hit, between the damage event and the kill. The
    // hit has to run on to the kill with an attacker that is already gone.
    Target.OnDamagedBy += [](Actor&, Actor& attacker, const DamageResult&) { attacker.Died(); };
    Hit(500);
    EXPECT_EQ(TakeJournal(), "wall:20 block wall:500 dealt taken kill");
    EXPECT_TRUE(Attacker.IsDestroyed() && Target.IsDestroyed());
}

TEST_F(ActorDamage, HealingReportsTheGainAndMagicTheRequest) {
    AddDefines<BuffDefine, DisableTreatBuff>(R"({"Wound": {}})");
    Watch(Attacker.OnTreat, "healer");
    Target.OnTreatedBy += [this](Actor&, Actor&, float gain) { Note(Format("{0}", gain)); };
    Target.DecCurrentBlood(30);
    Buff* const wound = Target.AddBuff("Wound");
    // The wound stops the treatment altogether, so it raises no event on either side.
    Target.Treat(Attacker, 5);
    wound->Destroy();
    // Of the 50 asked for, 30 are missing and 30 are reported. The second treatment finds full
    // blood and reports nothing.
    Target.Treat(Attacker, 50);
    Target.Treat(Attacker, 50);
    EXPECT_EQ(TakeJournal(), "healer 30");

    Characters& stats = Target.GetCharacters();
    Target.OnAddMagic += [this](Actor&, float magic, bool brokeOut) {
        Note(Format(brokeOut ? "{0}!" : "{0}", magic));
    };
    // Empties the magic, so that the sum at the end starts from 0.
    Target.CostMagic(99);
    // Adding nothing costs no draw and raises no event, whereas any real amount draws once, even
    // at a rate of 0.
    EXPECT_EQ(CountDraws([&] { Target.AddMagic(0); }), 0);
    EXPECT_EQ(CountDraws([&] { Target.AddMagic(2); }), 1);
    // A rate of 0.25 raised by the factor 3 is 0.25 * (1 + 3) = 1, so the break-out is certain. It
    // multiplies by 3 * (1 + 0.5) = 4.5 and turns 4 into 18, while the event still reports the 4
    // that were asked for.
    stats.SetMagicBreakOutRate(0.25f);
    stats.SetMagicBreakOutRateFactor(3);
    stats.SetMagicBreakOut(3);
    stats.SetMagicBreakOutFactor(0.5f);
    Target.AddMagic(4);
    EXPECT_EQ(TakeJournal(), "2 4!");
    EXPECT_EQ(stats.GetCurrentMagic(), 2 + 4 * 3 * 1.5f);
}

} // namespace
} // namespace Wallkeep::AppCore
