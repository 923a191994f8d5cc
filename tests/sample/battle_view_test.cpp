/*
 * Plays one run with the battle view and one without it, in three game modes, and requires both to
 * end with the same digest. While the first run plays, a frame callback notes which kinds of
 * visuals appear, to prove that the view really drew something. Afterwards the tweens, graphs and
 * pooled objects must be back at zero.
 */
#include "sample/app/view/battle_view.h"

#include <set>

#include "app_client/scene_object_pool.h"
#include "platform/engine/animation_graph.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/graphics.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "platform/tween/tweens.h"
#include "sample/app/host/folder_config_loader.h"
#include "sample/app/run/simulator.h"
#include "sample/app/run/start_host.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::Sample {
namespace {

using AppClient::SceneObjectPool::GetCountInUsing;

class BattleViewTest : public ProcessTest, public testing::WithParamInterface<const char*> {};

TEST_P(BattleViewTest, ChangesNothingInTheRunAndLeavesNothingBehind) {
    EngineLogRecorder engineLog;
    StartHost(std::make_shared<FolderConfigLoader>(WALLKEEP_GAME_CONTENT));
    RegisterGameTypes();
    Simulator simulator;

    std::set<std::string> seen;
    const auto note = [&](const char* what, bool isThere) {
        if (isThere) {
            seen.insert(what);
        }
    };
    // Stays subscribed for both runs, so the same notes that must appear with the view must be
    // missing without it.
    const Subscription watch = Engine::FrameLoop::Instance().OnUpdate.Subscribe([&] {
        note("numbers", !Engine::Graphics::Instance().GetDrawCalls().empty());
        note("tweens", Engine::Tweens::GetActiveCount() > 0);
        note("graphs", Engine::AnimationGraph::GetLiveCount() > 0);
        note("effects", GetCountInUsing("Templates/Splash") > 0);
        note("ground", GetCountInUsing("Templates/GroundPiece") > 0);
    });
    // Collects the names to check for leaks. Objects that were never freed do not arrive here,
    // which is why the names of the roots left in the world are added later.
    std::set<std::string> pooled;
    const Subscription frees = AppClient::SceneObjectPool::OnSceneObjectBeforeFree().Subscribe(
        [&](Engine::SceneObject&, const std::string& resName) { pooled.insert(resName); });

    BattleView view;
    const RunSummary shown = simulator.Play(GetParam(), 1, &view);
    EXPECT_EQ(shown.Errors, 0);
    EXPECT_THAT(seen,
                testing::UnorderedElementsAre("numbers", "tweens", "graphs", "effects", "ground"));
    // The view is still alive at this point, so the end of the run has to release these things and
    // not its destructor.
    EXPECT_EQ(Engine::Tweens::GetActiveCount(), 0u);
    EXPECT_EQ(Engine::AnimationGraph::GetLiveCount(), 0);
    for (const Engine::SceneObject* const root : Engine::World::Instance().GetRoots()) {
        pooled.insert(root->GetName());
    }
    for (const std::string& resName : pooled) {
        EXPECT_EQ(GetCountInUsing(resName), 0) << resName;
    }

    // Emptied so that the second run is judged by its own notes.
    seen.clear();
    EXPECT_EQ(simulator.Play(GetParam(), 1).Digest, shown.Digest);
    EXPECT_THAT(seen, testing::IsEmpty());
    EXPECT_THAT(engineLog.Take(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, BattleViewTest, testing::Values("standard", "deadman", "challenge"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
} // namespace Wallkeep::Sample
