/*
 * Runs each kind of curio trigger through a script of card moves and compares what the trigger
 * reports after every move. The curio Relic ties a trigger named Tested to the effect Probe; a
 * test defines that trigger, calls Begin and then makes its moves or hits. The journal holds the
 * fires, with the cards they name, and the progress numbers, in the order they happen. Triggers
 * that save the wall from death have tests of their own, which also count random draws.
 */
#include <vector>

#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "tests/roguelike/curio/curio_fixture.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

// The curio refers to Tested by name only, so each test must call DefineTrigger before Begin.
class ActiveTriggerTest : public CurioFixture {
protected:
    ActiveTriggerTest() {
        GiveCurio("Relic", R"([{"ConditionTrigger": "Tested", "EffectExecutors": ["Probe"]}])");
    }
};

/// A move, and the journal that it leaves.
struct Turn {
    // In a choice such as "Base2/Base1" the first card is chosen and the others are passed over. A
    // star doubles a card, so "Base1*" makes a trigger that fires for every Base1 fire twice.
    // Words such as draw, discard and refresh start the other moves.
    const char* Move;
    // Left out, it still checks something: the move must leave the journal empty.
    const char* Journal = "";
};

// One row of the table. In QualityCount, with a target of 2 golden cards, Base1 leaves nothing,
// Gold1 leaves "1", Omen leaves "2 fire(Omen)" and another Gold1 leaves nothing, as the trigger
// has already fired. The order inside a journal counts: "fire() 2" in SameCardInARow means that
// the progress came after the fire.
struct Script {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores. Kind may repeat, as it does for AfterRefreshCardsTrigger.
    const char* Name;
    const char* Kind;
    std::string Fields;
    std::vector<Turn> Turns;
};

// GoogleTest finds this overload by the argument's type and prints the kind in place of the raw
// bytes of the struct.
void PrintTo(const Script& script, std::ostream* out) {
    *out << script.Kind;
}

// Yields the whole FloatParams member. Two of these in one define would repeat the key, which is
// why SomeAtLevel spells out both of its numbers in one array.
std::string Number(std::string_view name, float value) {
    return Format(R"("FloatParams": [{{"Name": "{0}", "Value": {1}}}])", name, value);
}

// The same two names serve card and quality triggers alike. CardEveryTime fires for Base1 and for
// Omen, so card triggers take both values whatever their names, while quality triggers must not be
// misled by the second one.
std::string Texts(std::string_view first, std::string_view second = "Nonsense") {
    return Format(R"("StringParams": [{{"Name": "QualityType", "Value": "{0}"}},
                                      {{"Name": "Other", "Value": "{1}"}}])",
                  first, second);
}

// Joins two lists of JSON members. Neither may be empty, or the comma would be left without a
// neighbour.
std::string Both(const std::string& first, const std::string& second) {
    return first + ", " + second;
}

// A "Plus" card of a new skill brings its base card along, and so makes level 2.
// clang-format off
const Script Scripts[] = {
    {"Base", "ActiveTriggerBase", "", {{"Base1"}, {"refresh"}, {"discard Base2"}}},

    {"SomeOfCards", "AfterChosenSomeOfSpecifySkillCardsTrigger",
     Both(Number("TargetCount", 2), Texts("Base1", "Base2")),
     {{"Base1*"}, {"Base3"}, {"Base2", "fire()"}, {"Base2"}}},
    {"CardCountRoundsToEvenAndCountsCopies", "AfterChosenSpecifyCardCountTrigger",
     Both(Number("TargetCount", 2.5f), Texts("Plus1")),
     {{"Base1"}, {"Plus1*", "fire(Plus1)"}, {"Plus1"}}},
    {"CardCountOfZero", "AfterChosenSpecifyCardCountTrigger", Texts("Base1"), {{"Base1"}}},
    {"CardEveryTime", "AfterChosenSpecifyCardEveryTimeTrigger", Texts("Base1", "Omen"),
     {{"Base1*", "fire(Base1) fire(Base1)"}, {"Base2/Base1"}, {"Omen", "fire(Omen)"}}},
    {"QualityCount", "AfterChosenSpecifyQualityCardCountTrigger",
     Both(Number("TargetCount", 2), Texts("Golden")),
     {{"Base1"}, {"Gold1", "1"}, {"Omen", "2 fire(Omen)"}, {"Gold1"}}},
    {"QualityCountPastTheIntRange", "AfterChosenSpecifyQualityCardCountTrigger",
     Both(Number("TargetCount", 1e10f), Texts("Golden")), {{"Gold1", "1"}, {"Gold2", "2"}}},
    {"QualityByNumber", "AfterChosenSpecifyQualityCardTrigger", Texts("2"),
     {{"Base1"}, {"Gold1", "fire(Gold1)"}, {"Omen", "fire(Omen)"}}},
    {"MisspeltQualityIsBlue", "AfterChosenSpecifyQualityCardTrigger", Texts("golden"),
     {{"Base1", "fire(Base1)"}, {"Gold1"}}},
    {"CardPassedOver", "AfterNotChosenSpecifyCardEveryTimeTrigger", Texts("Base1", "Base2"),
     {{"Base1/Base3"}, {"Base3/Base1/Base2", "fire()"}, {"Plus1*/Base2", "fire() fire()"}}},
    {"QualityPassedOver", "AfterNotChosenSpecifyCardQualityEveryTimeTrigger", Texts("Golden"),
     {{"Gold1/Base2"}, {"Base2/Omen"}, {"Plus1/Gold1/Gold2", "fire()"}}},
    {"SameCardInARow", "ContinuousChosenSameSkillCardTrigger", Number("TargetCount", 2),
     {{"Base1", "1"}, {"Plus1"}, {"Plus1", "fire() 2"}, {"Plus1"}, {"Omen*", "1 fire() 2"}}},
    {"ThreeDoubles", "TripleDoubleCardTrigger", "",
     {{"Base1*/Base2*"}, {"Base1*/Base2*/Base3**"}, {"Base1*/Base2*/Base3*", "fire()"}}},

    {"FirstDouble", "FirstTimeDoubleCardTrigger", "",
     {{"draw Base1/Base2**"}, {"draw Base1/Base2*", "fire()"}, {"draw Base1*"}}},
    {"SameGroup", "SameCardGroupTrigger", "",
     {{"draw Base1/Plus1"}, {"draw Base1/Plus1/Gold2"}, {"draw Base1/Gold2/Plus1"},
      {"draw Base1/Plus1/Gold1", "fire()"}, {"draw Omen/Omen/Omen", "fire()"}}},
    {"EveryRefresh", "AfterRefreshCardsTrigger", "",
     {{"refresh", "fire()"}, {"draw Base1"}, {"refresh", "fire()"}, {"refresh", "fire()"}}},
    {"TriggerCountLimits", "AfterRefreshCardsTrigger", R"("TriggerCount": 2)",
     {{"refresh", "fire()"}, {"refresh", "fire()"}, {"refresh"}}},
    {"SecondRefresh", "RefreshCardsCountEqualSpecifyTrigger", Number("TargetCount", 2),
     {{"refresh"}, {"refresh", "fire()"}, {"refresh"}}},
    {"Discarded", "DiscardCardChosenTrigger", "",
     {{"Base1/Base2"}, {"discard Base2/Base3", "fire(Base2)"}}},
    {"Spared", "DiscardCardNotChosenTrigger", "",
     {{"discard Base2/Base4/Base3", "fire(Base4,Base3)"}, {"discard Base1", "fire()"}}},

    {"AllAtLevel", "AllSkillsLevelIsSameTrigger", Number("TargetLevel", 1),
     {{"Base0", "1"}, {"Base1", "2"}, {"Base2", "3"}, {"Base3", "4"}, {"Base4", "5 fire()"},
      {"Plus4"}}},
    {"AllAtLevelOvershot", "AllSkillsLevelIsSameTrigger", Number("TargetLevel", 2),
     {{"Base0"}, {"Plus0", "1"}, {"Plus1", "2"}, {"Plus1", "0"}, {"Plus2"}}},
    {"SomeAtLevel", "SomeOfSkillsLevelIsSameTrigger",
     R"("FloatParams": [{"Name": "Count", "Value": 2}, {"Name": "TargetLevel", "Value": 2}])",
     {{"Base0"}, {"Base1"}, {"Plus2", "1"}, {"Plus2", "0"}, {"Plus0"}, {"Plus1", "2 fire()"},
      {"Plus3"}}},
    {"Straight", "SkillContinuousLevelTrigger", "",
     {{"Plus0*"}, {"Base1"}, {"Plus2***"}, {"Plus3**"}, {"Base4", "4"},
      {"Plus4", "5 fire()"}, {"Plus4"}}},
    {"StraightOutOfReach", "SkillContinuousLevelTrigger", "",
     {{"Base0"}, {"Plus1"}, {"Plus2**"}, {"Plus3***"}, {"Base4", "4"},
      {"Plus2", "3 0"}, {"Omen"}, {"Plus2"}}},
    {"AnySkillAtLevel", "AnySkillLevelUpSpecifyTrigger",
     Both(Number("TargetLevel", 3), R"("TriggerCount": 3)"),
     {{"Plus1", "2"}, {"Base2"}, {"Omen"}, {"Gold1", "3 fire(Gold1)"}, {"Plus2*"}}},
    {"SkillLevelPastTheIntRange", "AnySkillLevelUpSpecifyTrigger", Number("TargetLevel", 1e10f),
     {{"Plus1", "2"}, {"Gold1", "3"}}},
    {"SkillOfOneQuality", "ChosenSpecifyQualityUpgradeSkillTrigger",
     Both(Number("TargetLevel", 3), Texts("Blue")),
     {{"Plus1", "2"}, {"Base2"}, {"Gold1", "1"}, {"Omen"}, {"Plus2*", "2 fire() 3"},
      {"Plus3*", "fire()"}}},
    {"SkillsOfOneElement", "LearnSameSpellSkillCountTrigger", Number("TargetCount", 3),
     {{"Base0"}, {"Base4"}, {"Base2"}, {"Base1"}, {"Base3", "fire(Base4,Base1,Base3)"},
      {"Plus3"}}},
    {"LevelsOfOneElement", "SpellSkillsGroupTotalLevelTrigger", Number("TargetLevel", 2),
     {{"Plus0"}, {"Base1"}, {"Base2"}, {"Base3", "fire(Base1,Base2,Base3)"}, {"Omen"},
      {"Plus2", "fire(Base1,Base2,Base3)"}, {"Omen"}}},
};
// clang-format on

class TriggerScriptTest : public ActiveTriggerTest, public testing::WithParamInterface<Script> {};

TEST_P(TriggerScriptTest, FiresAndShowsProgress) {
    const Script& script = GetParam();
    DefineTrigger("Tested", script.Kind, script.Fields);
    // The second run gets the same objects from the pool.
    for (const int run : {1, 2}) {
        // Counts, progress and used-up fires from the first run must be gone by now.
        // TriggerCountLimits shows it: its two fires have to come again in the second run.
        Begin();
        for (const Turn& turn : script.Turns) {
            Move(turn.Move);
            // The journal is taken after every move, so an entry that comes one move early or late
            // fails at that turn. The index in the message needs `turn` to be a reference into the
            // vector.
            EXPECT_EQ(TakeJournal(), turn.Journal)
                << "run " << run << ", turn " << &turn - script.Turns.data() << ": " << turn.Move;
        }
    }
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, TriggerScriptTest, testing::ValuesIn(Scripts),
                         [](const auto& row) { return row.param.Name; });

TEST_F(ActiveTriggerTest, DeathImmuneSavesTheWallOnce) {
    DefineTrigger("Tested", "DeathImmuneTrigger", Number("Possibility", 1));
    Begin();
    Actor& slime = Spawn("Slime");
    Actor& wall = GetWall();

    // A hit that the wall survives must not touch the generator; the chance is drawn for a deadly
    // hit only.
    EXPECT_EQ(CountDraws([&] { Hit(slime, wall, 10); }), 0);
    EXPECT_EQ(CountDraws([&] { Hit(slime, wall, 5000); }), 1);
    EXPECT_EQ(TakeJournal(), "fire()");
    // 990 is what the hit of 10 left, so the deadly hit took no blood at all.
    EXPECT_EQ(wall.GetCharacters().GetCurrentBlood(), 990);

    // The trigger is spent after one rescue: it makes no further draw, even with a Possibility of
    // 1, and the wall dies.
    EXPECT_EQ(CountDraws([&] { Hit(slime, wall, 5000); }), 0);
    EXPECT_EQ(wall.GetState(), AppCore::ActorState::Died);
}

TEST_F(ActiveTriggerTest, DeathImmuneDrawsEvenWithoutAChance) {
    DefineTrigger("Tested", "DeathImmuneTrigger");
    Begin();
    Actor& slime = Spawn("Slime");
    // Without a Possibility the rescue cannot succeed, but the draw is still made. Skipping it
    // would shift the random numbers that follow in the fight.
    EXPECT_EQ(CountDraws([&] { Hit(slime, GetWall(), 5000); }), 1);
    EXPECT_EQ(GetWall().GetState(), AppCore::ActorState::Died);
    EXPECT_EQ(TakeJournal(), "");
}

} // namespace

} // namespace Wallkeep::DuruderuzOdov
