/*
 * Checks where waiting monsters are placed on a grid of spawn cells, when they have to wait, and
 * what is logged about those that cannot fit. Queue() puts lines into the waiting queue, and
 * Update() runs one placement and returns the positions of the monsters it bore. Entries that
 * found no room stay queued for the next Update(), and monsters hold their cells until Walk() or
 * death frees them. The last tests work on a separate grid directly, to watch single footprints.
 */
#include <limits>
#include <utility>
#include <vector>

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/characters.h"
#include "platform/engine/gizmos.h"
#include "roguelike/game_logic/union.h"
#include "roguelike/monster_spawners/born_points_manager.h"
#include "tests/roguelike/monster_spawners/spawner_line_test.h"
#include "tests/support/fight/count_draws.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Eight columns of one unit from x = 0, with row 0 at z = 20.
class BornPointsTest : public SpawnerLineTest {
protected:
    // The first area is the grid that monsters walk in from. The second is the field in which
    // fixed formations appear, with its corner at x = -4, z = 2.
    BornPointsTest() { BornPoints.Init({0, 20, 8, 3}, {-4, 2, 8, 16}, 8); }

    void Queue(const std::string& fields, int count = 1) {
        SpawnQueue entries(static_cast<std::size_t>(count), Data(fields));
        // Lines queued later come out before those already waiting, so tests queue in the reverse
        // of the order in which they expect births.
        Waiting.MoveFrom(entries);
    }

    /// One frame's placement. Gives the places of those that it bore.
    std::vector<Vector3> Update(const std::vector<std::string>& buffs = {}) {
        std::vector<Vector3> places;
        const auto note = GetFight().OnActorAdded.Subscribe(
            [&](auto&, Actor& actor) { Monsters.push_back(&actor); });
        // The callback notes just the pointers. Positions are read once the placement has
        // finished, starting from the first monster that was not known before.
        const std::size_t known = Monsters.size();
        BornPoints.Update(buffs, Waiting, GetFight());
        for (std::size_t i = known; i < Monsters.size(); ++i) {
            places.push_back(Monsters[i]->GetNode().GetPosition());
        }
        return places;
    }

    static void Walk(Actor& actor, float distance) {
        // Monsters walk against Forward, towards smaller z: 0.9 units from row 0 lead from z = 20
        // to 19.1.
        actor.GetNode().SetPosition(actor.GetNode().GetPosition() - Vector3::Forward * distance);
    }

    void WalkAll(float distance) {
        for (Actor* monster : Monsters) {
            Walk(*monster, distance);
        }
    }

    BornPointsManager BornPoints;
    // A separate grid of the same size, for tests that put actors into cells themselves. It is not
    // handed to BornPoints.
    ConveyorManager Grid{8, 0, 20, 8};
    MonstersQueue Waiting;
    std::vector<Actor*> Monsters;
};

auto InRow(float z) {
    // Each() also matches an empty list, so without the first condition a placement that bore
    // nothing would pass as a full row.
    return testing::AllOf(testing::Not(IsEmpty()), Each(testing::Field(&Vector3::Z, z)));
}

TEST_F(BornPointsTest, SinglesFillOneRowFromAlternatingHalvesWithTheFightsDraws) {
    GetFight();
    // Replays the placement with a second generator of the fight's seed. The first draw picks the
    // starting half, then each try draws a column from 0 to 3 or from 4 to 7.
    Random reference(static_cast<int>(Options.FightId));
    std::vector<Vector3> expected;
    bool isLeft = reference.Next(0, 100) < 50;
    for (int misses = 0; misses < 10;) {
        const int col = isLeft ? reference.Next(0, 4) : reference.Next(4, 8);
        const Vector3 place(static_cast<float>(col) + 0.5f, 0, 20);
        if (std::ranges::count(expected, place) > 0) {
            // A taken cell does not change the half. Ten misses in a row end the row, even if it
            // still has free cells.
            ++misses;
        } else {
            expected.push_back(place);
            isLeft = !isLeft;
            misses = 0;
        }
    }

    Queue(R"("Actor": "Imp")", 12);
    EXPECT_EQ(Update(), expected);
    EXPECT_EQ(Waiting.GetCount(), 12 - std::ssize(expected));
    // Equal next draws show that the placement drew exactly as often as the replay. One draw more
    // or less would shift everything that is random afterwards.
    EXPECT_EQ(LogicRandom::Instance().NextDouble(), reference.NextDouble());
}

TEST_F(BornPointsTest, NewRowsWaitUntilOnlyTheFrontRowIsOccupied) {
    Queue(R"("Actor": "Imp")", 40);
    EXPECT_THAT(Update(), InRow(20));
    EXPECT_THAT(Update(), InRow(21));
    // The second row now stands at z = 20.1 and still holds row 1, so nothing is placed and no
    // random number is used up. The next 0.2 bring it to 19.9, into row 0, and row 1 opens.
    WalkAll(0.9f);
    EXPECT_EQ(CountDraws([&] { EXPECT_THAT(Update(), IsEmpty()); }), 0);
    WalkAll(0.2f);
    EXPECT_THAT(Update(), InRow(21));
}

TEST_F(BornPointsTest, AMonsterGetsItsLinesMultiplesScoreAndBuffs) {
    AddDefines<AppCore::BuffDefine, Buff>(R"({"Night": {}, "Rage": {}})");
    Queue(R"("Actor": "Imp", "BloodMultiple": 3, "ScoreFactor": 2, "Buffs": ["Rage"])");
    ASSERT_THAT(Update({"Night"}), SizeIs(1));

    const Actor& imp = *Monsters[0];
    EXPECT_EQ(imp.GetUnion(), Union::Monster);
    EXPECT_EQ(imp.GetNode().GetDirection(), -Vector3::Forward);
    EXPECT_EQ(imp.GetCharacters().GetCurrentBlood(), 300);
    // The effect holds what is added to the base: a BloodMultiple of 3 is the base plus 2 times
    // itself, here 300 blood.
    EXPECT_EQ(imp.AdditionalBloodEffectData.value().Value, 2);
    EXPECT_EQ(imp.GetScore(), 20);
    // Buffs handed to Update() come before those of the line itself.
    EXPECT_THAT(imp.GetBuffs().ToVector(), ElementsAre(imp.GetBuff("Night"), imp.GetBuff("Rage")));
}

TEST_F(BornPointsTest, TheNewestComesFirstAndOneThatCanNeverFitIsReportedOnceAndLeftOut) {
    BornPoints.Init({0, 20, 2, 3}, {}, 2, "Level.json: Narrow");
    Queue(R"("Actor": "Imp")");
    Queue(R"("Actor": "Giant")", 2);
    Queue(R"("Actor": "Imp")");
    Queue("");

    // Of the five entries, both Imps are placed. The line without a name is skipped silently, and
    // two Giants give one error, as their 3 cells cannot fit into 2 columns.
    EXPECT_THAT(Update(), ElementsAre(Vector3(0.5f, 0, 20), Vector3(1.5f, 0, 20)));
    EXPECT_TRUE(Waiting.IsEmpty());
    EXPECT_THAT(GetErrors(), ElementsAre("ClientActorDefines.json: Giant: Radius 1.25 covers 3 "
                                         "cells of 1 each way, more than the 2 columns or 16 rows "
                                         "of the spawn grid of Level.json: Narrow, so it is never "
                                         "placed."));
}

TEST_F(BornPointsTest, AFormationLeavesOutTheMonstersThatCanNeverFit) {
    SetConfigFile("Giants.json", R"({"Cells": [
        {"ActorName": "Giant", "Pos": {"X": 0, "Y": 0}},
        {"ActorName": "Imp", "Pos": {"X": 1, "Y": 0}},
        {"ActorName": "Giant", "Pos": {"X": 0, "Y": 1}}]})");
    // Column 1 of the two remains for the Imp. Both Giants are dropped with a single error,
    // without taking the rest of the formation along.
    BornPoints.Init({0, 20, 2, 3}, {}, 2, "Level.json: Narrow");
    Queue(R"("Formation": "Giants", "FormationOffsetY": -1)");

    EXPECT_THAT(Update(), ElementsAre(Vector3(1.5f, 0, 20)));
    EXPECT_THAT(GetErrors(), ElementsAre(testing::StartsWith("ClientActorDefines.json: Giant:")));
}

TEST_F(BornPointsTest, AFootprintPastTheRangeStopsAtTheLargestInt) {
    EXPECT_EQ(Grid.GetFootprint(2.5f), 3);
    EXPECT_EQ(Grid.GetFootprint(3e9f), std::numeric_limits<int>::max());
    // A default-made grid answers with the largest int too, a footprint that no grid has room for.
    EXPECT_EQ(ConveyorManager().GetFootprint(1.0f), std::numeric_limits<int>::max());
}

TEST_F(BornPointsTest, AMonsterWiderThanTheRoomLeftHoldsUpTheRest) {
    // The Giant's 3 cells would fit into an empty row of 3 columns, so it waits without an error.
    // While it waits, the older Imp behind it waits too, although a cell is free.
    BornPoints.Init({0, 20, 3, 3}, {}, 3);
    Queue(R"("Actor": "Imp")");
    Queue(R"("Actor": "Giant")");
    Queue(R"("Actor": "Imp")");

    EXPECT_THAT(Update(), SizeIs(1));
    EXPECT_EQ(Waiting.GetCount(), 2);
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(BornPointsTest, AFormationOnTheGridKeepsRowsEmptyBehindIt) {
    Queue(R"("Formation": "Pair", "FormationOffsetX": 1, "FormationOffsetY": -1)");
    EXPECT_THAT(Update(), ElementsAre(Vector3(1.5f, 0, 20), Vector3(3.5f, 0, 21)));
    WalkAll(1.1f);
    EXPECT_THAT(Update(), IsEmpty());
    // Once its monsters are born, the formation leaves a placeholder at the head of the queue,
    // which stands for the rows to be kept empty behind it. The Imp therefore goes to row 3 at z =
    // 23.
    EXPECT_TRUE(Waiting.Peek().IsPlaceholder);

    Queue(R"("Actor": "Imp")");
    EXPECT_THAT(Update(), InRow(23));
    EXPECT_TRUE(Waiting.IsEmpty());
}

TEST_F(BornPointsTest, NoSingleIsPlacedBeyondTheSixteenthRow) {
    // A formation without cells but with 15 empty rows leaves row index 15, the sixteenth, for the
    // Imp. With 16 the Imp would need index 16, and it is not placed.
    for (const auto& [emptyRows, bornCount] : {std::pair(15, 1), std::pair(16, 0)}) {
        const std::string gap = Format("Gap{0}", emptyRows);
        SetConfigFile(gap + ".json", Format(R"({{"BackEmptyRowCount": {0}}})", emptyRows));
        BornPoints.Init({0, 20, 8, 3}, {}, 8);
        Waiting.Enqueue(Data(Format(R"("Formation": "{0}")", gap)), true);
        Queue(R"("Actor": "Imp")");
        EXPECT_THAT(Update(), SizeIs(bornCount));
    }
}

TEST_F(BornPointsTest, FormationCellsOutsideTheGridAreLeftOutOrBornInItsCornerAndReported) {
    BornPoints.Init({0, 20, 8, 3}, {-4, 2, 8, 16}, 8, "Level.json: Wide");
    // Right of the grid a cell is left out, and said so once.
    for (const float z : {20.0f, 23.0f}) {
        // An offset of 6 puts the two cells into columns 6 and 8, and the grid ends at column 7.
        // The second round repeats the mistake three rows further back without a second error.
        Queue(R"("Formation": "Pair", "FormationOffsetX": 6, "FormationOffsetY": -1)");
        EXPECT_THAT(Update(), ElementsAre(Vector3(6.5f, 0, z)));
    }
    EXPECT_THAT(GetErrors(),
                ElementsAre("Pair.json: Cells[1]: Pos (2, 1) with FormationOffsetX 6 falls in "
                            "column 8 and row 1, of 8 columns. Its Imp is never placed on the "
                            "spawn grid of Level.json: Wide."));

    BornPoints.Init({0, 20, 8, 3}, {-4, 2, 8, 16}, 8);
    // Drops the placeholder that the last formation left, which would otherwise still keep rows
    // empty.
    Waiting.Clear();
    Queue(R"("Formation": "Pair", "FormationOffsetX": -1, "FormationOffsetY": -1)");
    // Column -1 does not lose its monster as column 8 does: the Imp is born in the grid's corner
    // at x = 0, not in the middle of a cell.
    EXPECT_THAT(Update(), ElementsAre(Vector3(0, 0, 20), Vector3(1.5f, 0, 21)));
    EXPECT_THAT(GetErrors(), ElementsAre(testing::HasSubstr("Its Imp is never placed"),
                                         "Put Actor[Imp] At Wrong Column ! Pair.json: Cells[0]: "
                                         "Pos (0, 0) with FormationOffsetX -1 falls in column -1 "
                                         "and row 0, of 8 columns."));
}

TEST_F(BornPointsTest, AFixedFormationFallsIntoTheFieldAndLeavesTheGridFree) {
    Queue(R"("Actor": "Imp")");
    Queue(R"("Formation": "Pair", "FormationOffsetX": 1, "FormationOffsetY": 3,
             "EnableFallDownAnim": true)");

    // Counted from the field's corner, with half a cell added: x = -4 + 1 + 0.5 = -2.5 and z = 2 +
    // 3 + 0.5 = 5.5. The grid stays free, so the waiting Imp gets row 0 in the next update.
    EXPECT_THAT(Update(), ElementsAre(Vector3(-2.5f, 0, 5.5f), Vector3(-0.5f, 0, 6.5f)));
    EXPECT_EQ(Monsters[0]->GetWayId(), 1000);
    EXPECT_THAT(Update(), InRow(20));
}

TEST_F(BornPointsTest, ABirthThatEndsTheRunEndsThePlacement) {
    // Clear() is called from inside the first birth, while Update() still has four entries to go.
    // The placement has to stop there and must not resume later.
    const auto watch = GetFight().OnActorAdded.Subscribe(
        [&](auto&, Actor& actor) { actor.OnBorn += [&](Actor&) { BornPoints.Clear(); }; });
    Queue(R"("Actor": "Imp")", 5);
    EXPECT_THAT(Update(), SizeIs(1));
    EXPECT_THAT(Update(), IsEmpty());
}

TEST_F(BornPointsTest, AnAreaWithoutWidthIsReportedAndPlacesNothing) {
    BornPoints.Init({}, {}, 8);
    Queue(R"("Actor": "Imp")");
    EXPECT_THAT(Update(), IsEmpty());
    EXPECT_THAT(GetErrors(), SizeIs(1));
}

TEST_F(BornPointsTest, AFootprintFollowsItsMonsterOneRowPerUpdate) {
    Actor& giant = Spawn("Giant");
    // The 3 cells reach from column 6 past the last column, 7, with the giant in the middle at x =
    // 7.5. Rows 0 to 2 are taken, so the lowest empty row is 3.
    giant.GetNode().SetPosition(Grid.PutActor(2.5f, giant, 0, 6));
    EXPECT_EQ(giant.GetNode().GetPosition(), Vector3(7.5f, 0, 21));
    EXPECT_FALSE(Grid.IsEmptyConveyor(2, 7));
    EXPECT_TRUE(Grid.IsEmptyConveyor(2, 5));

    Grid.Update();
    EXPECT_EQ(Grid.GetMinEmptyRowIndexAfterLastUpdate(), 3);
    // The giant is far off the grid at once, but its footprint follows by one row per update, so
    // the rows open in the order 2, 1, 0.
    Walk(giant, 10);
    for (const int expected : {2, 1, 0}) {
        Grid.Update();
        EXPECT_EQ(Grid.GetMinEmptyRowIndexAfterLastUpdate(), expected);
    }
}

TEST_F(BornPointsTest, ADeadMonsterFreesItsCellEvenWhenItsObjectLivesAgain) {
    Actor& imp = Spawn("Imp");
    imp.GetNode().SetPosition(Grid.PutActor(1, imp, 20, 0));
    EXPECT_EQ(Grid.GetCurrentMinEmptyRowIndex(), 21);
    Grid.GetConveyor(20, 0).ShowDebug(1);
    EXPECT_THAT(Engine::Gizmos::Instance().GetLines(), SizeIs(8));

    imp.Died();
    // The new Imp has the address of the dead one. A grid that compared pointers alone would take
    // it for the old monster and keep the cell occupied.
    ASSERT_EQ(&Spawn("Imp", 0, {0, 0, 60}), &imp);
    Grid.Update();
    EXPECT_EQ(Grid.GetCurrentMinEmptyRowIndex(), 0);
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
