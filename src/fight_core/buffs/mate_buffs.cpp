#include <utility>
#include <vector>

#include "common/defines/entity_define_attribute.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/controllers/vector_text.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {
namespace {

/// Listens to its carrier's mates: the actors of its union whose type is exactly `Hero`, the
/// carrier included. One that dies stays a mate until it is destroyed.
class MateBuff : public Buff {
protected:
    /// The subscription is dropped when the mate or the buff goes.
    virtual Subscription DoMateActorAdded(Actor& mateActor) = 0;

    void DoAdded() override {
        ISingleFightController& fight = GetFightController();
        fight.ForeachActorsByUnion(GetActor().GetUnion(), [this](Actor& actor) {
            AddIfMate(actor);
            return true;
        });
        Watch(fight.OnActorAdded,
              [this](ISingleFightController&, Actor& actor) { AddIfMate(actor); });
    }

    void DoRemoved() override { _mateActors.clear(); }

private:
    struct Mate {
        const Actor* Hero = nullptr;
        Subscription Destruction;
        Subscription Deeds;
    };

    void AddIfMate(Actor& actor) {
        if (actor.GetDefine().Type == ActorType::Hero &&
            actor.GetUnion() == GetActor().GetUnion() && !actor.IsDestructionAnnounced()) {
            _mateActors.push_back({&actor,
                                   actor.OnDestroy.Subscribe(Bind<&MateBuff::MateDestroy>(this)),
                                   DoMateActorAdded(actor)});
        }
    }

    void MateDestroy(Actor& actor) {
        std::erase_if(_mateActors, [&](const Mate& mate) { return mate.Hero == &actor; });
    }

    std::vector<Mate> _mateActors;
};

/// Fires around each victim of a mate.
class FireWhenMateKillBuff final : public MateBuff {
protected:
    Subscription DoMateActorAdded(Actor& mateActor) override {
        return mateActor.OnKill.Subscribe(
            [this](Actor&, Actor& victim, const DamageSource&) { Fire(victim.GetHitPoint()); });
    }
};

class MateMagicBreakOutBuff : public MateBuff {
protected:
    virtual void DoMateMagicBreakOut() = 0;

    Subscription DoMateActorAdded(Actor& mateActor) final {
        return mateActor.OnAddMagic.Subscribe([this](Actor&, float, bool hasBreakOut) {
            if (hasBreakOut) {
                DoMateMagicBreakOut();
            }
        });
    }
};

class FireWhenMateMagicBreakOutBuff final : public MateMagicBreakOutBuff {
protected:
    void DoMateMagicBreakOut() override { Fire(); }
};

/// Heals the wall by the delta of its full blood.
class CityWallRestoreBloodWhenMateMagicBreakOutBuff final : public MateMagicBreakOutBuff {
protected:
    void DoMateMagicBreakOut() override {
        if (Actor* wall = GetFightController().GetCityWallActor()) {
            wall->Treat(GetActor(), EvaluateDelta(wall->GetCharacters().GetBlood()));
        }
    }
};

/// Summons "CallActor1" at "CallOffset" from its carrier. The buff's ticks and the mates' normal
/// attacks count its "Seconds" down together, and then it dies. However it ends, "CallActor2"
/// follows, with the carrier's attack force on top of its own. The buff takes its summon with it.
class CallBuff final : public MateBuff {
protected:
    Subscription DoMateActorAdded(Actor& mateActor) override {
        return mateActor.OnSkillAttack.Subscribe([this](Actor&, Skill& skill, Actor&, Vector3) {
            if (skill.IsNormal()) {
                ReduceSeconds();
            }
        });
    }

    void DoAdded() override {
        MateBuff::DoAdded();
        _seconds = GetValueByName(GetDefine().FloatParams, "Seconds");
        _callOffset = ToVector3(GetValueByName(GetDefine().StringParams, "CallOffset"));
        if (Actor* first = Summon("CallActor1")) {
            _callActor1 = first;
            _callActor1Watch = first->OnDestroy.Subscribe([this](Actor&) { CallSecond(); });
            first->Born();
        }
    }

    void DoInterval() override { ReduceSeconds(); }

    void DoRemoved() override {
        _callActor1Watch.Reset();
        Dismiss(_callActor2);
        Dismiss(_callActor1);
        MateBuff::DoRemoved();
    }

private:
    /// One that waits in the delayed-destroy queue is left to the queue.
    static void Dismiss(Handle<Actor>& summon) {
        Actor* actor = std::exchange(summon, nullptr).Get();
        if (actor && !actor->IsDestructionAnnounced()) {
            actor->Destroy();
        }
    }

    /// Adds and places the actor, which is not born yet.
    Actor* Summon(std::string_view paramName) {
        const Actor& carrier = GetActor();
        Actor* summon =
            GetFightController().AddActor(GetValueByName(GetDefine().StringParams, paramName),
                                          carrier.GetUnion(), carrier.GetParent());
        if (summon) {
            summon->GetNode().SetPosition(carrier.GetNode().GetPosition() + _callOffset);
            summon->GetNode().SetDirection(carrier.GetNode().GetDirection());
        }
        return summon;
    }

    void CallSecond() {
        _callActor1Watch.Reset();
        _callActor1 = nullptr;
        // A stop destroys the newest actors first, so the summon goes before its carrier.
        if (GetFightController().IsStopping()) {
            return;
        }
        const float attackForce = GetCharacters().GetAttackForce();
        if (Actor* second = Summon("CallActor2")) {
            _callActor2 = second;
            second->GetCharacters().AddEffect(Models::CharacterType::AttackForce, attackForce,
                                              Models::CharacterEffectStyle::Absolute);
            second->Born();
        }
    }

    void ReduceSeconds() {
        if (_seconds > 0.0f) {
            _seconds -= 1.0f;
            if (_seconds <= 0.0f && _callActor1) {
                _callActor1->Died();
            }
        }
    }

    float _seconds = 0.0f;
    Vector3 _callOffset;
    Handle<Actor> _callActor1;
    Handle<Actor> _callActor2;
    Subscription _callActor1Watch;
};

} // namespace

void RegisterMateBuffs(TypeModule& types) {
    types.Add<MateBuff, Buff>("AppCore.Buffs.MateBuff");
    types.Add<FireWhenMateKillBuff, MateBuff>("AppCore.Buffs.FireWhenMateKillBuff");
    types.Add<FireWhenMateMagicBreakOutBuff, MateBuff>(
        "AppCore.Buffs.FireWhenMateMagicBreakOutBuff");
    types.Add<CityWallRestoreBloodWhenMateMagicBreakOutBuff, MateBuff>(
        "AppCore.Buffs.CityWallRestoreBloodWhenMateMagicBreakOutBuff");
    types.Add<CallBuff, MateBuff>("AppCore.Buffs.CallBuff")
        .With(ParamNamesAttribute{.FloatNames = {"Seconds"},
                                  .StringNames = {"CallActor1", "CallActor2"},
                                  .StringForms = {{"CallOffset", &IsVector3Text, NotAVector}}});
}

} // namespace Wallkeep::AppCore
