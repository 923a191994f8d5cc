/*
 * Times searches and removals in a quad tree holding 100 or 10,000 objects at the same density.
 * Crowd owns the tree, the PlotInfoInQuadTree through which entities are inserted, and the bodies
 * behind them.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <random>

#include "bench/support/allocation_counter.h"
#include "fight_core/quad_tree/plot_info_in_quad_tree.h"
#include "tests/support/fight/spatial_body.h"

namespace Wallkeep::AppCore {

namespace {

/// Small objects, one to four square units, in a tree whose leaves are five units wide. Ten
/// thousand of them should cost no more than three times what a hundred do, and no allocation.
struct Crowd {
    struct Member {
        QuadEntity* Entity = nullptr;
        Point2 Cell;
    };

    // The area grows with the count, leaving four square units per object: 100 objects get a side
    // of 20, and 10,000 a side of 200. The depth is rounded up, and the world is 5 * 2^depth wide:
    // depth 2 and width 20 for the first, depth 6 and width 320 for the second.
    explicit Crowd(std::int64_t count) : Side(2.0f * std::sqrt(static_cast<float>(count))) {
        const int depth = CeilToInt(std::log2(Side / 5.0f));
        const float worldSide = std::ldexp(5.0f, depth);
        Tree->InitQuadTree({0, 0, worldSide, worldSide}, depth);
        Cache.Init(Tree, {}, {Side, Side}, Vector2::One);
        for (std::int64_t id = 0; id < count; ++id) {
            const Vector3 position = PickPlace();
            const Point2 cell{TruncateToInt(position.X), TruncateToInt(position.Z)};
            // A deque does not move its elements when it grows at the end, so a body stays where
            // its entity was given it.
            QuadEntity* entity = QuadEntity::Create(Bodies.emplace_back(id, position, 0.5f));
            Cache.InsertEntity(cell, *entity);
            Members.push_back({entity, cell});
        }
    }

    ~Crowd() {
        // Runs before any member is destroyed, so the tree and the bodies still exist while the
        // entities go.
        for (const Member& member : Members) {
            member.Entity->Destroy();
        }
    }

    Vector3 PickPlace() {
        // Stopping short of the side keeps truncated cells inside the plot: 0 to 19 for a side of
        // 20.
        std::uniform_real_distribution<float> anywhere(0.0f, Side - 0.01f);
        return {anywhere(Random), 0.0f, anywhere(Random)};
    }

    float Side;
    std::mt19937 Random{1};
    std::shared_ptr<IQuadTree> Tree = QuadTreeFactory::CreateQuadTree();
    PlotInfoInQuadTree Cache;
    std::deque<SpatialBody> Bodies;
    std::vector<Member> Members;
};

void SearchQuadTreeNearby(benchmark::State& state) {
    Crowd crowd(state.range(0));
    // Too many for the processor to learn their branches, which would flatter a small crowd.
    std::vector<Vector3> places(1 << 15);
    // Drawn beforehand, so that the random numbers are not timed.
    std::ranges::generate(places, [&] { return crowd.PickPlace(); });

    const AllocationCounter allocations(state);
    std::size_t next = 0;
    for (auto _ : state) {
        crowd.Cache.Search(places[next], 1.5f, [](QuadEntity& entity, IQuadObject&) {
            benchmark::DoNotOptimize(&entity);
            return true;
        });
        next = next + 1 == places.size() ? 0 : next + 1;
    }
}
BENCHMARK(SearchQuadTreeNearby)->Arg(100)->Arg(10'000);

/// Times the removals alone, a random batch in each iteration.
void RemoveFiftyFromQuadTree(benchmark::State& state) {
    constexpr std::size_t BatchSize = 50;
    Crowd crowd(state.range(0));
    const auto cycle = [&] {
        const auto batch = std::span(crowd.Members).first(BatchSize);
        for (Crowd::Member& member : batch) {
            // Swaps random members to the front. An entity and its cell move together, so it is
            // later put back where it belongs. The crowd must have at least 50 members.
            std::swap(member, crowd.Members[crowd.Random() % crowd.Members.size()]);
        }
        const auto start = std::chrono::steady_clock::now();
        for (const Crowd::Member& member : batch) {
            crowd.Tree->RemoveEntity(*member.Entity);
        }
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        // Putting the batch back, untimed, gives the next cycle a full tree again.
        for (const Crowd::Member& member : batch) {
            crowd.Cache.InsertEntity(member.Cell, *member.Entity);
        }
        return elapsed.count();
    };
    // Warms up with as many cycles as there are members, so each is removed about 50 times on
    // average before allocations are counted.
    for (std::size_t i = 0; i < crowd.Members.size(); ++i) {
        cycle();
    }
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        state.SetIterationTime(cycle());
    }
}
BENCHMARK(RemoveFiftyFromQuadTree)->Arg(100)->Arg(10'000)->UseManualTime();

} // namespace

} // namespace Wallkeep::AppCore
