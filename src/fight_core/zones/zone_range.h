#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "base/checks.h"
#include "base/event.h"
#include "common/containers/logic_dictionary.h"
#include "common/pools/poolable_object.h"
#include "fight_core/frame/logic_work.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// Keeps track of the living actors whose position is within a radius of its owner's body. It looks
/// in the work batch, and reports those who have left before those who have come. An actor that
/// dies or is destroyed leaves at once.
class ZoneRange final : public IPoolableObject {
public:
    // A handler may destroy the range, whose end drops all handlers.
    Event<ZoneRange&, Actor&> OnEnter;
    Event<ZoneRange&, Actor&> OnLeave;

    /// For `Zone::AddRange`, which also lists the range.
    static ZoneRange* Create(Zone& zone, float radius, UnionType unionType, int frameCount);
    void DoInit(Zone& zone, float radius, UnionType unionType, int frameCount);
    /// Makes everybody leave. Harmless a second time, until the object is lent again.
    void Destroy();

    /// Throws `NullReferenceException` once the range is destroyed.
    Zone& GetZone() const { return Require(_zone, "The range's zone"); }
    float GetRadius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Each flag adds its unions to the search; `Self` adds none.
    UnionType GetUnionType() const { return _unionType; }
    int GetFrameCount() const { return _frameCount; }

    /// Does nothing for an actor that is inside, or whose destruction has been announced.
    void Enter(Actor& actor);
    /// Does nothing for an actor that is not inside.
    void Leave(Actor& actor);
    /// Newest first.
    void LeaveAll();

private:
    class FindWork final : public ILogicWork {
    public:
        explicit FindWork(ZoneRange& zoneRange) : _zoneRange(zoneRange) {}

        /// Also ends a completion that is under way.
        void Clear();

        std::string_view GetName() const override { return "ZoneRange"; }
        void OnExecute() override;
        void OnComplete() override;

    private:
        void FindNewcomers(const Actor& owner, const PlotInfoInQuadTree& tree);

        ZoneRange& _zoneRange;
        std::vector<Actor*> _leaveActors;
        std::vector<Actor*> _enterActors;
    };

    void DoBeforeDestroy() override;
    void DoDestroy() override;

    void LogicFrameUpdate(LogicFrameManager& frames);
    void ActorDied(Actor& actor, Actor& attacker);
    bool SearchesUnion(const Actor& owner, int unionId) const;
    bool BelongsInside(const Actor& owner, const Actor& actor) const;

    Zone* _zone = nullptr;
    float _radius = 0.0f;
    UnionType _unionType{};
    int _frameCount = 0;
    /// Since the last look.
    int _updateFrameCount = 0;
    bool _isDestroyed = false;
    /// Those inside, by id, in the order in which they came.
    LogicDictionary<std::int64_t, Actor*> _actors;
    FindWork _findWork{*this};
};

} // namespace Wallkeep::AppCore
