/*
 * Checks which cells of a grid a union can see, how those marks are kept, and how a map is saved
 * and loaded. Physics boxes form the terrain, and Generate samples them into cells, so columns
 * have to exist before it runs. Fixed items mark the grid as soon as they are added, whereas other
 * items need the updater routine, which spreads its work over several Advance calls before a new
 * grid becomes visible.
 */
#include <deque>

#include "fight_core/sight/sight_item_controller.h"
#include "fight_core/sight/sight_manager.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene_object.h"
#include "tests/support/common/common_test.h"
#include "tests/support/fight/map_bytes.h"
#include "tests/support/fight/spatial_body.h"

namespace Wallkeep::AppCore {

namespace {

using testing::ElementsAre;

constexpr int Terrain = 1;
constexpr int Wall = 2;
constexpr int Bush = 3;

class SightTest : public CommonTest {
protected:
    SightTest() {
        Sight->GetDetector().TerrainLayer = Terrain;
        Sight->GetDetector().SightStaticBlockLayer = Wall;
        Sight->GetDetector().SightBlockLayer = Bush;
        Sight->SetSightHeight(1);
        AddColumn({0, 0}, 20, 0, Terrain);
    }

    // The box is 2 high and centred 1 below the given height, which places its upper face exactly
    // at top.
    static void AddColumn(Vector2 center, float width, float top, int layer) {
        SceneObject& object = SceneObject::Create("Column");
        object.SetLayer(layer);
        auto& box = object.AddComponent<Engine::BoxCollider>();
        box.Center = {center.X, top - 1, center.Y};
        box.Size = {width, 2, width};
    }

    /// Unit cells from the origin.
    void Generate(float columns, float rows = 1, int unionCount = 1) {
        Sight->GenSightInfo(unionCount, {}, {columns, rows}, Vector2::One);
    }

    SightItemController& AddItem(Vector2 at, float radius, bool isFixed, int unionId = 0) {
        // The deque keeps earlier bodies in place as it grows, since items are created from
        // references to them. The count before insertion becomes the id, so Bodies[0] belongs to
        // the first item.
        SpatialBody& body = Bodies.emplace_back(std::ssize(Bodies), Vector3(at.X, 0, at.Y));
        SightItemController& item = *SightItemController::Create(*Sight, body);
        item.IsFixedSight = isFixed;
        item.AddUnion(unionId, radius);
        return item;
    }

    /// Row by row, with 'o' for a visible cell.
    std::string Draw(int unionId = 0) const {
        std::string text;
        for (int y = 0; y < Sight->GetYCount(); ++y) {
            text += y > 0 ? " " : "";
            for (int x = 0; x < Sight->GetXCount(); ++x) {
                text += Sight->IsVisible(unionId, Point2{x, y}) ? 'o' : '.';
            }
        }
        return text;
    }

    std::shared_ptr<ISightManager> Sight = SightFactory::CreateSightManager();
    std::deque<SpatialBody> Bodies;
};

// Cell 7 has a bush in one quarter and a wall in another: the bush is probed first and settles
// height 2. Cell 8 has no blocker, so its last probe gives 3 and not the 7 at its centre. Cell 9
// holds a column on a layer that the detector was not given, and cell 10 lies off the ground,
// which makes it a block.
TEST_F(SightTest, ACellTakesItsFirstBlockingProbeOrElseItsLast) {
    AddColumn({7.25f, 0.75f}, 0.2f, 2, Bush);
    AddColumn({7.75f, 0.75f}, 0.2f, 5, Wall);
    AddColumn({8.5f, 0.5f}, 0.2f, 7, Terrain);
    AddColumn({8.75f, 0.75f}, 0.2f, 3, Terrain);
    AddColumn({9.5f, 0.5f}, 1, 9, 4);
    Generate(11);

    ISightStaticBlockData& cells = Sight->GetSightStaticBlockData();
    const std::tuple<int, float, bool> expected[] = {
        {7, 2, true}, {8, 3, false}, {9, 0, false}, {10, 0, true}};
    for (const auto& [x, height, isBlock] : expected) {
        EXPECT_EQ(cells.GetStaticBlockItem(Point2{x, 0})->GetCenterPos().Y, height) << x;
        EXPECT_EQ(cells.GetStaticBlockItem(Point2{x, 0})->IsStaticBlock(), isBlock) << x;
    }
    EXPECT_EQ(cells.GetStaticBlockItem(Point2{-1, 0}), nullptr);
    EXPECT_EQ(cells.GetStaticBlockItem(Vector3(-9, 0, 0))->GetIndex(), Point2{});
}

TEST_F(SightTest, AFixedItemSeesWithinItsRadiusForAsLongAsItIsCounted) {
    Generate(6, 3);
    AddItem({5.5f, 0.5f}, 0, true);
    SightItemController& item = AddItem({2.5f, 0.5f}, 2.5f, true);
    // Distances run between cell centres: in the second row two cells aside is 2.24, inside 2.5,
    // but in the third row it is 2.83. The lone cell at the right is the other item's, as radius 0
    // still covers its own cell.
    EXPECT_EQ(Draw(), "oooooo ooooo. .ooo..");
    EXPECT_TRUE(Sight->IsVisible(0, Vector3(-0.5f, 0, 0)));
    EXPECT_FALSE(Sight->IsVisible(0, Vector3(-1, 0, 0)));
    EXPECT_EQ(Draw(1), "...... ...... ......");

    // A repeated union raises a count and keeps the first radius, so it takes two removals to end
    // the sight.
    item.AddUnion(0, 9);
    item.RemoveUnion(0);
    EXPECT_EQ(item.GetSightRadius(0), 2.5f);
    item.RemoveUnion(0);
    EXPECT_EQ(Draw(), ".....o ...... ......");
}

TEST_F(SightTest, AFixedItemTakesBackExactlyTheCellsThatItMarked) {
    Generate(6);
    SightItemController& moved = AddItem({0.5f, 0.5f}, 9, true);
    SightItemController& widened = AddItem({5.5f, 0.5f}, 0, true);
    AddItem({4.5f, 0.5f}, 0, true);
    // Neither the new place nor the new radius may affect what is taken back: the item marked six
    // cells from its first place, and those six are released. Cells 4 and 5 stay visible through
    // the other two items.
    Bodies[0].MoveTo({3.5f, 0, 0.5f});
    moved.SetSightRadius(0, 1);
    moved.Destroy();
    EXPECT_EQ(Draw(), "....oo");
    widened.SetSightRadius(0, 9);
    widened.Destroy();
    EXPECT_EQ(Draw(), "....o.");
}

TEST_F(SightTest, WallsAndHighGroundCutTheView) {
    AddColumn({1.5f, 0.5f}, 1, 0.5f, Wall);
    AddColumn({3.5f, 0.5f}, 1, 1, Terrain);
    AddColumn({6.5f, 0.5f}, 1, 1.5f, Terrain);
    Generate(9);
    SightItemController& low = AddItem({4.5f, 0.5f}, 9, true);
    // Seen from height 0 plus the sight height of 1, ground at 1 does not block, but ground at 1.5
    // is hidden with what lies behind it. The wall is visible and hides cell 0 although its top is
    // just 0.5.
    EXPECT_EQ(Draw(), ".ooooo...");
    low.Destroy();
    EXPECT_EQ(Draw(), ".........");
    // From a cell of height 1 nothing is cut off. The body is still at Y 0, so the height comes
    // from the cell.
    AddItem({3.5f, 0.5f}, 9, true);
    EXPECT_EQ(Draw(), "ooooooooo");
}

TEST_F(SightTest, OpeningUncoversForGoodAndClearingHidesEverything) {
    Generate(2);
    Sight->OpenAll(true);
    EXPECT_EQ(Draw(-1), "oo");
    Sight->OpenAll(false);
    // Closing again hides the grid from an unknown union, while union 0 keeps what was uncovered.
    EXPECT_EQ(Draw(-1) + Draw(0), "..oo");

    SightItemController& item = AddItem({}, 1, true);
    Sight->Clear();
    EXPECT_FALSE(Sight->IsVisible(0, Point2{}));
    EXPECT_FALSE(Sight->IsVisible(0, Vector3()));
    item.Destroy();
}

TEST_F(SightTest, TheUpdaterResumesAfterTheLastIdAndPublishesWholeGrids) {
    Generate(6);
    std::vector<SightItemController*> items;
    for (const float x : {0.0f, 1.0f, 2.0f, 3.0f}) {
        items.push_back(&AddItem({x, 0}, 0, false));
    }
    int passes = 0;
    Sight->OnAfterSightUpdated += [&](ISightManager&) { ++passes; };
    LogicRoutine updater = Sight->UpdateSight(1);

    updater.Advance();
    // The first Advance already marked cell 1, so the first published grid still shows it after
    // its item is gone; the next pass drops it.
    items[1]->Destroy();
    items[2]->Destroy();
    AddItem({5, 0}, 0, false);
    updater.Advance();
    EXPECT_EQ(Draw(), "......");
    updater.Advance();
    EXPECT_EQ(Draw(), "oo.o.o");
    EXPECT_EQ(passes, 0);

    updater.Advance();
    updater.Advance();
    EXPECT_EQ(Draw(), "o..o.o");
    EXPECT_EQ(passes, 1);

    Bodies[0].MoveTo({4, 0, 0});
    updater.Advance();
    // The move to cell 4 stays out of sight, because stopping leaves the unfinished grid
    // unpublished.
    Sight->StopUpdateSight();
    EXPECT_FALSE(updater.Advance());
    EXPECT_EQ(Draw(), "o..o.o");
    EXPECT_EQ(passes, 3);
}

TEST_F(SightTest, ALockLeavesOtherUnionsUnmarkedButStillWaitsForThem) {
    Generate(1, 1, 3);
    Sight->SetLockUnion(1);
    AddItem({}, 0, true, 0);
    AddItem({}, 0, false, 1).AddUnion(2, 0);
    LogicRoutine updater = Sight->UpdateSight(10);
    std::vector<std::string> frames;
    for (int i = 0; i < 3; ++i) {
        updater.Advance();
        frames.push_back(Draw(0) + Draw(1) + Draw(2));
    }
    EXPECT_THAT(frames, ElementsAre("...", ".o.", ".o."));
}

TEST_F(SightTest, AnUpdaterWithoutUnionsWaitsAndKeepsItsManagerAlive) {
    Sight->GenSightInfo(0, {}, {}, {});
    LogicRoutine updater = Sight->UpdateSight(10);
    EXPECT_TRUE(updater.Advance());
    EXPECT_TRUE(updater.Advance());
    // Gives up the fixture's pointer, so from here on the routine has to keep the manager alive by
    // itself.
    std::exchange(Sight, nullptr)->Clear();
    EXPECT_FALSE(updater.Advance());
}

TEST_F(SightTest, ADestroyedItemLeavesItsUnionsFromTheHighestDown) {
    Generate(1, 1, 3);
    AddItem({}, 0, false, 2);
    SightItemController& item = AddItem({}, 4, false, 0);
    item.AddUnion(2, 5);
    std::string events;
    const auto note = [&](int unionId, SightItemController& seen) {
        events += Format("{0}:{1} ", unionId, seen.GetSightRadius(unionId));
        return true;
    };
    // The first two notes come from this walk over union 2, the rest from the item's departure,
    // while its radii can still be read.
    EXPECT_TRUE(Sight->Iterator(2, note));
    Sight->OnBeforeRemoveSightItemController +=
        [&](ISightManager&, int unionId, SightItemController& leaving) { note(unionId, leaving); };
    Sight->OnAfterSightUpdated += [&](ISightManager&) { events += "emptied"; };
    item.Destroy();
    EXPECT_EQ(events, "2:0 2:5 2:5 0:4 emptied");
}

const Bytes SmallMap = MapBytes::FromHex(
    "02000000 02000000 0000803f 01000000 02000000 03000000 01" // header
    "00000000 0000803f 00000040 0000a040 00000040 00000040"    // min, max, step
    "0000803f 00000000 00000040 00"                            // open ground
    "0000803f 00004040 00008040 01");                          // a wall

TEST_F(SightTest, ASmallMapIsSavedAsTheseBytesAndLoadsWithoutMarks) {
    EXPECT_EQ(MapBytes::GetContent(*Sight, 2).size(), 25U);
    AddColumn({1, 4}, 1, 3, Wall);
    // Two by four units in steps of 2 give one column and two rows, with the wall in the second.
    Sight->GenSightInfo(2, {0, 1}, {2, 5}, {2, 2});
    AddItem({1, 2}, 9, true, 1);
    EXPECT_EQ(MapBytes::GetContent(*Sight, 2), SmallMap);

    const Bytes saved = MapBytes::Save(*Sight);
    Sight = SightFactory::CreateSightManager();
    MapBytes::Load(*Sight, MapBytes::Pack(MapBytes::FromHex("03000000 02000000")));
    EXPECT_EQ(Sight->GetUnionCount(), 0) << "another version is ignored";
    MapBytes::Load(*Sight, saved);
    EXPECT_EQ(MapBytes::GetContent(*Sight, 2), SmallMap);
    EXPECT_EQ(Draw(1), ". .");
    AddItem({1, 2}, 9, true, 1);
    EXPECT_EQ(Draw(1), "o o");

    Sight->Clear();
    MapBytes::Load(*Sight, MapBytes::Save(*Sight));
    EXPECT_FALSE(Sight->IsGenerated()) << "an emptied map is saved as none";
}

TEST_F(SightTest, DamagedAndHostileMapsAreRefused) {
    // Each entry gives a label, the byte offset in SmallMap and the hex bytes to put there. A
    // change to the layout shifts the offsets: the bounds row starts at 25, after the header.
    MapBytes::ExpectDamageRefused<SightManager>(SmallMap, {{"negative unions", 4, "ffffffff"},
                                                           {"huge unions", 4, "ffffff7f"},
                                                           {"NaN sight height", 8, "0000c07f"},
                                                           {"infinite bound", 33, "0000807f"},
                                                           {"tiny step", 41, "00000001"},
                                                           {"negative step", 45, "000000c0"},
                                                           {"NaN height", 53, "0000c07f"}});
}

} // namespace

} // namespace Wallkeep::AppCore
