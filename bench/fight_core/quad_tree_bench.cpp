#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

#include "bench/support/allocation_counter.h"
#include "fight_core/quad_tree/plot_info_in_quad_tree.h"
#include "tests/support/fight/spatial_body.h"

namespace Wallkeep::AppCore {

namespace {

/// Small objects, one to four square units, in a tree whose leaves are five or six units wide. Ten
/// thousand of them should cost no more than three times what a hundred do, and no allocation.
class Crowd {
public:
    struct Member {
        QuadEntity* Entity = nullptr;
        Vector3 Position;
        Point2 Cell;
    };

    explicit Crowd(std::int64_t count) {
        const float side = 2.0f * std::sqrt(static_cast<float>(count));
        Tree->InitQuadTree({0, 0, side, side}, RoundToInt(std::log2(side / 5.5f)));
        Cache.Init(Tree, {}, {side, side}, Vector2::One);

        std::mt19937 random(1);
        std::uniform_real_distribution<float> anywhere(0.0f, side - 0.01f);
        for (std::int64_t id = 0; id < count; ++id) {
            const Vector3 position{anywhere(random), 0.0f, anywhere(random)};
            const Point2 cell{TruncateToInt(position.X), TruncateToInt(position.Z)};
            QuadEntity* entity = QuadEntity::Create(_bodies.emplace_back(id, position, 0.5f));
            Cache.InsertEntity(cell, *entity);
            _members.push_back({entity, position, cell});
        }
    }

    ~Crowd() {
        for (const Member& member : _members) {
            member.Entity->Destroy();
        }
    }

    /// Warms up, then measures `action` on one member after another, in no spatial order.
    template <class Action>
    void Measure(benchmark::State& state, Action action) {
        for (int round = 0; round < 8; ++round) {
            std::ranges::for_each(_members, action);
        }
        const AllocationCounter allocations(state);
        std::size_t next = 0;
        for (auto _ : state) {
            action(_members[next]);
            next = next + 1 == _members.size() ? 0 : next + 1;
        }
    }

    std::shared_ptr<IQuadTree> Tree = QuadTreeFactory::CreateQuadTree();
    PlotInfoInQuadTree Cache;

private:
    std::deque<SpatialBody> _bodies;
    std::vector<Member> _members;
};

void SearchQuadTreeNearby(benchmark::State& state) {
    Crowd crowd(state.range(0));
    crowd.Measure(state, [&](const Crowd::Member& member) {
        crowd.Cache.Search(member.Position, 1.5f, [](QuadEntity& entity) {
            benchmark::DoNotOptimize(&entity);
            return true;
        });
    });
}
BENCHMARK(SearchQuadTreeNearby)->Arg(100)->Arg(10'000);

void RemoveFromQuadTreeAndInsert(benchmark::State& state) {
    Crowd crowd(state.range(0));
    crowd.Measure(state, [&](const Crowd::Member& member) {
        crowd.Tree->RemoveEntity(*member.Entity);
        crowd.Cache.InsertEntity(member.Cell, *member.Entity);
    });
}
BENCHMARK(RemoveFromQuadTreeAndInsert)->Arg(100)->Arg(10'000);

} // namespace

} // namespace Wallkeep::AppCore
