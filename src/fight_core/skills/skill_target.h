#pragma once

#include <cstdint>
#include <vector>

#include "common/containers/logic_set.h"
#include "common/pools/poolable_object.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// One target of a cast. Once its actor is destroyed, it stands for the place where the actor was.
class SkillTarget final : public IPoolableObject {
public:
    /// Takes an id from the fight's counter.
    static SkillTarget* Create(Actor& actor);
    void DoInit(Actor& actor);
    void Destroy();

    std::int64_t GetId() const { return _id; }
    /// Null once the actor's destruction has been announced.
    Actor* GetActor() const { return _actor; }
    Vector3 GetHitPoint() const;
    Vector3 GetPosition() const;

    /// Follows the actor; without one it is fixed at the last hit point. The caller owns it.
    TargetTracker* CreateTracker(TargetTrackerPositionMode positionMode) const;

private:
    void DoDestroy() override;

    void KeepLastPoints(const Actor& actor);
    void ActorDestroy(Actor& actor);

    std::int64_t _id = 0;
    Actor* _actor = nullptr;
    Vector3 _hitPoint;
    Vector3 _position;
};

/// In the order of picking. Whoever holds the list owns its entries.
using SkillTargetList = std::vector<SkillTarget*>;

/// Returns the entries to the pool and empties the list.
void DestroyTargets(SkillTargetList& targets);

/// The actors that a cast must neither pick nor hit. One that is destroyed leaves by itself.
class ExcludedTargets {
public:
    ExcludedTargets() = default;
    ExcludedTargets(const ExcludedTargets&) = delete;
    ExcludedTargets& operator=(const ExcludedTargets&) = delete;

    const LogicSet<Actor*>& GetActors() const { return _actors; }

    void Add(Actor& actor);
    /// The holder calls it before its own life ends.
    void Clear();

private:
    void Remove(Actor& actor);

    LogicSet<Actor*> _actors;
};

} // namespace Wallkeep::AppCore
