#include <optional>
#include <utility>

#include "base/small_vector.h"
#include "common/containers/logic_dictionary.h"
#include "common/defines/entity_define_attribute.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {
namespace {

/// Keeps a `DartContext` for each matching dart of its carrier, from the dart's start or the buff's
/// to the end of either.
template <class DartContext>
class DartContextBuff : public Buff {
protected:
    virtual DartContext CreateContext() = 0;

    /// `visit(dart, context)` may end darts, and the buff.
    template <class Visitor>
    void ForeachContexts(Visitor visit) {
        for (Dart* dart : SmallVector<Dart*, 16>(_dartContexts.GetKeys())) {
            if (DartContext* context = _dartContexts.TryGetValue(dart)) {
                visit(*dart, *context);
            }
        }
    }

    void DoAdded() override {
        for (Dart* dart : SmallVector<Dart*, 16>(GetActor().GetDarts())) {
            DoDartAdded(*dart);
        }
    }

    void DoRemoved() override {
        ForeachContexts([this](Dart& dart, DartContext&) { DoDartRemoved(dart); });
    }

    bool WatchesDarts() const override { return true; }

    void DoDartAdded(Dart& dart) override {
        // A dart of the buff's own `Added` cast comes here twice.
        if (!IsFollowable(dart) || !IsMatchDart(dart) || _dartContexts.ContainsKey(&dart)) {
            return;
        }
        DartContext context = CreateContext();
        if (IsFollowable(dart)) {
            _dartContexts.Add(&dart, std::move(context));
        } else {
            context.Dispose();
        }
    }

    void DoDartRemoved(Dart& dart) override {
        if (std::optional<DartContext> context = _dartContexts.Take(&dart)) {
            context->Dispose();
        }
    }

private:
    /// Whether a context made now would be disposed of later.
    bool IsFollowable(Dart& dart) const {
        return IsHeld() && GetActor().GetDarts().Contains(&dart);
    }

    LogicDictionary<Dart*, DartContext> _dartContexts;
};

/// A dart's own copy of the buff's first skill, so that darts share no cool-down.
struct DartSkill {
    Handle<Skill> Instance;
    bool HasFired = false;

    void Dispose() const {
        if (Instance) {
            Instance->Destroy();
        }
    }
};

class DartSkillBuff : public DartContextBuff<DartSkill> {
protected:
    DartSkill CreateContext() override {
        const std::vector<std::string>& skills = GetDefine().Skills;
        if (skills.empty()) {
            return {};
        }
        return {Skill::Create(skills.front(), nullptr, GetActor(), SkillUsage::Buff)};
    }
};

/// Casts once around each dart, after "Time" seconds of its flight.
class BallLightningSplitBuff final : public DartSkillBuff {
protected:
    void DoAdded() override {
        _time = GetValueByName(GetDefine().FloatParams, "Time");
        LogicFrameManager::Instance().OnUpdate.Add(
            Bind<&BallLightningSplitBuff::LogicFrameUpdate>(this));
        DartSkillBuff::DoAdded();
    }

    void DoRemoved() override {
        LogicFrameManager::Instance().OnUpdate.Remove(
            Bind<&BallLightningSplitBuff::LogicFrameUpdate>(this));
        DartSkillBuff::DoRemoved();
    }

private:
    void LogicFrameUpdate(LogicFrameManager&) {
        ForeachContexts([this](Dart& dart, DartSkill& skill) {
            if (!skill.HasFired && skill.Instance && dart.GetElapsedTime() >= _time) {
                skill.HasFired = true;
                skill.Instance->Fire(dart.GetNode().GetPosition(), nullptr);
            }
        });
    }

    float _time = 0.0f;
};

/// At each tick, casts along each dart's whole path, from its start and in steps of `Distance`.
class DartPathScanBuff final : public DartSkillBuff {
protected:
    void DoInterval() override {
        ForeachContexts([this](Dart& dart, DartSkill& skill) { Scan(dart, skill.Instance); });
    }

private:
    void Scan(Dart& dart, Handle<Skill> skill) const {
        const Vector3 start = dart.GetStartPos();
        const Vector3 end = dart.GetTracker().GetPosition();
        const float length = Vector3::Distance(start, end);
        const Vector3 direction = (end - start).Normalized();
        for (float offset = 0.0f; skill && offset <= length;) {
            skill->Fire(start + direction * offset, nullptr);
            const float next = offset + GetDefine().Distance;
            if (next <= offset) {
                break;
            }
            offset = next;
        }
    }
};

struct DartExtraBuffs {
    EntityGroup<Buff> Buffs;

    void Dispose() { Buffs.DestroyAll(); }
};

/// Its carrier holds the `ExtraBuffs` once for each dart in flight.
class DartOwnedExtraBuff final : public DartContextBuff<DartExtraBuffs> {
protected:
    DartExtraBuffs CreateContext() override {
        DartExtraBuffs context;
        GetActor().AddBuffs(GetDefine().ExtraBuffs, [&](Buff* buff) { context.Buffs.Add(buff); });
        return context;
    }
};

/// After each hit, a dart turns to the nearest other target within `Distance`. The length of flight
/// that it has left stays the same.
class DartToNearestTargetBuff final : public Buff {
protected:
    bool WatchesDarts() const override { return true; }

    void DoDartHit(Dart& dart, Actor& target) override {
        if (dart.IsDestroyed() || !IsMatchDart(dart) || !dart.GetSkillDefine()) {
            return;
        }
        const SkillDefine& skill = *dart.GetSkillDefine();
        Actor* next = GetFightController().LookFor(
            GetActor(), dart.GetHitPosition(), GetDefine().Distance, skill.UnionType,
            skill.TargetType, InRangeType::Default, /*ignoreSight=*/false, /*includeDied=*/false,
            /*maxCount=*/0, {}, &target);
        if (next) {
            dart.RemoveHitTarget(*next);
            TurnTo(dart, next->GetHitPoint());
        }
    }

private:
    static void TurnTo(Dart& dart, Vector3 point) {
        TargetTracker& destination = dart.GetTracker();
        const Vector3 position = dart.GetNode().GetPosition();
        const float remaining = Vector3::Distance(position, destination.GetPosition());
        const Vector3 direction =
            Vector3{point.X - position.X, 0.0f, point.Z - position.Z}.Normalized();
        if (!dart.GetDefine().DisableLookAt) {
            dart.GetNode().SetDirection(direction);
        }
        destination.SetPosition(position + direction * remaining);
    }
};

/// Ends each dart that hits its carrier, except `ExcludeDarts` and those with unlimited hits.
class DartFinishBuff final : public Buff {
protected:
    void DoAdded() override {
        Watch(GetActor().OnHitByDart, Bind<&DartFinishBuff::HitByDart>(this));
    }

private:
    void HitByDart(Actor& carrier, Dart& dart) {
        if (dart.GetMaxHitTimes() <= 0 || IsExcludeDarts(dart)) {
            return;
        }
        const bool wouldHaveGoneOn = dart.GetHitTimes() < dart.GetMaxHitTimes();
        dart.Finish(/*force=*/true);
        if (wouldHaveGoneOn) {
            carrier.NotifyDartBlock();
        }
    }
};

} // namespace

void RegisterDartBuffs(TypeModule& types) {
    types.Add<BallLightningSplitBuff, Buff>("AppCore.Buffs.BallLightningSplitBuff")
        .With(ParamNamesAttribute{.FloatNames = {"Time"}});
    types.Add<DartPathScanBuff, Buff>("AppCore.Buffs.DartPathScanBuff");
    types.Add<DartOwnedExtraBuff, Buff>("AppCore.Buffs.DartOwnedExtraBuff");
    types.Add<DartToNearestTargetBuff, Buff>("AppCore.Buffs.DartToNearestTargetBuff");
    types.Add<DartFinishBuff, Buff>("AppCore.Buffs.DartFinishBuff");
}

} // namespace Wallkeep::AppCore
