/*
 * Chooses the actors that a cast aims at and appends them to a target list as pooled entries. A
 * range search gathers candidates around a point and ranks them, `Pick` cuts them down to the
 * limit, and `AddTarget` tests fullness and validity again before it makes an entry. The candidate
 * lists belong to the search object, so it has to outlive the loop that reads them. The fire range
 * and the target limit are worked out here too, from the skill's definition and the character's
 * values.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>

#include "common/pools/collection_pool.h"
#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/grids/rect_extensions.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

using Models::CharacterType;

namespace {

/// A candidate, with the keys that rank it.
struct LookForItem {
    AppCore::Actor* Actor = nullptr;
    float Distance = 0.0f;
    int TargetTypeOrder = 0;
    std::int64_t TieBreak = 0;

    bool operator<(const LookForItem& other) const {
        // The type order weighs most, then the distance. The tie-break keeps equal items in a
        // fixed order, which `std::sort` alone does not promise.
        return std::tie(TargetTypeOrder, Distance, TieBreak) <
               std::tie(other.TargetTypeOrder, other.Distance, other.TieBreak);
    }
};

using Candidates = std::vector<LookForItem>;

/// The z of the side that faces the city wall.
float GetNearEdge(const Actor& actor) {
    return actor.GetNode().GetPosition().Z - actor.GetRadius();
}

/// One range search of a skill.
class RangeSearch {
public:
    // Good for one `Run`: the lists are appended to and never emptied here.
    RangeSearch(const Skill& skill, const ExcludedTargets& excludedTargets)
        : _skill(skill),
          _define(skill.GetDefine()),
          _fight(Skill::GetFightController()),
          _excludedTargets(excludedTargets) {}

    /// The candidates, best first. They belong to this object.
    Candidates& Run(Vector3 pos) {
        Collect(pos);
        // Actors of an excluded type are a fallback. They are used only when the search found
        // nobody else, and the two lists are never mixed.
        Candidates& candidates = _targets->empty() ? *_excludeAttackTargets : *_targets;
        if (_define.IsNearestTargetToCityWall) {
            RankByWallDistance(candidates);
        } else if (!_define.TargetTypeOrders.empty()) {
            // Without type orders the candidates keep the order in which the search reported them.
            std::sort(candidates.begin(), candidates.end());
        }
        return candidates;
    }

private:
    void Collect(Vector3 center) {
        float radius = 0.0f;
        switch (_define.FireRangeMode) {
            case SkillFireRangeMode::Default:
                radius = _skill.GetFireRange();
                break;
            case SkillFireRangeMode::FullScreen:
                _border = _fight.HitBorder;
                break;
            case SkillFireRangeMode::MaxFightArea:
                _border = _fight.MaxFightAreaBorder;
                break;
        }
        // The border has to be set before the search starts, because `IsPassedOver` reads it for
        // each actor found. The circle reaches the corners of the rectangle: a border of 6 by 8
        // gives a radius of 10 / 2 = 5. What lies in the circle but outside the rectangle is
        // dropped later. A rectangle's Y is the world's Z.
        if (_border) {
            center.X = _border->GetCenter().X;
            center.Z = _border->GetCenter().Y;
            radius = Vector2(_border->Width, _border->Height).Magnitude() / 2.0f;
        }

        Actor& owner = _skill.GetActor();
        if (_define.IsCombineFireRangeAndRadius) {
            radius += owner.GetRadius();
        }
        _fight.LookFor(owner, center, radius, _define.UnionType, _define.TargetType,
                       [this](Actor& actor, float distance) {
                           Accept(actor, distance);
                           return true;
                       });
    }

    void Accept(Actor& actor, float distance) {
        if (!IsPassedOver(actor)) {
            Candidates& list =
                _skill.CheckExcludeAttackTarget(actor) ? *_excludeAttackTargets : *_targets;
            // The actor's id is the first tie-break; a ranking by wall distance replaces it.
            list.push_back({&actor, distance, GetOrder(actor), actor.GetId()});
        }
    }

    bool IsPassedOver(Actor& actor) const {
        if (_excludedTargets.GetActors().Contains(&actor)) {
            return true;
        }
        const std::string& category = _define.TargetBuffCategory;
        // With a category set, only actors that carry a buff of that category remain.
        if (!category.empty() && !actor.ExistsBuffCategory(category)) {
            return true;
        }
        const float wallGap = _define.ExcludeTargetDistanceToCityWall;
        // Measured from the actor's near edge, not its centre. With the border's lower edge at 2
        // and a gap of 3, an actor at z 5.5 with radius 1 has its edge at 4.5, below 5, and is
        // passed over. A gap of zero or less turns the test off.
        if (wallGap > 0.0f && GetNearEdge(actor) < _fight.HitBorder.GetYMin() + wallGap) {
            return true;
        }
        return _border && !RectExtensions::Contains(*_border, actor.GetNode().GetPosition().XZ(),
                                                    actor.GetRadius());
    }

    int GetOrder(const Actor& actor) const {
        const float farBand = _fight.HitBorder.GetYMax() - _define.TargetTypeOrderDistance;
        // Whoever stands in the far band shares the first rank, whatever the type. With the upper
        // edge at 20 and a distance of 5, that is every z above 15.
        if (actor.GetNode().GetPosition().Z > farBand) {
            return 0;
        }
        const std::vector<ActorType>& orders = _define.TargetTypeOrders;
        // The index in the list is the rank, and a type that is not listed ranks after all that
        // are. For two listed types the ranks are 0, 1 and 2; for an empty list everybody gets 0.
        return static_cast<int>(std::ranges::find(orders, actor.GetDefine().Type) - orders.begin());
    }

    /// Ties stay in the order of the search.
    void RankByWallDistance(Candidates& candidates) const {
        const Actor* const wall = _fight.GetCityWallActor();
        const float wallZ = wall ? std::abs(wall->GetNode().GetPosition().Z) : 0.0f;
        std::int64_t place = 0;
        for (LookForItem& item : candidates) {
            // Overwrites the distance that the search measured. The type order stays the first
            // key, so wall distance decides only among equal ranks. The same wall position is
            // taken from each item, so it shifts the numbers but is not what separates them.
            item.Distance = GetNearEdge(*item.Actor) - wallZ;
            item.TieBreak = place++;
        }
        std::sort(candidates.begin(), candidates.end());
    }

    const Skill& _skill;
    const SkillDefine& _define;
    const ISingleFightController& _fight;
    const ExcludedTargets& _excludedTargets;
    std::optional<Rect> _border;
    const ListPool<LookForItem>::Lease _targets = ListPool<LookForItem>::Instance().Rent();
    const ListPool<LookForItem>::Lease _excludeAttackTargets =
        ListPool<LookForItem>::Instance().Rent();
};

/// Keeps `limit` candidates at most: the first, or random ones.
void Pick(Candidates& candidates, std::int64_t limit, const SkillDefine& define) {
    // The limit is at least 1 here, as `AddRangeTargets` has already returned for a lower one; a
    // negative limit would turn into a huge count in this cast.
    const auto count = static_cast<std::size_t>(std::min(std::ssize(candidates), limit));
    if (define.IsNearestTargetToCityWall) {
        // Chance then only decides the order of the nearest ones.
        candidates.resize(count);
    }
    if (define.IsRandTarget && count == 1) {
        // A lone candidate takes the draw too.
        candidates.front() = RandomExtensions::Range(LogicRandom::Instance(), candidates);
    } else if (define.IsRandTarget) {
        // Shuffles all that are left before the cut, so with five candidates and a limit of two
        // any of the five can stay, unless the nearest were cut out above.
        RandomExtensions::Shuffle(LogicRandom::Instance(), candidates);
    }
    candidates.resize(count);
}

std::int64_t GetTargetLimit(const SkillDefine& define, int extraMaxTargetCount) {
    // Added in 64 bits, so two large `int` values cannot overflow.
    return std::int64_t{define.MaxTargetCount} + extraMaxTargetCount;
}

} // namespace

float Skill::GetFireRange() const {
    // The bonuses are summed before they multiply. A range of 10 with bonuses of 0.2 and 0.1 gives
    // 10 * 1.3 = 13.
    float factor = 1.0f + GetCharacterValue(CharacterType::SkillFireRange);
    if (GetDefine().IsFireRangeWithAttackRange) {
        factor += GetCharacterValue(CharacterType::AttackRange);
    }
    return GetDefine().FireRange * factor;
}

bool Skill::CheckTarget(const Actor& target) const {
    const SkillDefine& define = GetDefine();
    return GetFightController().CheckTarget(_actor, &target, define.UnionType, define.TargetType,
                                            false, define.IncludeDiedTarget);
}

bool Skill::CheckExcludeAttackTarget(const Actor& target) const {
    return HasAny(GetDefine().ExcludeAttackTargetType, target.GetDefine().Type);
}

bool Skill::IsTargetFull(const SkillTargetList& targets, int extraMaxTargetCount) const {
    // A maximum of zero or less means no limit, and the extra count is then ignored. A negative
    // extra can make even an empty list full: 3 - 3 = 0.
    return GetDefine().MaxTargetCount > 0 &&
           std::ssize(targets) >= GetTargetLimit(GetDefine(), extraMaxTargetCount);
}

bool Skill::AddTarget(SkillTargetList& targets, Actor& target, int extraMaxTargetCount) const {
    // False means that nothing was added, either for lack of room or because the target does not
    // qualify.
    if (IsTargetFull(targets, extraMaxTargetCount) || !CheckTarget(target)) {
        return false;
    }
    targets.push_back(SkillTarget::Create(target));
    return true;
}

void Skill::AddRangeTargets(SkillTargetList& targets, const ExcludedTargets& excludedTargets,
                            Vector3 pos, int extraMaxTargetCount) const {
    if (IsTargetFull(targets, extraMaxTargetCount)) {
        return;
    }
    RangeSearch search(*this, excludedTargets);
    Candidates& candidates = search.Run(pos);
    if (GetDefine().MaxTargetCount > 0) {
        // The limit does not allow for entries already in the list. With a limit of 3 and one
        // entry present, up to three are picked and `AddTarget` refuses the third.
        Pick(candidates, GetTargetLimit(GetDefine(), extraMaxTargetCount), GetDefine());
    }
    for (const LookForItem& item : candidates) {
        AddTarget(targets, *item.Actor, extraMaxTargetCount);
    }
}

void Skill::ClearTargets(bool destroy) {
    if (destroy) {
        DestroyTargets(_targets);
    } else {
        // Drops only the pointers. The entries stay alive, so somebody else must hold them by now
        // and return them to the pool.
        _targets.clear();
    }
}

void Skill::ForgetTargets() {
    ClearTargets(true);
    ClearExcludedTargets();
}

} // namespace Wallkeep::AppCore
