/*
 * Starts a scene that carries the same component twice, once on the root and once on a child, and
 * checks that each publishes itself a single time and that nothing is logged.
 */
#include "launcher/utils/game_main_ref_types.h"

#include <gmock/gmock.h>

#include "base/json.h"
#include "base/type_registry.h"
#include "common/messaging/pub_sub_system.h"
#include "launcher/register_types.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_template.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::GameMain {
namespace {

using testing::IsEmpty;

struct Listener {
    void Take(const GameMainRefTypes& component) { Heard.push_back(&component); }

    std::vector<const GameMainRefTypes*> Heard;
};

class GameMainRefTypesTest : public ProcessTest {
protected:
    // The scene's JSON names its components by text, so the types must be registered before it is
    // loaded.
    GameMainRefTypesTest() { RegisterTypes(TypeRegistry::Instance()); }

    EngineLogRecorder Log;
};

TEST_F(GameMainRefTypesTest, ASceneThatCarriesItStartsItQuietlyAndItOnlyAnnouncesItself) {
    Engine::SceneObject& root =
        Engine::SceneTemplate::Instantiate(Engine::SceneTemplate::Load(Json::Parse(R"({
            "Components": [{"Type": "GameMain.GameMainRefTypes"}],
            "Children": [{"Components": [{"Type": "GameMain.GameMainRefTypes"}]}]})")));
    Listener listener;
    // Subscribing after the scene is built is early enough, since the components announce
    // themselves when they start, in a frame. The second step would expose a repeat.
    PubSubSystem::Subscribe<GameMainRefTypes>(Bind<&Listener::Take>(&listener));

    Engine::FrameLoop::Instance().Step(0.0f);
    Engine::FrameLoop::Instance().Step(0.0f);
    PubSubSystem::Unsubscribe<GameMainRefTypes>(Bind<&Listener::Take>(&listener));

    EXPECT_EQ(listener.Heard.size(), 2u) << "each component once, when it starts";
    EXPECT_EQ(listener.Heard.front(), root.GetComponent<GameMainRefTypes>());
    EXPECT_THAT(Log.Take(), IsEmpty());
    Engine::Destroy(root);
}

} // namespace
} // namespace Wallkeep::GameMain
