/*
 * Puts a client application and the logic frame services in place, then advances them by hand.
 * `Step` repeats `StepEngine` at the logic interval, and each pass runs the engine's frame, the
 * application's update and the scene object pool, in that order.
 */
#include "tests/support/fight/frame_loop_test.h"

#include "app_client/scene_object_pool.h"
#include "common/timers/logic_time.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/frame/logic_looper.h"
#include "fight_core/frame/logic_work_manager.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep {

using namespace AppCore;

FrameLoopTest::FrameLoopTest() {
    constexpr int MaxDelayFreeCountPerFrame = 100;
    AppClient::ClientApp::SetApplication(&App);
    AppClient::SceneObjectPool::Init(MaxDelayFreeCountPerFrame, 0, false);
    FightCoreHelper::Instance().IsSimulator = true;
    FightCoreHelper::Instance().FrameCountPerUpdate = 1;
    LogicWorkManager::Instance().Start(1);
    LogicLooper::Instance().Start();
}

FrameLoopTest::~FrameLoopTest() {
    // `App` is a member and dies with the fixture, so the shared pointer to it is cleared first.
    AppClient::ClientApp::SetApplication(nullptr);
}

void FrameLoopTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        StepEngine(LogicTime::IntervalSeconds);
    }
}

void FrameLoopTest::StepEngine(float seconds) {
    Engine::FrameLoop::Instance().Step(seconds);
    // Outside the engine's step, which would only log a failure.
    App.OnUpdate(App);
    // Not reached when the application's update throws.
    AppClient::SceneObjectPool::Update();
}

} // namespace Wallkeep
