/*
 * Checks the row of ground pieces that scrolls under a fight: its speed, the moment a piece moves
 * from the front to the back, and what is freed when the actor ends. The tests spawn a ground
 * actor, start its body and keep the pending result in Running. Each plot has a logical target and
 * a shown position that trails it by one step, and several expected numbers depend on that gap.
 * Pieces can be held back through the fixture's queue and delivered one by one, to test loads that
 * finish late.
 */
#include "presentation/ground/plot_actor_body.h"
#include "presentation/ground/scroll_plot.h"
#include "tests/presentation/view_fixture.h"

namespace Wallkeep::Presentation {
namespace {

namespace SceneObjectPool = AppClient::SceneObjectPool;

class GroundTest : public ViewFixture {
protected:
    GroundTest() {
        Resources.Add("View", R"({"Components": [{"Type": "Fighting.PlotActorBody"}]})");
    }

    /// Pieces of length 20 from z = -10 on, which move at 3 units a second.
    Actor& SpawnGround(int pieces, float minZ) {
        DefineActor(
            "Ground",
            Format(R"("Type": "Plot", "Radius": 2, "PlotTemplate": "Piece", "PlotsCount": {0},
            "PlotZLength": 20, "PlotInitialZ": -10, "PlotYOffset": -1, "BaseCharacters": {{"WalkRate": 3}})",
                   pieces));
        Actor& ground = Spawn("Ground");
        // Neither call is waited for, so a test can hold loads first and look at the unfinished
        // state.
        PlotActorBody::InitAsync(ground).Forget();
        Running = PlotActorBody::RunAsync(ground, minZ);
        return ground;
    }

    /// In the order in which they were made.
    static std::vector<ScrollPlot*> PlotsOf(const Actor& ground) {
        return ground.GetSceneObject()->GetComponentsInChildren<ScrollPlot>();
    }

    static void ExpectShownAt(const Actor& ground, const std::vector<float>& expected) {
        std::vector<float> shown;
        // Reads the transforms, that is, what is shown; the logical target is read through
        // GetDstPosition.
        for (const ScrollPlot* const plot : PlotsOf(ground)) {
            shown.push_back(plot->GetTransform().GetPosition().Z);
        }
        EXPECT_THAT(shown, testing::Pointwise(testing::FloatNear(1e-3f), expected));
    }

    void DeliverPiece() {
        // HeldPieces must not be empty. The entry is copied and removed before it gets its result,
        // so code resumed by that result finds the queue already without it.
        const auto piece = HeldPieces.front();
        HeldPieces.pop_front();
        piece.TrySetResult(SceneObjectPool::Allocate("Piece", nullptr, false, true));
    }

    std::optional<Task<PlotActorBody*>> Running;
};

TEST_F(GroundTest, ScrollsAtTheWalkRateAndRecyclesByTheShownPosition) {
    Resources.HoldLoads();
    const Actor& ground = SpawnGround(3, -10.25f);
    EXPECT_FALSE(Running->IsCompleted());
    Resources.CompleteLoads();
    PlotActorBody& body = *Running->GetResult();
    const auto plots = PlotsOf(ground);
    ExpectShownAt(ground, {-10, 10, 30});
    const Transform& piece = *plots[2]->GetTransform().GetFirstChild();
    // The offset of -1 and a world scale of one hold although the actor has a radius of 2.
    EXPECT_EQ(piece.GetPosition(), Vector3(0, -1, 30));
    EXPECT_EQ(piece.GetWorldScale(), Vector3::One);

    Step(3);
    // A step moves the target by 3 * 0.033 = 0.099. After three steps it is at -10.297, past the
    // limit of -10.25, but the piece is shown at -10.198 and so stays in front.
    EXPECT_THAT(plots[0]->GetDstPosition(), IsNear(Vector3(0, -1, -10.297f)));
    ExpectShownAt(ground, {-10.198f, 9.802f, 29.802f});
    EXPECT_EQ(body.GetCurrentPlot(), &plots[1]->GetTransform());
    Step();
    // Now the shown position passes the limit. The piece jumps by the row's length of 60 straight
    // to its target, -10.396 + 60 = 49.604, while the others still trail by a step.
    ExpectShownAt(ground, {49.604f, 9.703f, 29.703f});
    EXPECT_EQ(body.GetCurrentPlot(), &plots[2]->GetTransform());
    // Frames between steps move the trailing pieces on by 3 * 0.01 = 0.03. The recycled one is
    // already at its target and stands still.
    Wait(0.01f);
    ExpectShownAt(ground, {49.604f, 9.673f, 29.673f});
}

TEST_F(GroundTest, ARowOfOnePieceIsNeitherShownMovingNorRecycled) {
    const Actor& ground = SpawnGround(1, 0.0f);
    Step(2);
    // The limit of 0 lies beyond the piece from the start, yet it is not moved to the back; only
    // its logical target advances.
    ExpectShownAt(ground, {-10});
    EXPECT_NEAR(PlotsOf(ground)[0]->GetDstPosition().Z, -10.198f, 1e-3f);
    EXPECT_EQ(Running->GetResult()->GetCurrentPlot(), nullptr);
}

TEST_F(GroundTest, EveryMountGetsOnePieceAlthoughTheRowTurnsWhileTheyLoad) {
    HoldsPieces = true;
    const Actor& ground = SpawnGround(3, -9.0f);
    // The limit of -9 is already behind the first piece, so the row turns between deliveries. A
    // delivery may queue the next request, hence the loop until none is left.
    while (!HeldPieces.empty()) {
        Step();
        DeliverPiece();
    }
    for (const ScrollPlot* const plot : PlotsOf(ground)) {
        EXPECT_EQ(plot->GetTransform().GetChildCount(), 1);
    }
}

TEST_F(GroundTest, TheActorsEndFreesEverythingAndALatePieceDoesNotJoinTheNextRow) {
    HoldsPieces = true;
    Actor& ground = SpawnGround(3, -100.0f);
    DeliverPiece();
    // An object that something else has hung onto a plot must go back to the pool with the row as
    // well.
    SceneObjectPool::Allocate("Chest", Running->GetResult()->GetCurrentPlot(), false, true);
    ground.Destroy();
    EXPECT_EQ(CountInUse("PlotMount") + CountInUse("Piece") + CountInUse("Chest"), 0);

    HoldsPieces = false;
    const Actor& next = SpawnGround(3, -100.0f);
    // Answers the request that the destroyed ground left behind. The count of three shows that
    // this piece went back instead of joining the new row.
    DeliverPiece();
    EXPECT_THAT(HeldPieces, testing::IsEmpty());
    EXPECT_EQ(CountInUse("Piece"), 3);
    Step(2);
    ExpectShownAt(next, {-10.099f, 9.901f, 29.901f});
}

TEST_F(GroundTest, ThereIsNoGroundWithoutABodyOrForAnActorThatEndsFirst) {
    Resources.HoldLoads();
    SpawnGround(3, 0.0f).Destroy();
    Resources.CompleteLoads();
    EXPECT_FALSE(Running->IsCompleted());

    Resources.Add("Bare");
    DefineActor("Bare", R"("EntityTemplate": "Bare", "PlotsCount": 3)");
    Actor& bare = Spawn("Bare");
    Resources.CompleteLoads();
    PlotActorBody::InitAsync(bare).GetResult();
    // A view without the body component ends the task at once with null, unlike the ground
    // destroyed above, whose task stays open.
    EXPECT_EQ(PlotActorBody::RunAsync(bare, 0.0f).GetResult(), nullptr);
    EXPECT_EQ(CountInUse("PlotMount"), 0);
}

} // namespace
} // namespace Wallkeep::Presentation
