/*
 * Adds, lists and removes what hangs on an actor: links, halos, rings and darts. The first three
 * share one path, in which the created object goes through `Attach`, and the matching remove
 * method unlists it and raises the removed event. The add methods refuse once `_life.HasEnded` is
 * set. Darts arrive ready-made and are only recorded here, and one at a time can also be the
 * attached dart.
 */
#include <array>

#include "base/small_vector.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/darts/dart.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/halos/halo.h"
#include "fight_core/links/link.h"
#include "fight_core/rings/ring.h"

namespace Wallkeep::AppCore {

namespace {

/// Lists and announces a new attachment. Null when it, or its owner, has ended along the way.
template <class T>
T* Attach(Actor& owner, T* created, LogicSet<T*>& attachments, const Event<Actor&, T&>& onAdded) {
    // The handle turns null when the object ends, so it is tested again after each step that can
    // run foreign code; the raw `created` is used only behind such a test.
    const Handle<T> attachment = created;
    if (attachment && owner.IsDestroyed()) {
        attachment->Destroy();
    }
    if (attachment) {
        attachments.Add(created);
        onAdded(owner, *created);
    }
    return attachment.Get();
}

/// Oldest first. Each one's tear-down takes it out of the set, and may end others.
template <class T>
void DestroyAll(LogicSet<T*>& attachments) {
    // Walks a snapshot of handles, so that removals do not disturb the loop, and skips those that
    // an earlier tear-down has ended.
    for (const Handle<T>& attachment : SmallVector<Handle<T>>(attachments)) {
        if (attachment) {
            attachment->Destroy();
        }
    }
    attachments.Clear();
}

} // namespace

Link* Actor::AddLink(std::string_view defineName, bool includedSelf,
                     std::span<TargetTracker* const> trackers) {
    Link* const link =
        _life.HasEnded ? nullptr : Link::Create(defineName, nullptr, *this, includedSelf, trackers);
    if (!link) {
        // When no link comes about, the trackers end here, so a caller must not go on using them.
        // Entries may be null.
        for (TargetTracker* const tracker : trackers) {
            if (tracker) {
                tracker->Destroy();
            }
        }
    }
    return Attach(*this, link, _links, OnLinkAdded);
}

Link* Actor::AddLink(std::string_view defineName, bool includedSelf, TargetTracker* tracker1,
                     TargetTracker* tracker2) {
    const std::array trackers{tracker1, tracker2};
    // Only a null `tracker2` shortens the span; a null `tracker1` is passed on as an entry.
    return AddLink(defineName, includedSelf, std::span(trackers).first(tracker2 ? 2 : 1));
}

void Actor::RemoveLink(Link& link) {
    // `Remove` tells whether the link was listed, so a repeated call raises no second event.
    if (_links.Remove(&link)) {
        OnLinkRemoved(*this, link);
    }
}

void Actor::ClearLinks() {
    DestroyAll(_links);
}

Halo* Actor::AddHalo(std::string_view defineName) {
    // An unknown define name ends here with null, before anything is created.
    if (!IsValidState() || _life.HasEnded ||
        !DefineManager::Instance().GetDefine<HaloDefine>(defineName)) {
        return nullptr;
    }
    return Attach(*this, Halo::Create(defineName, GetTransform(), *this), _halos, OnHaloAdded);
}

void Actor::AddHalos(std::span<const std::string> defineNames) {
    AddHalos(defineNames, [](Halo*) {});
}

void Actor::AddHalos(std::span<const std::string> defineNames, FunctionRef<void(Halo*)> added) {
    for (const std::string& name : defineNames) {
        // The callback runs once per name, with null for a halo that was refused.
        added(AddHalo(name));
    }
}

void Actor::RemoveHalo(Halo& halo) {
    if (_halos.Remove(&halo)) {
        OnHaloRemoved(*this, halo);
    }
}

void Actor::ClearHalos() {
    DestroyAll(_halos);
}

Ring* Actor::AddRing(std::string_view defineName, Skill& skill, Vector3 centerPos) {
    if (!IsValidState() || _life.HasEnded) {
        return nullptr;
    }
    return Attach(*this, Ring::Create(defineName, nullptr, *this, skill, centerPos), _rings,
                  OnRingAdded);
}

void Actor::AddRings(std::span<const std::string> defineNames, Skill& skill, Vector3 centerPos) {
    AddRings(defineNames, skill, centerPos, [](Ring*) {});
}

void Actor::AddRings(std::span<const std::string> defineNames, Skill& skill, Vector3 centerPos,
                     FunctionRef<void(Ring*)> added) {
    for (const std::string& name : defineNames) {
        added(AddRing(name, skill, centerPos));
    }
}

void Actor::RemoveRing(Ring& ring) {
    if (_rings.Remove(&ring)) {
        OnRingRemoved(*this, ring);
    }
}

void Actor::ClearRings() {
    DestroyAll(_rings);
}

void Actor::DartAdded(Dart& dart) {
    // A dart reported after the actor's end is neither listed nor announced.
    if (!_life.HasEnded) {
        _darts.Add(&dart);
        OnDartAdded(*this, dart);
    }
}

void Actor::DartRemoved(Dart& dart) {
    // The dart leaves the set even after the actor's end; only the event is held back then.
    _darts.Remove(&dart);
    if (!_life.HasEnded) {
        OnDartRemoved(*this, dart);
    }
}

bool Actor::AttachDart(Dart* dart) {
    if (!dart || dart->IsDestroyed() || HasAttachedDart() || _life.HasEnded) {
        return false;
    }
    _life.AttachedDart = dart;
    // Covers a dart that ends while still attached: the handler runs the ordinary detach,
    // `MoveToGround` included.
    dart->OnDestroy += Bind<&Actor::AttachedDartDestroy>(this);
    // Both controllers stop only once the dart is accepted; a refused one leaves them running.
    _jackupController.Stop();
    _fallbackController.Stop();
    return true;
}

bool Actor::DetachDart(Dart* dart) {
    if (!dart || dart != _life.AttachedDart) {
        return false;
    }
    // Left in place, the handler would be bound twice if the same dart were attached again.
    dart->OnDestroy -= Bind<&Actor::AttachedDartDestroy>(this);
    _life.AttachedDart = nullptr;
    MoveToGround();
    return true;
}

void Actor::AttachedDartDestroy(Dart& dart) {
    DetachDart(&dart);
}

} // namespace Wallkeep::AppCore
