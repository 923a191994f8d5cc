#include <cstdint>
#include <limits>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/format.h"
#include "common/messaging/pub_sub_system.h"
#include "fight_core/controllers/fight_controller.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/game_logic/union.h"
#include "roguelike/pub_sub/fight_settlement_msg.h"
#include "sample/app/run/run_view.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

using DuruderuzOdov::AbyssChallengeFightSettlementMsg;
using DuruderuzOdov::DeadmanFightSettlementMsg;
using testing::Field;
using testing::Gt;
using testing::IsEmpty;
using testing::Matcher;
using testing::Not;

/// What a run settled, beyond its summary. It watches the fight as a view does.
struct Outcome final : IRunView {
    std::string Settlement;
    std::string Digest;
    std::uint64_t Damage = 0;
    std::vector<std::string> Curses;
    /// When the run settled.
    int LiveMonsters = 0;

    void Open(AppCore::ISingleFightController& fight) override { _fight = &fight; }
    DuruderuzOdov::IPlotActorBody* ShowGround(AppCore::Actor& /*plotActor*/) override {
        return nullptr;
    }
    void Close() override { _fight = nullptr; }

    void HearDeadman(const DeadmanFightSettlementMsg& message) {
        Damage = message.ResultReport->Data.TotalDamage;
        const auto* monsters =
            _fight ? _fight->GetActorsByUnion(DuruderuzOdov::Union::Monster) : nullptr;
        LiveMonsters = monsters ? monsters->GetCount() : 0;
    }

    void HearChallenge(const AbyssChallengeFightSettlementMsg& message) {
        Curses = message.ResultReport->Data.MonsterBuffs;
    }

    friend void PrintTo(const Outcome& outcome, std::ostream* out) {
        *out << '"' << outcome.Settlement << "\", " << outcome.Damage << " damage, "
             << testing::PrintToString(outcome.Curses) << ", " << outcome.LiveMonsters
             << " monsters live at the end";
    }

private:
    AppCore::ISingleFightController* _fight = nullptr;
};

class SpawnNumbersTest : public SimulatorTest {
protected:
    Outcome Play(const char* mode, int seed, std::vector<EditedContent::Edit> edits) {
        Simulator& simulator = Start(1, std::move(edits));
        Outcome outcome;
        // The hub is process-wide state, which `Start` has just reset.
        PubSubSystem::Subscribe<DeadmanFightSettlementMsg>(Bind<&Outcome::HearDeadman>(&outcome));
        PubSubSystem::Subscribe<AbyssChallengeFightSettlementMsg>(
            Bind<&Outcome::HearChallenge>(&outcome));
        const RunSummary run = simulator.Play(mode, seed, &outcome);
        ExpectSettledCleanly(run);
        EXPECT_TRUE(run.IsWon) << run.ToAccount();
        PubSubSystem::Unsubscribe<DeadmanFightSettlementMsg>(Bind<&Outcome::HearDeadman>(&outcome));
        PubSubSystem::Unsubscribe<AbyssChallengeFightSettlementMsg>(
            Bind<&Outcome::HearChallenge>(&outcome));
        outcome.Settlement = run.Settlement;
        outcome.Digest = run.Digest;
        return outcome;
    }
};

/// The sample's content with numbers that are valid, and past what 32 bits hold.
struct ContentCase {
    const char* Name;
    const char* Mode;
    int Seed;
    std::vector<EditedContent::Edit> Edits;
    Matcher<const Outcome&> Expected;

    friend void PrintTo(const ContentCase& content, std::ostream* out) { *out << content.Name; }
};

/// Of both qualities that the sample's pets have.
std::vector<EditedContent::Edit> BaseAttackForce(const std::string& force) {
    const auto replacing = [&](const char* old) {
        return EditedContent::Edit{"QualityLevels.json",
                                   std::string(R"("BaseAttackForce": )") + old,
                                   R"("BaseAttackForce": )" + force + ","};
    };
    return {replacing("10,"), replacing("14,")};
}

class ContentCaseTest : public SpawnNumbersTest, public testing::WithParamInterface<ContentCase> {};

TEST_P(ContentCaseTest, SettlesCleanlyAndIsWon) {
    const ContentCase& content = GetParam();
    EXPECT_THAT(Play(content.Mode, content.Seed, content.Edits), content.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    , ContentCaseTest,
    testing::Values(
        // Hits that round past the 32-bit range reach the 64-bit total.
        ContentCase{"DeadmanDamage", "deadman", 1, BaseAttackForce("3e9"),
                    Field(&Outcome::Damage, Gt(std::numeric_limits<std::uint32_t>::max()))},
        // Weights whose sum passes the range fill every place of the formation, all ten of them
        // to the end.
        ContentCase{"DeadmanWeights",
                    "deadman",
                    1,
                    {{"DeadmanMonsterSpawner.json", R"("Mudling", "Weight": 3,)",
                      R"("Mudling", "Weight": 1500000000,)"},
                     {"DeadmanMonsterSpawner.json", R"("Puffcap", "Weight": 1,)",
                      R"("Puffcap", "Weight": 1000000000,)"}},
                    Field(&Outcome::LiveMonsters, 10)},
        ContentCase{"ChallengeCurses",
                    "challenge",
                    1,
                    {{"DropSchemes.json", R"({"Haste": 1, "Hide": 1, "Fangs": 1})",
                      R"({"Haste": 1e9, "Hide": 1e9, "Fangs": 1e9})"}},
                    Field(&Outcome::Curses, Not(IsEmpty()))},
        // The third star asks for a survival time out of reach, and is not earned.
        ContentCase{"SurvivalTimeOutOfReach",
                    "standard",
                    6,
                    {{"SettlementHandlerDefines.json", R"("BloodSettlementHandler", "HasStar3")",
                      R"("SurvivalTimeSettlementHandler", "HasStar3")"},
                     {"SettlementHandlerDefines.json", R"({"Name": "Percent", "Value": 0.9})",
                      R"({"Name": "Time", "Value": 1e10})"}},
                    Field(&Outcome::Settlement, "2 of 3 stars")}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SpawnNumbersTest, AStartPastAnyRunIsNeverReached) {
    const auto kingStarting = [](const char* start) {
        return std::vector<EditedContent::Edit>{
            {"MonsterSpawner.json", R"("Actor": "BogKing", "StartTime": 150, "StopTime": 151)",
             Format(R"("Actor": "BogKing", "StartTime": {0}, "StopTime": 2147483647)", start)}};
    };
    // A line that makes no monster: the king never comes. One that stops before it starts would
    // be said as a warning.
    const std::string never =
        Play("standard", 1,
             {{"MonsterSpawner.json", R"("StopTime": 151, "CountPerBatch": 1)",
               R"("StopTime": 151, "CountPerBatch": 0)"}})
            .Digest;
    EXPECT_EQ(Play("standard", 1, kingStarting("4294968")).Digest, never);
    EXPECT_EQ(Play("standard", 1, kingStarting("2147483647")).Digest, never);
}

/// Ends a run as soon as it has set out, with the limit of its game clock.
struct SetOut {
    std::int64_t TimeLimitMs = 0;
};

class LimitWatch final : public IRunView {
public:
    void Open(AppCore::ISingleFightController& fight) override { _fight = &fight; }
    DuruderuzOdov::IPlotActorBody* ShowGround(AppCore::Actor& /*plotActor*/) override {
        const auto& logic =
            dynamic_cast<const DuruderuzOdov::ISinglePlayerGameLogic&>(*_fight->GameLogic);
        throw SetOut{logic.GetTimeClock().GetTotalMsec()};
    }
    void Close() override {}

private:
    AppCore::ISingleFightController* _fight = nullptr;
};

// A designer's "no limit" came out as -1000 ms, and 4294968 s as 704 ms. That the clock then runs
// without reaching the limit is the clock's own test.
TEST_F(SpawnNumbersTest, ALimitPastAnyRunIsNeverReached) {
    for (const std::int64_t limit : {4294968, 2147483647}) {
        Simulator& simulator = Start(1, {{"RoguelikeLevels.json", R"("TimeLimit": 180)",
                                          Format(R"("TimeLimit": {0})", limit)}});
        LimitWatch watch;
        try {
            simulator.Play("standard", 1, &watch);
            ADD_FAILURE() << "The run did not set out.";
        } catch (const SetOut& setOut) {
            EXPECT_EQ(setOut.TimeLimitMs, limit * 1000);
        }
        EXPECT_THAT(Problems, IsEmpty());
    }
}

// Foretelling the score of the waves walked every batch of every line: 2^31 of them each.
TEST_F(SpawnNumbersTest, LinesWithNoEndUnderNoLimitSetOutAtOnce) {
    const std::string waves = LoadSampleFile("MonsterSpawner.json");
    const std::string endless =
        std::regex_replace(waves, std::regex(R"("StopTime": \d+(, "Interval": [\d.]+)?)"),
                           R"("StopTime": 2147483647, "Interval": 1)");
    ASSERT_NE(endless, waves);
    Simulator& simulator =
        Start(1, {{"RoguelikeLevels.json", R"("TimeLimit": 180)", R"("TimeLimit": 2147483647)"},
                  {"MonsterSpawner.json", waves, endless}});
    LimitWatch watch;
    EXPECT_THROW(simulator.Play("standard", 1, &watch), SetOut);
    EXPECT_THAT(Problems, IsEmpty());
}

TEST_F(SpawnNumbersTest, ThirtyTimesTheAttackForceSettlesThirtyTimesTheDamage) {
    const std::uint64_t damage = Play("deadman", 1, BaseAttackForce("1e8")).Damage;
    const std::uint64_t more = Play("deadman", 1, BaseAttackForce("3e9")).Damage;
    // Not exactly thirty: the monsters' own hits on the wall count too.
    EXPECT_NEAR(static_cast<double>(more) / static_cast<double>(damage), 30.0, 0.01);
}

} // namespace
} // namespace Wallkeep::Sample
