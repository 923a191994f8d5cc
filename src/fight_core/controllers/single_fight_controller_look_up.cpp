#include <algorithm>
#include <array>
#include <memory_resource>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "fight_core/actors/actor.h"
#include "fight_core/actors/union_type.h"
#include "fight_core/controllers/single_fight_controller.h"
#include "fight_core/quad_tree/plot_info_in_quad_tree.h"

namespace Wallkeep::AppCore {
namespace {

/// What a union mask and a type mask ask of a target, as seen from one union.
class TargetFilter {
public:
    TargetFilter(int ownUnion, UnionType unionType, ActorType actorType)
        : _ownUnion(ownUnion),
          _namedUnion(UnionHelper::GetUnionByType(unionType)),
          _wantsSame(HasAny(unionType, UnionType::Same)),
          _wantsOther(HasAny(unionType, UnionType::NotSame)),
          _actorType(actorType) {}

    bool Searches(int unionId) const {
        const bool isNamed = _namedUnion >= 0 && unionId == _namedUnion;
        return isNamed || (unionId == _ownUnion ? _wantsSame : _wantsOther);
    }

    bool Admits(const Actor& target) const { return AdmitsType(target) && AdmitsSide(target); }

    /// The types as a search's kinds: the tree passes over actors of other types.
    QuadKinds GetKinds() const { return static_cast<QuadKinds>(_actorType); }

    /// Reads the definition, whose address lies on the actor's first cache line.
    bool AdmitsType(const Actor& target) const {
        return HasAny(_actorType, target.GetDefine().Type);
    }

    bool AdmitsSide(const Actor& target) const {
        const int unionId = target.GetUnion();
        const bool isWrongSide = unionId == _ownUnion ? _wantsOther : _wantsSame;
        const bool isWrongUnion = _namedUnion >= 0 && unionId != _namedUnion;
        return !isWrongSide && !isWrongUnion;
    }

private:
    int _ownUnion;
    /// -1 unless the mask is exactly one numbered union.
    int _namedUnion;
    bool _wantsSame;
    bool _wantsOther;
    ActorType _actorType;
};

/// Tells the first offer of an entity from its repeats. It lives on the searching thread's stack,
/// sets up its set only for an entity filed in several leaves, and reaches for the heap only in a
/// search of hundreds.
class RepeatFilter {
public:
    bool IsFirstOffer(const QuadEntity& entity) {
        if (entity.GetParents().size() <= 1) {
            return true;
        }
        if (!_offered) {
            _memory.emplace(_storage.data(), _storage.size());
            _offered.emplace(&*_memory);
        }
        return _offered->insert(&entity).second;
    }

private:
    std::array<std::byte, 8192> _storage;
    std::optional<std::pmr::monotonic_buffer_resource> _memory;
    std::optional<std::pmr::unordered_set<const QuadEntity*>> _offered;
};

Actor* AsActor(IQuadObject& object) {
    // `Actor` is final, and this is far cheaper than a `dynamic_cast`.
    return typeid(object) == typeid(Actor) ? static_cast<Actor*>(&object) : nullptr;
}

} // namespace

bool SingleFightController::CheckTarget(const Actor* self, const Actor* target, UnionType unionType,
                                        ActorType actorType, bool /*ignoreSight*/,
                                        bool includeDied) const {
    if (!self || !target) {
        return false;
    }
    const bool isPresent =
        target->IsValidState() || (includeDied && target->GetState() == ActorState::Died);
    return isPresent && (target == self || !HasAny(unionType, UnionType::Self)) &&
           TargetFilter(self->GetUnion(), unionType, actorType).Admits(*target);
}

bool SingleFightController::CheckTarget(int unionId, const Actor* target, UnionType unionType,
                                        ActorType actorType, bool /*ignoreSight*/,
                                        bool /*includeDied*/) const {
    return target && target->IsValidState() &&
           TargetFilter(unionId, unionType, actorType).Admits(*target);
}

bool SingleFightController::LookFor(Actor& self, Vector3 pos, float range, UnionType unionType,
                                    ActorType actorType, TargetVisitor visit,
                                    InRangeType inRangeType, bool /*ignoreSight*/,
                                    bool /*includeDied*/) const {
    if (unionType == UnionType::Self) {
        return !self.IsValidState() || visit(self, 0.0f);
    }
    const TargetFilter filter(self.GetUnion(), unionType, actorType);
    RepeatFilter repeats;
    const auto offer = [&](const QuadEntity& entity, IQuadObject& object) {
        Actor* target = AsActor(object);
        float distance = 0.0f;
        // The tree has offered only actors of the wanted types.
        const bool isFound = target && target->IsValidState() && filter.AdmitsSide(*target) &&
                             target->InRange(pos, range, distance, inRangeType) &&
                             repeats.IsFirstOffer(entity);
        return !isFound || visit(*target, distance);
    };
    for (const auto& [unionId, cache] : _plotInfoInQuadTrees) {
        if (filter.Searches(unionId) && !cache->Search(pos, range, offer, filter.GetKinds())) {
            return false;
        }
    }
    return true;
}

Actor* SingleFightController::LookFor(Actor& self, Vector3 pos, float range, UnionType unionType,
                                      ActorType actorType, InRangeType inRangeType,
                                      bool ignoreSight, bool includeDied, int maxCount,
                                      std::span<const ActorType> targetTypeOrders,
                                      const Actor* excludeTarget) const {
    Actor* best = nullptr;
    std::tuple<std::ptrdiff_t, float, std::int64_t> bestRank;
    int count = 0;
    const auto compare = [&](Actor& target, float distance) {
        if (&target == excludeTarget) {
            return true;
        }
        const auto listed = std::ranges::find(targetTypeOrders, target.GetDefine().Type);
        const std::tuple rank(listed - targetTypeOrders.begin(), distance, target.GetId());
        if (!best || rank < bestRank) {
            best = &target;
            bestRank = rank;
        }
        return ++count != maxCount;
    };
    LookFor(self, pos, range, unionType, actorType, compare, inRangeType, ignoreSight, includeDied);
    return best;
}

} // namespace Wallkeep::AppCore
