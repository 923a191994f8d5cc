/*
 * Checks when a spawner line queues its monsters, how many it queues, and which score and effects
 * are worked out for it. Add parses a JSON fragment into a line and hands it to the manager, and
 * Play then steps a clock through Update and notes when each queue entry appeared. The score tests
 * compare CalcTotalScore with such a played run or with waves counted by hand. Other tests go
 * round the manager and use the simulator, the timeline data or the parsed line directly. Lines
 * pile up in the manager, so the loops call Clear before the next Add.
 */
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "base/exception.h"
#include "base/numerics.h"
#include "roguelike/monster_spawners/spawner_timeline_manager.h"
#include "tests/roguelike/monster_spawners/spawner_line_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Times = std::vector<std::int64_t>;

class SpawnerTimelineTest : public SpawnerLineTest {
protected:
    void Add(const std::string& fields) {
        Timelines.AddSpawnerTimeline(Line(fields), Level, Properties);
    }

    /// The time of each entry that is queued.
    Times Play(std::int64_t from, std::int64_t to, std::int64_t step = 33) {
        Times times;
        SpawnQueue queue;
        for (std::int64_t now = from; now <= to; now += step) {
            Timelines.Update(now, queue);
            // The queue is not emptied between updates, so its growth is what this Update added,
            // and resize stamps just those new entries with now.
            times.resize(queue.size(), now);
        }
        return times;
    }

    SpawnerTimelineManager Timelines;
};

TEST_F(SpawnerTimelineTest, BatchesFollowTheIntervalAndDropItsRemainder) {
    // Frames of 33 ms first reach a second at 1023 (31 * 33). The next wave is due 1000 ms after
    // that frame, at 2023, and falls on 2046; counted from 1000 it would have come at 2013. The
    // wave at 2000 with 200 ms steps shows that StopTime is inclusive. Starting the clock at 2500
    // gives one wave at once, not those missed since 1000. A 1000 ms step holds two whole
    // intervals of 400, so two waves come together. Interval 0 gives a single wave.
    const struct {
        const char* Fields;
        std::int64_t From;
        std::int64_t Step;
        Times Expected;
    } cases[] = {
        {R"("StartTime": 1, "StopTime": 4, "Interval": 1)", 0, 33, {1023, 2046, 3069}},
        {R"("StartTime": 0, "StopTime": 2, "Interval": 1)", 0, 33, {0, 1023}},
        {R"("StartTime": 0, "StopTime": 2, "Interval": 1)", 0, 200, {0, 1000, 2000}},
        {R"("StartTime": 1, "StopTime": 4, "Interval": 1)", 2500, 500, {2500, 3500}},
        {R"("StartTime": 0, "StopTime": 1, "Interval": 0.4)", 0, 1000, {0, 1000, 1000}},
        {R"("StartTime": 0, "StopTime": 4, "Interval": 0)", 0, 33, {0}},
        {R"("StartTime": 2, "StopTime": 1, "Interval": 1)", 0, 33, {}},
    };
    for (const auto& [fields, from, step, expected] : cases) {
        Timelines.Clear();
        Add(std::string(R"("CountPerBatch": 1, )") + fields);
        EXPECT_EQ(Play(from, 6000, step), expected) << fields;
    }
}

TEST_F(SpawnerTimelineTest, FractionsCarryOverAndTheStartIsAnnouncedOnce) {
    std::string events;
    Timelines.OnMonsterSpawnerStart += [&](auto&, auto&) { events += 'S'; };
    Timelines.OnMonsterSpawning += [&](auto&, auto&) { events += 'm'; };
    Timelines.OnMonsterSpawnerStop += [&](auto&, auto&) { events += 'X'; };
    Add(R"("StopTime": 2, "Interval": 1, "CountPerBatch": 1.5)");

    // Each batch adds 1.5 to what was left over: 1.5 queues one and keeps 0.5, then 2.0 queues two
    // and keeps nothing, then 1.5 queues one again.
    EXPECT_THAT(Play(0, 4000, 500), ElementsAre(0, 1000, 1000, 2000));
    // The string has no X, so the stop handler is expected to stay silent although play runs to
    // 4000, past the stop at 2000.
    EXPECT_EQ(events, "Smmmm");
}

TEST_F(SpawnerTimelineTest, AHandlerMayClearTheTimelines) {
    Add(R"("StopTime": 9, "Interval": 1, "CountPerBatch": 2)");
    Add(R"("StopTime": 9, "Interval": 1, "CountPerBatch": 5)");
    Timelines.OnMonsterSpawning += [](SpawnerTimelineManager& manager, auto&) { manager.Clear(); };

    // The different batch sizes tell the lines apart. Two entries mean that the first line's batch
    // was queued whole despite the Clear, while the second line's five and the waves of later
    // seconds never came.
    EXPECT_THAT(Play(0, 3000), ElementsAre(0, 0));
}

TEST_F(SpawnerTimelineTest, TheTotalScoreForetellsTheRunWithoutAdvancingIt) {
    const std::string waves = R"("StopTime": 10, "Interval": 1, "ScoreFactor": 1.5, )";
    Add(waves + R"("CountPerBatch": 2, "Actor": "Imp")");
    // Ten waves fit, at 0, 1023 and so on to 9207, so 20 imps at 10 * 1.5 make 300. A limit of 2 s
    // leaves the waves at 0 and 1023, hence 60.
    EXPECT_EQ(Timelines.CalcTotalScore(10), 300);
    EXPECT_EQ(Timelines.CalcTotalScore(2), 60);
    EXPECT_EQ(Timelines.CalcTotalScore(-1), 0);

    Add(waves + R"("CountPerBatch": 0.5, "Actor": "Giant", "Formation": "Pair")");
    Add(waves + R"("CountPerBatch": 1)");
    // Ten waves of 0.5 make five formations of two imps, worth 30 each; the Giant named beside the
    // formation adds nothing. The line without an actor scores nothing either.
    EXPECT_EQ(Timelines.CalcTotalScore(10), 300 + 5 * 30);
    // A formation takes one queue entry, not one per cell, and the line without an actor is still
    // queued. Getting the full count also shows that the calculations above left the lines at
    // their start.
    EXPECT_EQ(Play(0, 10000).size(), 20u + 5u + 10u);
    EXPECT_THAT(GetErrors(), IsEmpty());
}

// The walk visits only the frames that emit; it must count what a run that looks at every frame
// would queue.
TEST_F(SpawnerTimelineTest, TheTotalScoreCountsWhatEveryFrameOfTheRunWouldQueue) {
    for (const char* interval : {"0", "0.001", "0.05", "0.4", "1", "1.5"}) {
        for (const char* count : {"0.3", "1.5", "7"}) {
            // The windows open before the clock starts, close exactly on the 9 s limit, and
            // outlast that limit.
            for (const char* window :
                 {R"("StartTime": -1, "StopTime": 5)", R"("StartTime": 3, "StopTime": 9)",
                  R"("StartTime": 0, "StopTime": 20)"}) {
                Timelines.Clear();
                Add(Format(R"("Actor": "Imp", "ScoreFactor": 1, "Interval": {0},
                              "CountPerBatch": {1}, {2})",
                           interval, count, window));
                const double score = Timelines.CalcTotalScore(9);
                EXPECT_EQ(score, 10.0 * static_cast<double>(Play(0, 9000).size()))
                    << interval << " " << count << " " << window;
            }
        }
    }
}

TEST_F(SpawnerTimelineTest, TimesOfManySecondsNeitherWrapNorCostTheirLength) {
    const auto scoreOf = [&](const std::string& fields, int timeLimit) {
        Timelines.Clear();
        Add(R"("Actor": "Imp", "ScoreFactor": 1, "CountPerBatch": 1, )" + fields);
        return Timelines.CalcTotalScore(timeLimit);
    };
    const int largest = std::numeric_limits<int>::max();
    // 4294968 s wrapped to 704 ms, inside the first second.
    EXPECT_EQ(scoreOf(R"("StartTime": 4294968, "StopTime": 4294970, "Interval": 1)", 180), 0);
    // The first frame at or past the start is 4294968018 and the next wave comes at 4294969041. A
    // third would fall at 4294970064, after the stop, so two imps score 20.
    EXPECT_EQ(scoreOf(R"("StartTime": 4294968, "StopTime": 4294970, "Interval": 1)", largest), 20);
    // The walk ends with the line, or with the limit, however far the other lies.
    EXPECT_EQ(scoreOf(R"("StopTime": 10, "Interval": 1)", largest), 100);
    EXPECT_EQ(scoreOf(R"("StopTime": 2147483647, "Interval": 1)", 10), 100);
    EXPECT_EQ(scoreOf(R"("StopTime": 2147483647, "Interval": 0)", largest), 10);
}

// Past the updates that a run sits through, a line with no end under no limit is counted at once,
// and to the last wave.
TEST_F(SpawnerTimelineTest, ALineWithNoEndIsCountedWholeWithoutWalkingIt) {
    // TotalWaveCount has CountPerBatch multiplied in, so the expected values below are batches
    // times that count, with the fraction cut off.
    const auto wavesOf = [&](const std::string& fields, int timeLimit) {
        const auto data = Data(R"("StopTime": 2147483647, )" + fields);
        SpawnerTimelineSimulator simulator(*data);
        simulator.PlayUntil(SecondsToMilliseconds(timeLimit));
        return simulator.TotalWaveCount;
    };
    const std::int64_t noLimit = std::numeric_limits<int>::max() * std::int64_t{1000};
    // One wave at 0, then one each 31 frames, the first frame at or past a second on.
    EXPECT_EQ(wavesOf(R"("Interval": 1, "CountPerBatch": 1)", std::numeric_limits<int>::max()),
              1 + noLimit / 1023);
    // Every frame catches up 33 intervals of a millisecond.
    EXPECT_EQ(wavesOf(R"("Interval": 0.001, "CountPerBatch": 0.5)", 40000),
              (1 + 40'000'000 / 33 * 33) / 2);
    // Dividing by 33 and multiplying back gives the time of the last frame, which is also the
    // number of 1 ms intervals caught up by then; the 1 is the wave at 0. For 40,000,000 ms that
    // frame is at 39,999,993.
    EXPECT_EQ(wavesOf(R"("Interval": 0.001, "CountPerBatch": 3)", std::numeric_limits<int>::max()),
              (1 + noLimit / 33 * 33) * 3);
}

TEST_F(SpawnerTimelineTest, CountsPerBatchAreBoundedWhereTheyAreRead) {
    // The bounds are enforced while the JSON is parsed, before any timeline exists, and 1000
    // itself is still accepted.
    EXPECT_THROW(Line(R"("CountPerBatch": 1001)"), InvalidDataException);
    EXPECT_THROW(Line(R"("CountPerBatch": -1)"), InvalidDataException);
    EXPECT_EQ(Line(R"("CountPerBatch": 1000)").CountPerBatch, 1000);
}

TEST_F(SpawnerTimelineTest, ALineWhoseFormationCannotBeLoadedSpawnsItsActor) {
    SetConfigFile("Broken.json", R"({"Cells": 3})");
    // A formation that loads takes the place of the actor and leaves ActorDefine empty. Pair
    // resolves to the Pair.json that the fixture sets up.
    EXPECT_FALSE(Data(R"("Actor": "Imp", "Formation": "Pair")")->ActorDefine);
    EXPECT_TRUE(Data(R"("Actor": "Imp", "Formation": "Missing")")->ActorDefine);
    EXPECT_TRUE(Data(R"("Actor": "Imp", "Formation": "Broken")")->ActorDefine);
    EXPECT_EQ(GetErrors().back(), "Load Config 'Broken.json' Error !");
}

TEST_F(SpawnerTimelineTest, MultiplesOfLevelLineAndRunMakeOneFactor) {
    // Where Run is 0 or 1, Factor is the product of the multiples less one, with 0 read as 1: 1.5
    // with two zeros gives 0.5, and 2 * 3 * 1 gives 5. Streak leaves no trace in those rows. A
    // product of exactly 1 creates no effect at all.
    const struct {
        float Level, Line, Run, Streak;
        std::optional<float> Factor;
    } cases[] = {
        {0, 2, 0, 3, 1.0f},         {1.5f, 0, 0, 3, 0.5f}, {1, 1, 1, 3, std::nullopt},
        {2, 3, 1, 3, 5.0f},         {1, 1, 2, 3, 15.0f},   {2, 1, 0.5f, 3, -2.25f},
        {2, 2, 2, 0, std::nullopt},
    };
    for (const auto& test : cases) {
        Level.BloodMultiple = test.Level;
        Level.StreakFactor = test.Streak;
        AppCore::MonsterSpawner line;
        line.BloodMultiple = test.Line;
        // A new manager for each case keeps one row's run effect out of the next.
        GameConfigPropertyManager properties;
        properties.AddEffect({.Type = EffectType::MonsterBloodMultiple, .Value = test.Run});

        // Effects is taken by value because the SpawnerTimelineData is a temporary that is gone
        // after this statement.
        const MonsterEffects effects = SpawnerTimelineData(Level, line, properties).Effects;
        const auto& blood = effects.BloodEffectData;
        EXPECT_EQ(blood ? std::optional(blood->Value) : std::nullopt, test.Factor) << &test - cases;
        EXPECT_FALSE(effects.AttackForceEffectData || effects.BaseDefenseEffectData);
    }
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
