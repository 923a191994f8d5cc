#include <typeinfo>
#include <utility>

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/buffs/marker_buffs.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/links/link.h"

namespace Wallkeep::AppCore {
namespace {

/// Shows its `Link` for as long as it is held, unless the link ends first.
class LinkingBuff : public Buff {
protected:
    bool HasLink() const { return !GetDefine().Link.empty(); }

    void AddLink(Actor& from, TargetTracker* to) {
        _link = from.AddLink(GetDefine().Link, /*includedSelf=*/true, to, nullptr);
        if (!IsHeld()) {
            DestroyLink();
        }
    }

    void DoRemoved() override { DestroyLink(); }

private:
    void DestroyLink() {
        if (Link* link = std::exchange(_link, nullptr).Get()) {
            link->Destroy();
        }
    }

    Handle<Link> _link;
};

/// A channel from the attacker to the carrier. It breaks when the attacker walks, dies, is dazed,
/// or fires or cancels any skill.
class ChainBuff final : public LinkingBuff {
protected:
    void DoAdded() override {
        if (GetAttacker() && HasLink()) {
            AddLink(*GetAttacker(),
                    MovableTargetTracker::Create(&GetActor(), TargetTrackerPositionMode::HitPoint));
        }
        // An attacker whose end has been announced raises no second `OnDestroy` to leave it by.
        if (Actor* attacker = GetAttacker(); attacker && !attacker->IsDestructionAnnounced()) {
            WatchChannel(*attacker);
        }
    }

private:
    void WatchChannel(Actor& attacker) {
        const auto breakOff = [this](auto&&...) { Destroy(); };
        Watch(attacker.OnWalk, breakOff);
        Watch(attacker.OnDied, breakOff);
        Watch(attacker.OnSkillFire, breakOff);
        Watch(attacker.OnSkillCancel, breakOff);
        Watch(attacker.OnBuffAdded, [this](Actor&, Buff& buff) {
            if (typeid(buff) == typeid(DazeBuff)) {
                Destroy();
            }
        });
        Watch(attacker.OnDestroy, [this](Actor&) { StopWatching(); });
    }
};

/// A link from the carrier to the spot where it stood.
class FixedChainBuff final : public LinkingBuff {
protected:
    void DoAdded() override {
        if (HasLink()) {
            AddLink(GetActor(), FixedTargetTracker::Create(GetActor().GetNode().GetPosition()));
        }
    }
};

} // namespace

void RegisterChainBuffs(TypeModule& types) {
    types.Add<ChainBuff, Buff>("AppCore.Buffs.ChainBuff");
    types.Add<FixedChainBuff, Buff>("AppCore.Buffs.FixedChainBuff");
}

} // namespace Wallkeep::AppCore
