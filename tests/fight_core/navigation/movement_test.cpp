/*
 * Walks a body over a small drawn map, first with the mover alone and then with a navigator
 * steering it. The mover goes from point to point, and the navigator plans the points and reacts
 * to the mover's arrival or block. Events are recorded as words, and Run returns those raised
 * since its last call, including any from before its own updates. RecordMover and AddNavigator
 * share words such as "start", so a test uses one of the two.
 */
#include <utility>

#include "fight_core/navigation/navigation_controller.h"
#include "tests/fight_core/navigation/drawn_map.h"
#include "tests/support/common/common_test.h"
#include "tests/support/fight/spatial_body.h"

namespace Wallkeep::AppCore {

namespace {

using Shape = PlotDynamicBlockShape;

class MovementTest : public CommonTest {
protected:
    // At rate 1 the body covers as many units as the time that passes, so a default step of Run is
    // 0.75 units, less than one cell.
    MovementTest() { Mover.Rate = 1.0f; }

    template <class... Args>
    void Record(Event<Args...>& event, const char* name) {
        event += [this, name](Args...) { _events += name + std::string(" "); };
    }

    void RecordMover() {
        Record(Mover.OnStartMove, "start");
        Record(Mover.OnStopMove, "stop");
        Record(Mover.OnMoveStep, "step");
        Record(Mover.OnNextMove, "next");
        Record(Mover.OnArrive, "arrive");
        Record(Mover.OnBlock, "block");
    }

    NavigationController& AddNavigator() {
        NavigationController& navigator = _navigator.emplace(Field.Map, Body, Mover);
        Record(navigator.OnStartNavigation, "start");
        Record(navigator.OnRenavigation, "again");
        Record(navigator.OnBlockNavigation, "block");
        Record(navigator.OnStopNavigation, "stop");
        return navigator;
    }

    /// Returns the events since the last call.
    std::string Run(int steps, float elapsed = 0.75f) {
        for (int i = 0; i < steps; ++i) {
            Mover.Update(elapsed);
        }
        return std::exchange(_events, {});
    }

    // The order of the members matters: the mover refers to the map and the body, and the
    // navigator, declared last, is destroyed before all three.
    DrawnMap Field{"......14.", "...#.....", "...#.....", ".........", "........."};
    SpatialBody Body{1, CellCenter(1, 1)};
    MovableController Mover{Field.Map, Body};

private:
    std::string _events;
    std::optional<NavigationController> _navigator;
};

TEST_F(MovementTest, AStepThatOvershootsLandsOnThePoint) {
    RecordMover();
    // The target differs from the position in height alone, which does not count as a way to go.
    EXPECT_FALSE(Mover.MoveTo(CellCenter(1, 1, 9)));
    EXPECT_TRUE(Mover.MoveTo({CellCenter(2, 1, 9), CellCenter(2, 2)}));
    // An empty path is refused and leaves the move under way untouched.
    EXPECT_FALSE(Mover.MoveTo(std::vector<Vector3>()));
    // Two steps would reach 1.5 units, but the point is 1 away, so the second is cut short there.
    // The body then already faces the next point.
    EXPECT_EQ(Run(2), "start step step next ");
    EXPECT_EQ(Body.GetPosition(), CellCenter(2, 1));
    EXPECT_EQ(Body.GetNode().GetDirection(), Vector3::Forward);
    EXPECT_EQ(Run(5), "step step arrive ");

    Mover.MoveTo(CellCenter(0, 0));
    // Moving to where it stands is refused as well, but this call stops the move in progress.
    EXPECT_FALSE(Mover.MoveTo(Body.GetPosition()));
    EXPECT_EQ(Run(1), "start stop ");
}

TEST_F(MovementTest, WhichBlocksStopTheObject) {
    RecordMover();
    Mover.MoveTo(CellCenter(5, 1));
    EXPECT_EQ(Run(5), "start step block ");
    // The next step would lead from 2.25 to 3, into the wall.
    EXPECT_EQ(Body.GetPosition(), Vector3(2.25f, 0, 1.5f));
    EXPECT_FALSE(Mover.CanMoveOneStepToDest(CellCenter(5, 1)));
    // The search goes on in steps of one unit: 3.25 is in the wall, 4.25 is free. For a goal
    // inside the wall there is no such place before the goal is passed.
    EXPECT_EQ(Mover.GetNextPos(CellCenter(5, 1)), Vector3(4.25f, 0, 1.5f));
    EXPECT_EQ(Mover.GetNextPos(CellCenter(3, 1)), std::nullopt);

    Field.Blocks.AddDynamicBlock(CellCenter(0, 0), Shape::Circ, {});
    Field.Blocks.AddNotThroughBlock(CellCenter(1, 0), Shape::Circ, {});
    EXPECT_FALSE(Mover.CanMove(CellCenter(0, 0)));
    Mover.IgnoreDyBlock = true;
    EXPECT_TRUE(Mover.CanMove(CellCenter(0, 0)));
    // Ignoring dynamic blocks does not lift a not-through block.
    EXPECT_FALSE(Mover.CanMove(CellCenter(1, 0)));
    Body.MoveTo(CellCenter(3, 1));
    EXPECT_TRUE(Mover.CanMove({3.1f, 0, 1.1f})) << "its own cell";
    EXPECT_FALSE(Mover.CanMove(CellCenter(3, 2)));
    Mover.IgnoreBlock = true;
    EXPECT_TRUE(Mover.CanMove(CellCenter(3, 2)));
}

TEST_F(MovementTest, TheObjectFollowsTheGroundButNoCliff) {
    Body.MoveTo(CellCenter(5, 0));
    Mover.MoveTo(CellCenter(8, 0));
    // Each step ends at the height of the cell it set out from: 0 from column 5, then 4 from
    // column 6. Column 7 lies at 16, a rise of 12 that the body does not follow, so it stays at 4.
    for (const Vector3 expected : {CellCenter(6, 0, 0), CellCenter(7, 0, 4), CellCenter(8, 0, 4)}) {
        Run(1, 1.0f);
        EXPECT_EQ(Body.GetPosition(), expected);
    }
}

TEST_F(MovementTest, NavigationGoesAroundTheWallAndStopsOnArrival) {
    NavigationController& navigator = AddNavigator();
    EXPECT_FALSE(navigator.Renavigate(CellCenter(5, 1))) << "no way points yet";
    Field.Route({{2, 3}, {4, 3}});

    EXPECT_TRUE(navigator.Renavigate({-9, 0, 1.5f}));
    // A destination off the map is moved inside, here to one unit from the edge.
    EXPECT_EQ(navigator.GetDestination(), Vector3(1, 0, 1.5f));
    EXPECT_TRUE(navigator.Renavigate(CellCenter(5, 1)));
    EXPECT_TRUE(navigator.Renavigate(CellCenter(5, 1)));
    // The path is the two way points and the destination. Three accepted calls raised one "start"
    // and one "again", so repeating a destination does not plan anew.
    EXPECT_EQ(navigator.GetPath()->Path.size(), 3U);
    EXPECT_EQ(Run(20), "start again stop ");
    EXPECT_TRUE(navigator.IsArrive());
    EXPECT_EQ(navigator.GetPath(), nullptr);
    // It already stands at the destination, so there is nothing to start.
    EXPECT_FALSE(navigator.Renavigate(CellCenter(5, 1)));
}

TEST_F(MovementTest, ABlockEndsNavigationAndABoxedInObjectCannotStart) {
    NavigationController& navigator = AddNavigator();
    Field.Blocks.AddDynamicBlock(CellCenter(1, 2), Shape::Circ, {});
    navigator.Renavigate(CellCenter(1, 3));
    // The plan goes straight through the dynamic block; it is the mover that runs into it and ends
    // the navigation.
    EXPECT_EQ(Run(5), "start block stop ");
    EXPECT_TRUE(navigator.IsBlock());

    // The block now covers the body's own cell, and no navigation starts until dynamic blocks are
    // ignored.
    Field.Blocks.AddDynamicBlock(CellCenter(1, 1), Shape::Rect, {1, 1});
    EXPECT_FALSE(navigator.Renavigate(CellCenter(1, 3)));
    Mover.IgnoreDyBlock = true;
    EXPECT_TRUE(navigator.Renavigate(CellCenter(1, 3)));
    EXPECT_FALSE(navigator.IsBlock());

    navigator.Dispose();
    EXPECT_EQ(Run(1), "start stop ");
    // Disposing must take the navigator's handlers off the mover, which lives on.
    EXPECT_FALSE(Mover.OnArrive.HasHandlers());
}

TEST_F(MovementTest, TheCellRouteIsWalkedPointByPointAndThenPlannedAgain) {
    NavigationController& navigator = AddNavigator();
    Field.Route({{2, 3}, {4, 3}});
    // The destination lies in cell (4, 1) but not at its centre, which leaves a last stretch after
    // the cell route.
    navigator.Renavigate({4.9f, 0, 1.5f});
    navigator.GetStateMachine().ChangeState(AStarNavigationState::Id);
    EXPECT_THAT(navigator.GetPath()->Path,
                testing::ElementsAre(CellCenter(2, 1), CellCenter(2, 0), CellCenter(3, 0),
                                     CellCenter(4, 0), CellCenter(4, 1)));

    // The state was changed by hand, so the test orders the first move itself. The state orders
    // the others as each cell is reached.
    Mover.MoveTo(CellCenter(2, 1));
    Run(2, 1.0f);
    EXPECT_EQ(Body.GetPosition(), CellCenter(2, 0));
    // Three updates finish the cells (3, 0), (4, 0) and (4, 1); the fourth covers the remaining
    // 0.4 units to the destination.
    EXPECT_EQ(Run(4, 1.0f), "stop ");
    EXPECT_TRUE(navigator.IsArrive());
}

TEST_F(MovementTest, ACellStepThatIsStoppedAsItStartsEndsTheNavigation) {
    NavigationController& navigator = AddNavigator();
    Field.Route({{2, 3}, {4, 3}});
    navigator.Renavigate({4.9f, 0, 1.5f});
    navigator.GetStateMachine().ChangeState(AStarNavigationState::Id);
    Mover.MoveTo(CellCenter(2, 1));
    // Added after the first move has begun, so it catches the one the state orders on reaching (2,
    // 1). The navigation must end there instead of waiting for an arrival that does not come.
    Mover.OnStartMove += [](MovableController& mover) { mover.Stop(); };
    EXPECT_EQ(Run(1, 1.0f), "start stop ");
    EXPECT_FALSE(navigator.IsStarted());
}

} // namespace

} // namespace Wallkeep::AppCore
