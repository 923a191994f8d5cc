/*
 * Plays the sample with numbers of its content edited, and checks what the fight makes of extreme
 * ones: counts past the int range, times under a millisecond or below zero, very long times. The
 * edits go in through Start, and Play returns a RunSummary. The tests judge by the run's digest,
 * by its errors, or by the figures that a DartWatch gathers from the fight while it is played.
 */
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/exception.h"
#include "base/format.h"
#include "common/timers/logic_time.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/skills/skill_define.h"
#include "sample/app/run/run_view.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

// 2147483647 for an int of 32 bits: the 2e9 used below fits under it, and 1e10 does not.
constexpr int MostInt = std::numeric_limits<int>::max();

/// What the darts of one skill came to in a run: the most hits that one may make, the most that
/// were made in a frame, and the most that one fire made.
struct DartFigures {
    // Stays 0 when no dart of the skill is seen, so a watch on a skill that is not fired fails the
    // test instead of passing unnoticed.
    int MostHitTimes = 0;
    int MostInAFrame = 0;
    int MostInAFire = 0;
};

/// Watches the darts of one skill, and changes nothing in the run.
class DartWatch final : public IRunView {
public:
    explicit DartWatch(std::string skill) : _skill(std::move(skill)) {}

    // Counting lasts from here to Close. Figures keep their values after that, for the tests to
    // read once Play has returned.
    void Open(AppCore::ISingleFightController& fight) override {
        _added = fight.OnDartAdded.Subscribe([this](auto&, AppCore::Dart& dart) { Count(dart); });
    }

    DuruderuzOdov::IPlotActorBody* ShowGround(AppCore::Actor&) override { return nullptr; }

    void Close() override { _added = {}; }

    DartFigures Figures;

private:
    void Count(const AppCore::Dart& dart) {
        const AppCore::SkillDefine* skill = dart.GetSkillDefine();
        if (!skill || skill->Name != _skill) {
            return;
        }
        Figures.MostHitTimes = std::max(Figures.MostHitTimes, dart.GetMaxHitTimes());
        // Darts added at the same logic time share a key, whose count starts at 0: three of them
        // give 1, 2 and 3. Two fires of the skill in one frame add up.
        Figures.MostInAFrame = std::max(Figures.MostInAFrame, ++_byFrame[LogicTime::Now()]);
        // A fire numbers its darts from 1.
        Figures.MostInAFire = std::max(Figures.MostInAFire, dart.GetOrder());
    }

    std::string _skill;
    std::map<std::int64_t, int> _byFrame;
    Subscription _added;
};

/// A number that ends a record of the sample's content.
struct NumberCase {
    const char* File;
    /// What comes before the number.
    std::string Lead;
    // Kept as text, because the edit has to find it just as the file spells it.
    const char* Number;
    const char* Mode;
    int Seed;
};

// In each run the edited buff or card takes part, so that its number changes the run.
const NumberCase Cases[] = {
    {"ClientBuffDefines.json",
     R"("Buttress": {"EntityType": "AppCore.Buffs.ShieldBuff", "Delta": )", "20", "deadman", 1},
    {"SkillCardLevelDefines.json", R"("Type": "DartHitTimes", "Value": )", "1", "standard", 1},
    {"SkillCardLevelDefines.json", R"("Type": "RepeatCount", "Value": )", "1", "standard", 1},
};

// The closing brace belongs to the found text, so that the whole number is matched: a 1 would
// otherwise also be found at the start of 10 or 1.5. The number must therefore be the last entry
// of its object.
EditedContent::Edit Replace(const NumberCase& number, const std::string& replacement) {
    return {number.File, number.Lead + number.Number + "}", number.Lead + replacement + "}"};
}

TEST_F(SimulatorTest, ACountPastTheIntRangePlaysAsOneJustWithinIt) {
    for (const NumberCase& number : Cases) {
        SCOPED_TRACE(Format("{0}{1} in {2}", number.Lead, number.Number, number.File));
        const auto play = [&](const char* replacement) {
            return Start(1, {Replace(number, replacement)}).Play(number.Mode, number.Seed);
        };
        // 2e9 is held by an int and 1e10 is not. Equal digests mean that the larger count neither
        // wrapped round nor was dropped, but played like the smaller one.
        const std::string within = play("2e9").Digest;
        const RunSummary past = play("1e10");
        ExpectSettledCleanly(past);
        EXPECT_EQ(past.Digest, within);
    }
}

// A timer of 0 ms never ticks: a dead monster would never vanish, and a buff never end.
TEST_F(SimulatorTest, ATimeBelowAMillisecondTicksInTheNextFrame) {
    // 0.0004 s is 0.4 ms, which comes to 0 in whole milliseconds, whether cut or rounded.
    const struct {
        const char* Name;
        EditedContent::Edit Edit;
        const char* Mode;
    } cases[] = {
        {"DiedTime",
         {"ClientActorDefines.json", R"("DiedTime": 0.3,)", R"("DiedTime": 0.0004,)"},
         "challenge"},
        // Every draw of the monsters' brains lies under a millisecond.
        {"ThinkInterval",
         {"ClientAIDefines.json", R"("ThinkInterval": 0.3, "MaxThinkInterval": 0.5)",
          R"("ThinkInterval": 0.0004, "MaxThinkInterval": 0.0004)"},
         "standard"},
        {"Duration",
         {"ClientBuffDefines.json", R"("Duration": 0.1,)", R"("Duration": 0.0004,)"},
         "challenge"},
    };
    for (const auto& [name, edit, mode] : cases) {
        SCOPED_TRACE(name);
        const RunSummary run = Start(1, {edit}).Play(mode, 1);
        EXPECT_TRUE(run.IsFinished()) << run.Unfinished;
        ExpectSettledCleanly(run);
    }
}

// Each was refused by a bound that it does not pass.
TEST_F(SimulatorTest, ContentThatADesignerMeansPlaysWithoutAnError) {
    // The figures look out of bounds but have a meaning: a duration of 9999999 s is 9999999000 ms,
    // more than an int holds, and -1 stands for no slot.
    const struct {
        const char* Name;
        EditedContent::Edit Edit;
        const char* Mode;
    } cases[] = {
        {"a dart that hits each target once",
         {"ClientDartDefines.json", R"("HitTimes": 2, "HitCdTime": 1)",
          R"("HitTimes": 2, "HitCdTime": 9999999)"},
         "standard"},
        {"a buff for ever",
         {"ClientBuffDefines.json", R"("Duration": 3, "Interval": 1,)",
          R"("Duration": 9999999, "Interval": 1,)"},
         "standard"},
        {"a pet that goes into no slot",
         {"PetDefines.json", R"("Owl": {)",
          R"("Acorn": {"Type": "Stuff", "SlotIndex": -1, "IsEmpty": true}, "Owl": {)"},
         "standard"},
    };
    for (const auto& [name, edit, mode] : cases) {
        SCOPED_TRACE(name);
        ExpectSettledCleanly(Start(1, {edit}).Play(mode, 1));
    }
}

TEST_F(SimulatorTest, AStreamOfSpacedVolleysMakesThemAll) {
    DartWatch watch("ShootArrows");
    // 150 repeats at 0.05 s apart take 7.5 s, so one fire goes on over many frames. The order of
    // its last dart equals the number of volleys, as long as a volley is one dart.
    const RunSummary run = Start(1, {{"ClientSkillDefines.json", R"("DartRepeatInterval": 0.15,)",
                                      R"("DartRepeatInterval": 0.05, "DartRepeatCount": 150,)"}})
                               .Play("standard", 1, &watch);
    ExpectSettledCleanly(run);
    // The first volley, the 150 after it, and the one that SecondVolley adds.
    EXPECT_EQ(watch.Figures.MostInAFire, 152) << run.ToAccount();
}

// Burning's duration comes to -1 s with the card, at every cast of the pot.
TEST_F(SimulatorTest, ABuffMadeShorterThanNothingIsNamedOnce) {
    // The card's -10 takes the duration below MinDuration, which holds it at -1; that is the
    // figure the message has to give.
    const RunSummary run =
        Start(1, {{"ClientBuffDefines.json", R"("Duration": 3, "Interval": 1,)",
                   R"("Duration": 3, "MinDuration": -1, "Interval": 1,)"},
                  {"SkillCardLevelDefines.json",
                   R"({"Name": "FirePot", "Type": "SkillFireRange", "Value": 0.25})",
                   R"({"Name": "FirePot", "Type": "SkillFireRange", "Value": 0.25},
                      {"Name": "FirePot", "Type": "BuffDuration", "Value": -10})"}})
            .Play("standard", 2);
    EXPECT_EQ(run.Errors, 1) << run.ToAccount();
    // Fatal, because the lines below index Problems[0].
    ASSERT_EQ(Problems.size(), 1u);
    EXPECT_THAT(Problems[0], testing::HasSubstr("ClientBuffDefines.json: Burning.Duration: "
                                                "LogicTimer timer's interval is invalid"));
    EXPECT_THAT(Problems[0], testing::HasSubstr("comes to -1 s"));
}

TEST_F(SimulatorTest, ACountPastItsRangeTakesItsLargestFigure) {
    // Takes the interval between volleys out of the skill; only the case of volleys with no
    // spacing adds this edit.
    const EditedContent::Edit unspacedArrows = {
        "ClientSkillDefines.json", R"("DartShotAngle": 4, "DartRepeatInterval": 0.15,)",
        R"("DartShotAngle": 4,)"};
    const struct {
        const char* Name;
        NumberCase Number;
        const char* Replacement;
        const char* Skill;
        // Filled with a pointer to a member of DartFigures, which std::function calls like a
        // getter, so the loop need not know which figure a case is about.
        std::function<int(const DartFigures&)> Figure;
        // For the volleys this is MostDartRepeats + 1, as the first volley is not a repeat.
        int Expected;
        std::vector<EditedContent::Edit> Also;
    } cases[] = {
        {"hits past the int range stop at the largest int",
         {"SkillCardLevelDefines.json", R"("Type": "DartHitTimes", "Value": )", "1", "standard", 1},
         "1e10",
         "ShootArrows",
         &DartFigures::MostHitTimes,
         MostInt},
        {"volleys with no spacing past the int range stop at the most of a fire",
         {"SkillCardLevelDefines.json", R"("Type": "RepeatCount", "Value": )", "1", "standard", 1},
         "1e10",
         "ShootArrows",
         &DartFigures::MostInAFire,
         AppCore::MostDartRepeats + 1,
         {unspacedArrows}},
        {"the largest count that a card may add makes the most darts of a volley",
         {"SkillCardLevelDefines.json", R"("Name": "IceShards", "Type": "DartCount", "Value": )",
          "2", "standard", 1},
         "1000",
         "ThrowShards",
         &DartFigures::MostInAFrame,
         AppCore::MostDartsPerVolley},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Name);
        DartWatch watch(test.Skill);
        std::vector<EditedContent::Edit> edits = test.Also;
        edits.push_back(Replace(test.Number, test.Replacement));
        const RunSummary run = Start(1, edits).Play(test.Number.Mode, test.Number.Seed, &watch);
        ExpectSettledCleanly(run);
        EXPECT_EQ(test.Figure(watch.Figures), test.Expected) << run.ToAccount();
    }
}

} // namespace
} // namespace Wallkeep::Sample
