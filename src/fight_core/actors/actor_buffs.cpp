/*
 * Decides whether a named buff may join an actor and carries out what follows. `AddBuff` checks in
 * a fixed order (single, same category, exclusion), then creates the buff, enters it in the
 * registry, destroys the buffs it excludes and announces it. The registry answers the lookups by
 * define, category, type and tag. Destroying a buff can set off further changes, so the loops here
 * work on snapshots or search afresh.
 */
#include <algorithm>

#include "base/small_vector.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_filters.h"
#include "fight_core/actors/buff_registry.h"
#include "fight_core/actors/chance.h"
#include "fight_core/buffs/buff.h"

namespace Wallkeep::AppCore {

namespace {

using BuffSet = BuffRegistry::BuffSet;

bool HoldsAny(const BuffSet* buffs) {
    return buffs && !buffs->IsEmpty();
}

template <class Predicate>
Buff* FindOldest(const BuffSet* buffs, Predicate matches) {
    if (!buffs) {
        return nullptr;
    }
    const auto found = std::find_if(buffs->begin(), buffs->end(), matches);
    return found != buffs->end() ? *found : nullptr;
}

// At most one buff goes, the first of the category that is itself marked replaceable. One without
// the mark stays beside the newcomer.
void ReplaceSameCategory(const BuffRegistry& held, const BuffDefine& define) {
    const auto isReplaceable = [](const Buff* buff) {
        return buff->GetDefine().IsReplaceSameCategory;
    };
    if (Buff* const replaced = FindOldest(held.FindByCategory(define.Category), isReplaceable)) {
        replaced->Destroy();
    }
}

} // namespace

Buff* Actor::AddBuff(std::string_view defineName, Actor* attacker) {
    const auto define = DefineManager::Instance().GetDefine<BuffDefine>(defineName);
    if (!define || _life.HasEnded) {
        return nullptr;
    }
    // Null is also the answer when a held single buff merely has its duration restarted, so it
    // does not tell a caller that the buff is absent.
    if (Buff* const single = define->IsSingle ? GetBuff(defineName) : nullptr) {
        single->ResetDuration();
        return nullptr;
    }
    // This comes before the exclusion, so a buff that is refused below has still replaced one.
    if (define->IsReplaceSameCategory) {
        ReplaceSameCategory(*_buffs, *define);
        // Destroying the replaced buff can end this actor too.
        if (_life.HasEnded) {
            return nullptr;
        }
    }
    bool ignoredExclusion = false;
    if (!define->ExcludeTag.empty()) {
        // The roll comes before the look at the held buffs, so whether it is made depends on the
        // define alone.
        ignoredExclusion = RollChance(define->IgnoreExcludeTagRate);
        if (!ignoredExclusion && HoldsAny(_buffs->FindExcludersOf(define->ExcludeTag))) {
            return nullptr;
        }
    }

    // From here on, each step can end the buff.
    const Handle<Buff> buff = Buff::Create(defineName, GetTransform(), *this, attacker);
    if (buff) {
        _buffs->Add(*buff, ignoredExclusion);
        ExpelBuffs(*buff);
    }
    if (buff) {
        OnBuffAdded(*this, *buff);
    }
    // Comes last, so the buff is already registered and announced when it is told.
    if (buff) {
        buff->NotifyAdded();
    }
    return buff.Get();
}

void Actor::ExpelBuffs(Buff& newcomer) {
    const Handle<Buff> life = &newcomer;
    for (const std::string& tag : newcomer.GetDefine().ExcludeByTags) {
        if (!life) {
            return;
        }
        // Registered even when nobody bears the tag now, because `AddBuff` looks here to refuse
        // later bearers.
        _buffs->AddExcluder(tag, newcomer);
        if (const BuffSet* const bearers = _buffs->FindBearersOf(tag)) {
            for (const Handle<Buff>& bearer : SmallVector<Handle<Buff>>(*bearers)) {
                // A newcomer that bears a tag it excludes spares itself.
                if (bearer && bearer != life) {
                    bearer->Destroy();
                }
            }
        }
    }
}

void Actor::AddBuffs(std::span<const std::string> defineNames) {
    AddBuffs(defineNames, [](Buff*) {});
}

void Actor::AddBuffs(std::span<const std::string> defineNames, FunctionRef<void(Buff*)> added) {
    for (const std::string& name : defineNames) {
        added(AddBuff(name));
    }
}

void Actor::RemoveBuff(Buff& buff) {
    // Unlisted first, so that handlers of the event no longer find the buff in the registry.
    _buffs->Remove(buff);
    OnBuffRemoved(*this, buff);
    buff.NotifyRemoved();
}

void Actor::ClearBuffs() {
    // A buff whose own `OnDestroy` led here is still listed, and cannot be destroyed again.
    const auto isLive = [](const Buff* buff) {
        return !buff->IsDestroying() && !buff->IsDestroyed();
    };
    // Searches from the start after each `Destroy`, which can end other buffs or add new ones; no
    // iterator is kept across it.
    while (Buff* const buff = FindOldest(&_buffs->GetAll(), isLive)) {
        buff->Destroy();
    }
    // Drops the entries of buffs whose destruction is already under way.
    _buffs->Clear();
}

const LogicSet<Buff*>& Actor::GetBuffs() const {
    return _buffs->GetAll();
}

Buff* Actor::GetBuff(std::string_view defineName) const {
    const BuffSet* const buffs = _buffs->FindByDefine(defineName);
    return buffs ? buffs->FirstOrDefault() : nullptr;
}

const LogicSet<Buff*>* Actor::GetBuffsByDefineName(std::string_view defineName) const {
    return _buffs->FindByDefine(defineName);
}

const LogicSet<Buff*>* Actor::GetBuffsByType(const std::type_info& type) const {
    return _buffs->FindByType(type);
}

bool Actor::ExistsBuffDefine(std::string_view defineName) const {
    return HoldsAny(_buffs->FindByDefine(defineName));
}

bool Actor::ExistsBuffCategory(std::string_view category) const {
    return HoldsAny(_buffs->FindByCategory(category));
}

bool Actor::ExistsBuffType(const std::type_info& type) const {
    return HoldsAny(_buffs->FindByType(type));
}

void Actor::AddBuffDurationFilter(IBuffDurationFilter& filter, int priority) {
    if (!_life.HasEnded) {
        _filters->BuffDuration.Add(filter, priority);
    }
}

void Actor::RemoveBuffDurationFilter(IBuffDurationFilter& filter) {
    _filters->BuffDuration.Remove(filter);
}

void Actor::FilterBuffDuration(Buff& buff, float& duration) {
    // The duration is passed by reference, so the order given by priority matters: 10 doubled and
    // then cut by 5 gives 15, the other way round 10.
    _filters->BuffDuration.Run([&](IBuffDurationFilter& filter) {
        filter.Filter(buff, duration);
        return true;
    });
}

} // namespace Wallkeep::AppCore
