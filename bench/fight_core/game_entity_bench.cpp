/*
 * Times allocating and freeing a pooled scene object while 50 or 5,000 props are alive, so the two
 * results show whether the cost grows with the number of entities.
 */
#include <benchmark/benchmark.h>

#include "app_client/scene_object_pool.h"
#include "tests/support/fight/frame_loop_test.h"
#include "tests/support/fight/prop.h"

namespace Wallkeep::AppCore {
namespace {

/// Every live entity watches for its own template to be freed.
void FreeSceneObjectAmongEntities(benchmark::State& state) {
    GameDefine define;
    define.Name = "Prop";
    define.EntityTemplate = "Barrel";
    define.CreateTemplateInSimulator = true;
    Standalone<FrameLoopTest> app;
    app.Resources.Add("Barrel");
    for (int i = 0; i < state.range(0); ++i) {
        Prop::Create(define);
    }

    for (auto _ : state) {
        namespace Pool = AppClient::SceneObjectPool;
        // "Spark" is not the props' template "Barrel", so no prop loses its object and the
        // population stays the same throughout.
        Pool::Free(Pool::Allocate("Spark", nullptr, false, true));
    }
}
BENCHMARK(FreeSceneObjectAmongEntities)->Arg(50)->Arg(5000);

} // namespace
} // namespace Wallkeep::AppCore
