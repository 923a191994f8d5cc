/*
 * Times two costs of objects drawn from SceneObjectPool: moving 1,500 of them, and replacing one
 * while many owners watch the pool. Each Owner registers a callback for its own object, so the
 * number of owners is also the number of watches set up before the timing starts.
 */
#include <vector>

#include "app_client/scene_object_pool.h"
#include "base/process_state.h"
#include "bench/support/allocation_counter.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::AppClient {
namespace {

using Engine::SceneObject;

struct Owner {
    // Drops the pointer before the object goes, so that the owner is not left with a dangling one.
    void Forget(SceneObject&, const std::string&) { Object = nullptr; }

    void Allocate(Engine::Transform& parent) {
        Object = SceneObjectPool::Allocate("View", &parent, false, true);
        SceneObjectPool::WatchBeforeFree(Object, Bind<&Owner::Forget>(this));
    }

    SceneObject* Object = nullptr;
};

std::vector<Owner> MakeOwners(std::int64_t count, Engine::Transform& parent) {
    // Sized in full before the first Allocate, since each watch binds its Owner's address;
    // returning the vector keeps its buffer, so the addresses hold.
    std::vector<Owner> owners(count);
    for (Owner& owner : owners) {
        owner.Allocate(parent);
    }
    return owners;
}

void MoveFifteenHundredTransforms(benchmark::State& state) {
    ResetProcessState();
    const auto owners = MakeOwners(1500, SceneObject::Create("Root").GetTransform());
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        for (const Owner& owner : owners) {
            Engine::Transform& transform = owner.Object->GetTransform();
            transform.SetPosition(transform.GetPosition() + Vector3::Forward);
        }
    }
}
BENCHMARK(MoveFifteenHundredTransforms);

void FreeAndAllocateAmongOwners(benchmark::State& state) {
    ResetProcessState();
    Engine::Transform& root = SceneObject::Create("Root").GetTransform();
    auto owners = MakeOwners(state.range(0), root);
    std::size_t next = 0;
    for (auto _ : state) {
        // Goes round the owners in turn: with 50 of them, the 51st iteration is back at the first.
        Owner& owner = owners[next++ % owners.size()];
        SceneObjectPool::Free(owner.Object);
        owner.Allocate(root);
    }
}
BENCHMARK(FreeAndAllocateAmongOwners)->Arg(50)->Arg(5000);

} // namespace
} // namespace Wallkeep::AppClient
