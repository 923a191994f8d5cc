/*
 * Checks how damage is summed per run, per card and per skill, and for how long a card or skill
 * counts as active. The fixture adds the player at once, so the heroes exist before a test begins.
 * Hit() raises a hero's damage event by hand, Wait() moves the clock, and ReadOut() turns the
 * records into "name damage milliseconds" lines. Because no frames are stepped, the expected
 * durations are exact sums of the waits.
 */
#include "roguelike/models/player_damage_statistician.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "fight_core/skills/skill.h"
#include "platform/engine/transform.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "tests/roguelike/models/heroes_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DamageStatisticsTest : public HeroesTest {
protected:
    DamageStatisticsTest() { AddPlayer(); }

    PlayerDamageStatistician& GetStats() { return GetPlayer().GetPlayerDamageStatistician(); }
    void Wait(int milliseconds) { GetLogic().GetTimeClock().AdvanceTime(milliseconds); }

    /// A hit of which the victim had only half the blood to lose.
    void Hit(int heroIndex, float blood) {
        Actor& hero = GetHero(heroIndex).GetActor();
        // Hit(1, 10) reports 20 blood of which 10 was really lost. The two numbers differ so that
        // a test can tell which of them was counted.
        hero.OnDamage(hero, GetWall(), {.Blood = 2 * blood, .BloodActual = blood});
    }

    template <class TDefine = SkillCardLevelDefine>
    std::vector<std::string> ReadOut() {
        std::vector<std::string> lines;
        // The type of the callback's first parameter selects the records: card levels by default,
        // skills with SkillDefine. Returning true asks for the next record.
        GetStats().Foreach([&](const TDefine& define, double damage, std::int64_t duration) {
            lines.push_back(Format("{0} {1} {2}", define.Name, damage, duration));
            return true;
        });
        return lines;
    }
};

TEST_F(DamageStatisticsTest, TheTotalRoundsHalfToEvenAndCountsOverflowOnRequest) {
    int changeCount = 0;
    GetStats().OnDamageChanged += [&](auto&) { ++changeCount; };
    // The total goes 0, 2, 4 and stays at 4: a half goes to the even neighbour and the negative
    // hit takes nothing away. The event fires when the total moves, so four hits give two notices.
    for (const float blood : {0.5f, 1.5f, 2.5f, -3.0f}) {
        Hit(1, blood);
    }
    EXPECT_EQ(GetStats().GetTotalDamage(), 4u);
    EXPECT_EQ(changeCount, 2);

    GetStats().SkillDamageIncludeOverflow = true;
    Hit(1, 10);
    // Hero 1 holds no card, so its damage enters the total without making a line.
    EXPECT_THAT(ReadOut(), IsEmpty());
    GetStats().Clear();
    Hit(1, 10);
    // This is 4 plus a single hit of 20, counted with its overflow. The hit after Clear() no
    // longer counts, and Clear() leaves the total as it was.
    EXPECT_EQ(GetStats().GetTotalDamage(), 24u);
}

TEST_F(DamageStatisticsTest, AHitPastThe32BitRangeCountsInFullAndTheTotalStopsAtItsEnd) {
    Hit(1, 3e9f);
    EXPECT_EQ(GetStats().GetTotalDamage(), 3'000'000'000u);
    // The first of these hits already exceeds 64 bits. The further ones show that the total stays
    // at its end and does not wrap around.
    for (int i = 0; i < 3; ++i) {
        Hit(1, std::numeric_limits<float>::max());
    }
    EXPECT_EQ(GetStats().GetTotalDamage(), std::numeric_limits<std::uint64_t>::max());
}

TEST_F(DamageStatisticsTest, ACardsPeriodsAddUpToOneLine) {
    // The second before each Teach() passes without a card and is not counted. The two held
    // periods give 3000 + 1000 = 4000 ms and the two hits 5 + 5 = 10.
    for (const int held : {3000, 1000}) {
        Wait(1000);
        Teach("Base1");
        Hit(0, 5);
        Wait(held);
        GetHeroes().ClearAllSkillCards();
    }
    EXPECT_THAT(ReadOut(), ElementsAre("Base1_0 10 4000"));

    // "Plus1" continues the line of its base card "Base1_0", although that card was cleared
    // before.
    Teach("Plus1");
    Wait(2000);
    EXPECT_THAT(ReadOut(), ElementsAre("Base1_0 10 6000"));
    // Complete() stops the time but not the damage: the 500 ms are left out and the hit of 2 is
    // added. The log then shows 12 damage over 6 seconds, which is 2.00 per second.
    GetStats().Complete();
    Wait(500);
    Hit(0, 2);
    EXPECT_THAT(ReadOut(), ElementsAre("Base1_0 12 6000"));
    EXPECT_EQ(GetStats().AddedLevelDefines.GetCount(), 2);

    std::string log;
    GetStats().BuildLog(log);
    EXPECT_EQ(log, "技能伤害统计: \nBase1-: damge = 12.00, dps = 2.00\n");
}

TEST_F(DamageStatisticsTest, ANewRecordTakesThePlaceThatWasFreedLast) {
    for (const char* card : {"Base0", "Base1", "Base2"}) {
        Teach(card);
    }
    // Clearing hero 0 and then hero 1 frees places 0 and 1 in that order. "Base3" takes place 1,
    // freed last, and "Base4" place 0. Ended records are listed first, then the running ones by
    // place.
    GetHero(0).GetSkillCardItemManager().Clear();
    GetHero(1).GetSkillCardItemManager().Clear();
    Teach("Base3");
    Teach("Base4");
    EXPECT_THAT(ReadOut(), ElementsAre("Base0_0 0 0", "Base1_0 0 0", "Base4_0 0 0", "Base3_0 0 0",
                                       "Base2_0 0 0"));
}

TEST_F(DamageStatisticsTest, HeroesThatAreMadeLaterAreAnnouncedAndCounted) {
    std::vector<int> announced;
    const auto births = GetHeroes().OnNotifyCreatePetHero.Subscribe(
        [&](PetHeroManager&, PetHero&, int index) { announced.push_back(index); });
    // Drops the heroes made with the player. Teaching then creates new ones on demand, starting
    // again from index 0.
    GetHeroes().Clean();
    Teach("Base0");
    Teach("Base1");
    Hit(1, 5);

    EXPECT_THAT(announced, ElementsAre(0, 1));
    EXPECT_EQ(GetHero(1).GetActor().GetNode().GetPosition(),
              GetLogic().GetPetHeroBornPoints()[1]->GetPosition());
    EXPECT_THAT(ReadOut(), ElementsAre("Base0_0 0 0", "Base1_0 5 0"));
}

TEST_F(DamageStatisticsTest, SkillsAreCountedFromTheirFirstHitOnceSubscribed) {
    Actor& hero = Teach("Base1")->GetActor();
    Skill& skill = *hero.GetSpecialSkills().at(0);
    // The test makes this subscription itself, and the skill record depends on it.
    const auto counting =
        hero.OnSkillDamage.Subscribe(Bind<&PlayerDamageStatistician::OnSkillDamage>(&GetStats()));
    Actor& slime = Spawn("Slime");
    AppCore::DamageSource source;
    for (int hit = 0; hit < 2; ++hit) {
        Wait(700);
        skill.Attack(slime, source);
    }
    // The skill's time runs from its first hit, at 700 of 1400 ms, and the card's from when it was
    // taught. The skill line has the full damage of 120, the card line the 100 blood that the
    // Slime could lose.
    EXPECT_THAT(ReadOut<AppCore::SkillDefine>(), ElementsAre("Skill1 120 700"));
    EXPECT_THAT(ReadOut(), ElementsAre("Base1_0 100 1400"));
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
