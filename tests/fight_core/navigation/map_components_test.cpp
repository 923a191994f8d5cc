/*
 * Builds the map components from JSON and checks what they set up in the fight, what they draw and
 * what they leave behind. AddMap creates the component and runs one engine frame so that it
 * starts. Draw collects the gizmos, whose lines and boxes are compared with worked-out geometry.
 * The later tests destroy the scene object and look at the navigation and sight objects that
 * outlast it.
 */
#include "base/json.h"
#include "base/type_registry.h"
#include "fight_core/actors/actor.h"
#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"
#include "fight_core/navigation/navigation_map.h"
#include "fight_core/navigation/way_point_manager.h"
#include "fight_core/quad_tree/quad_tree.h"
#include "fight_core/sight/sight_item_controller.h"
#include "fight_core/sight/sight_manager.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/gizmos.h"
#include "platform/engine/physics.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/world.h"
#include "tests/support/engine/engine_log_recorder.h"
#include "tests/support/fight/fight_test.h"
#include "tests/support/fight/spatial_body.h"

namespace Wallkeep::AppCore {

namespace {

using Engine::Gizmos;
using testing::ElementsAre;
using testing::IsEmpty;

class MapComponentsTest : public FightTest {
protected:
    MapComponentsTest() {
        // With no unions the fight brings no quad trees of its own, so the test sees just those of
        // the component.
        Options.UnionCount = 0;
        CreateFight();
    }

    /// Makes the component and lets it start.
    SceneObject& AddMap(const std::string& component) {
        using Engine::SceneTemplate;
        SceneObject& map = SceneTemplate::Instantiate(
            SceneTemplate::Load(Json::Parse(R"({"Components": [)" + component + "]}")));
        // No time passes in this step; it is there to let the new component start.
        Engine::FrameLoop::Instance().Step(0.0f);
        return map;
    }

    static const Gizmos& Draw() {
        Engine::World::Instance().DrawGizmos();
        return Gizmos::Instance();
    }

    EngineLogRecorder EngineLog;
};

TEST_F(MapComponentsTest, TheQuadTreeMapGivesEachUnionATreeAndDrawsOne) {
    AddMap(
        R"({"Type": "AppCore.QuadTreeMap", "_min": {"x": -64, "y": -64}, "_max": {"x": 64, "y": 64},
               "_WorldStep": {"x": 4, "y": 4}, "_depth": 3, "_unions": [5, 2], "_showUnion": 2,
               "_showGridLine": true, "_showEntities": true})");
    EXPECT_THAT(GetFight().GetQuadTrees().GetKeys().ToVector(), ElementsAre(5, 2));
    AddActors(R"({"Ogre": {"Type": "Monster", "Radius": 2}})");
    Spawn("Ogre", 2, {16, 0, 8});
    Spawn("Ogre", 5, {40, 0, 40});

    const Gizmos& drawn = Draw();
    // Depth 3 gives 1 + 4 + 16 + 64 = 85 nodes with four edges each.
    ASSERT_EQ(drawn.GetLines().size(), 85U * 4);
    EXPECT_EQ(drawn.GetLines()[0],
              (Gizmos::Line{{-64, 0, -64}, {64, 0, -64}, {1, 0.92156863f, 0.015686275f}}));
    EXPECT_EQ(drawn.GetLines()[15],
              (Gizmos::Line{{48.15f, 0, 63.85f}, {48.15f, 0, 48.15f}, Color::Red}));
    const Gizmos::Box ogre{{16, 0, 8}, {4, 1, 4}, Color::Cyan};
    // The ogre covers x from 14 to 18 and so lies across the leaf border at 16. Both leaves hold
    // it, and it is drawn twice. The ogre of union 5 is not shown, as _showUnion is 2.
    EXPECT_THAT(drawn.GetBoxes(), ElementsAre(ogre, ogre));
    EXPECT_THAT(EngineLog.Take(), IsEmpty());
}

TEST_F(MapComponentsTest, TheNavigationMapLivesAsLongAsItsScene) {
    SceneObject& map = AddMap(R"({"Type": "AppCore.NavigationMap", "_max": {"x": 4, "y": 2},
                                  "_step": {"x": 2, "y": 2}, "_terrainLayer": 8, "_suspensionHeight": 3})");
    EXPECT_THAT(EngineLog.Take(), ElementsAre("Info: 生成路点成功", "Info: 构建导航图成功"));
    INavigation& navigation = *GetFight().GetNavigation();
    EXPECT_EQ(navigation.GetDetector().TerrainLayer, 8);

    navigation.GetBlockManager().AddDynamicBlock({3, 0, 1}, PlotDynamicBlockShape::Circ, {});
    IWayPoint& wayPoint = *navigation.GetWayPointManager().AddWayPoint({1, 0, 1});
    // No way point has the id 9, so this link adds no line to the drawing.
    wayPoint.AddVisionWayPoint(9);
    wayPoint.AddVisionWayPoint(navigation.GetWayPointManager().AddWayPoint({2, 0, 1})->GetId());
    // Drawing twice shows that a drawing replaces the one before instead of adding to it.
    Draw();
    const Gizmos& drawn = Draw();
    // Two cells by one make 2 + 3 grid lines, raised to the suspension height of 3. The sixth line
    // joins the two way points.
    ASSERT_EQ(drawn.GetLines().size(), 6U);
    EXPECT_EQ(drawn.GetLines()[1], (Gizmos::Line{{0, 3, 2}, {4, 3, 2}, Color::Red}));
    EXPECT_EQ(drawn.GetLines()[5], (Gizmos::Line{{1, 0, 1}, {2, 0, 1}, Color::Green}));
    ASSERT_EQ(drawn.GetBoxes().size(), 3U);
    EXPECT_EQ(drawn.GetBoxes()[2], (Gizmos::Box{{3, 0, 1}, {2, 1, 2}, Color::Cyan}));

    Engine::Destroy(map);
    EXPECT_THAT(EngineLog.Take(), ElementsAre("Info: 导航结束"));
    // The navigation can still be asked after its component is gone, but its grid has been
    // emptied.
    EXPECT_EQ(navigation.GetPlotInfoManager().GetXCount(), 0);
}

TEST_F(MapComponentsTest, GeneratingANewNavigationMapMakesItOnce) {
    auto& map = SceneObject::Create("Map").AddComponent<NavigationMap>();
    // Generated by hand before the first frame. The start in that frame must not build again, so
    // each message is logged once.
    map.Generate();
    Engine::FrameLoop::Instance().Step(0.0f);
    EXPECT_THAT(EngineLog.Take(), ElementsAre("Info: 生成路点成功", "Info: 构建导航图成功"));
    EXPECT_EQ(GetFight().GetNavigation(), &map.GetNavigation());
}

TEST_F(MapComponentsTest, TheSightMapUpdatesFromTheFirstFrameUntilItsSceneEnds) {
    // The collider is centred on the origin: it reaches to x = 2 and up to y = 1. It therefore
    // lies under the first of the two cells but not the second.
    SceneObject::Create("Ground").AddComponent<Engine::BoxCollider>().Size = {4, 2, 4};
    SceneObject& map = AddMap(R"({"Type": "AppCore.SightMap", "_max": {"x": 4, "y": 2},
                                  "_step": {"x": 2, "y": 2}, "_unionCount": 1})");
    SpatialBody body(1, {1, 0, 1});
    SightItemController* item = SightItemController::Create(*GetFight().GetSightManager(), body);
    item->AddUnion(0, 0);
    GetFight().Start();
    Step();
    // The box at height 1 is the cell on the collider, where the body stands; the other cell lies
    // at 0.
    EXPECT_THAT(Draw().GetBoxes(), ElementsAre(Gizmos::Box{{3, 0, 1}, {2, 1, 2}, Color::Magenta},
                                               Gizmos::Box{{1, 1, 1}, {2, 1, 2}, {0, 1, 0, 0.5f}}));

    // The updater outlives both the component and the controller's reference.
    item->Destroy();
    Engine::Destroy(map);
    // The fight lets go of the manager before the step, so the updater runs a frame with nothing
    // else holding the sight map. It must then leave neither a handler nor an object behind.
    GetFight().SetSightManager(nullptr);
    Step();
    EXPECT_EQ(Frames.OnBeforeFirstUpdate.GetCount(), 0);
    EXPECT_THAT(GetLeaks(), IsEmpty());
}

} // namespace

} // namespace Wallkeep::AppCore
