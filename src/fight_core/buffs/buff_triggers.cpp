/*
 * Turns events of the fight into firings of a buff. The define's `FireMode` decides which events
 * are subscribed to, and the subscriptions are kept together in `_triggers`. A handler narrows its
 * event by the define's filters and then calls `Fire` with a position, a target or neither. Darts
 * are heard in two stages: the carrier's events tell which darts come and go, and each watched
 * dart is then subscribed to for its hits and its finish. Several skill handlers also compare the
 * skill with the buff's selected one, so that its own cast starts no loop.
 */
#include <algorithm>

#include "base/format.h"
#include "base/small_vector.h"
#include "common/text/string_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skills/skill.h"
#include "platform/engine/log.h"
#include "platform/engine/platform.h"

namespace Wallkeep::AppCore {
namespace {

// An empty list matches nothing. An empty exclude list therefore excludes nothing, but an empty
// `MatchSkills`, `MatchDarts` or `MatchBuffs` rejects every name.
bool MatchesAny(const std::vector<std::string>& patterns, std::string_view name) {
    return std::ranges::any_of(
        patterns, [name](const std::string& pattern) { return WildcardMatch(pattern, name); });
}

// Here an empty list sets no limit, the reverse of `MatchesAny`.
template <class T>
bool IsEmptyOrHolds(const std::vector<T>& allowed, T value) {
    return allowed.empty() || std::ranges::find(allowed, value) != allowed.end();
}

// Zero or less means no requirement: 0 accepts any value, while 2 accepts only 2.
bool IsUnsetOrEqual(int required, int value) {
    return required <= 0 || required == value;
}

} // namespace

bool Buff::IsExcludeSkills(const Skill& skill) const {
    return MatchesAny(GetDefine().ExcludeSkills, skill.GetDefine().Name);
}

// All the filters must pass, and an exclusion wins over a matching name.
bool Buff::IsMatchSkill(const Skill& skill) const {
    const BuffDefine& define = GetDefine();
    return IsEmptyOrHolds(define.MatchSkillUsages, skill.GetUsage()) &&
           IsEmptyOrHolds(define.MatchSkillSpellTypes, skill.GetDefine().SpellType) &&
           MatchesAny(define.MatchSkills, skill.GetDefine().Name) && !IsExcludeSkills(skill);
}

bool Buff::IsExcludeDarts(const Dart& dart) const {
    return MatchesAny(GetDefine().ExcludeDarts, dart.GetDefine().Name);
}

bool Buff::IsMatchDart(const Dart& dart) const {
    const BuffDefine& define = GetDefine();
    return IsUnsetOrEqual(define.MatchDartHitTimes, dart.GetHitTimes()) &&
           IsUnsetOrEqual(define.MatchDartOrder, dart.GetOrder()) &&
           MatchesAny(define.MatchDarts, dart.GetDefine().Name) && !IsExcludeDarts(dart);
}

bool Buff::IsMatchBuff(const Buff& buff) const {
    return MatchesAny(GetDefine().MatchBuffs, buff.GetDefine().Name);
}

// The types are flags, so sharing one with the target is enough, and `None` accepts every target.
bool Buff::IsMatchTargetType(const Actor& target) const {
    const ActorType types = GetDefine().MatchTargetType;
    return types == ActorType::None || HasAny(types, target.GetDefine().Type);
}

bool Buff::WatchesDarts() const {
    const BuffFireMode mode = GetDefine().FireMode;
    return mode == BuffFireMode::MatchDartHitWithPosition ||
           mode == BuffFireMode::MatchDartHitWithTarget || mode == BuffFireMode::MatchDartFinish;
}

bool Buff::WatchesSkillCards() const {
    return GetDefine().FireMode == BuffFireMode::ApplySkillCard;
}

/// A buff hears only the events that it can act on, so most cost their carrier next to nothing.
void Buff::SubscribeTriggers() {
    const BuffDefine& define = GetDefine();
    Actor& actor = GetActor();
    // Heard in every mode, because `DoActorDied` and `RemoveOnDead` do not depend on the mode.
    _triggers.push_back(actor.OnDied.Subscribe(Bind<&Buff::ActorDied>(this)));
    SubscribeFireMode(actor);
    // `RemoveOnFireFinish` needs this event whatever the mode, to learn that the buff's own skill
    // has finished.
    if (define.RemoveOnFireFinish || define.FireMode == BuffFireMode::MatchSkillFireFinish) {
        _triggers.push_back(
            actor.OnSkillFireFinish.Subscribe(Bind<&Buff::ActorSkillFireFinish>(this)));
    }
    if (WatchesDarts()) {
        _triggers.push_back(actor.OnDartAdded.Subscribe(Bind<&Buff::DartAdded>(this)));
        _triggers.push_back(actor.OnDartRemoved.Subscribe(Bind<&Buff::DartRemoved>(this)));
    }
    if (WatchesSkillCards()) {
        // This event belongs to the fight, not to the carrier, so the handler has to check whom
        // the card concerns.
        _triggers.push_back(GetFightController().OnNotifyApplySkillCard.Subscribe(
            Bind<&Buff::NotifyApplySkillCard>(this)));
    }
}

void Buff::SubscribeFireMode(Actor& actor) {
    const auto subscribe = [this](auto& event, auto handler) {
        _triggers.push_back(event.Subscribe(handler));
    };
    const auto fire = [this](Actor&) { Fire(); };

    switch (GetDefine().FireMode) {
        case BuffFireMode::NormalSkillFire:
            subscribe(actor.OnSkillAttackFinish, Bind<&Buff::ActorSkillAttackFinish>(this));
            break;
        case BuffFireMode::MatchSkillAttackFinishBy:
            subscribe(actor.OnSkillAttackedFinishBy, Bind<&Buff::ActorSkillAttackedFinishBy>(this));
            break;
        case BuffFireMode::MatchSkillFire:
        case BuffFireMode::MatchSkillWithUnifiedBreakOut:
        case BuffFireMode::MatchSkillWithoutUnifiedBreakOut:
            subscribe(actor.OnSkillFire, Bind<&Buff::ActorSkillFire>(this));
            break;
        case BuffFireMode::Kill:
        case BuffFireMode::MatchSkillKillWithPosition:
        case BuffFireMode::MatchSkillKillWithTarget:
            subscribe(actor.OnKill, Bind<&Buff::ActorKill>(this));
            break;
        case BuffFireMode::MatchSkillBreakOutWithPosition:
        case BuffFireMode::MatchSkillBreakOutWithTarget:
            subscribe(actor.OnSkillDamage, Bind<&Buff::ActorSkillDamage>(this));
            break;
        case BuffFireMode::AddMagicBreakOut:
            subscribe(actor.OnAddMagic, [this](Actor&, float, bool hasBreakOut) {
                if (hasBreakOut) {
                    Fire();
                }
            });
            break;
        case BuffFireMode::Born:
            subscribe(actor.OnBorn, fire);
            break;
        case BuffFireMode::ArrivedCityWallFire:
            subscribe(actor.OnArrivedCityWall, fire);
            break;
        // Modes such as `Died`, `MatchSkillFireFinish` and the dart modes get their events in
        // `SubscribeTriggers`.
        default:
            break;
    }
}

void Buff::FireAtDarts() {
    // Matches are collected before any firing, so the carrier's own list is not being walked while
    // `Fire` runs.
    SmallVector<Dart*, 16> darts;
    for (Dart* dart : GetActor().GetDarts()) {
        if (IsMatchDart(*dart)) {
            darts.push_back(dart);
        }
    }
    for (Dart* dart : darts) {
        Fire(dart->GetNode().GetPosition());
    }
}

/// For the modes that come in a `WithPosition` and a `WithTarget` form.
void Buff::FireAtHit(Actor& target, Vector3 hitPosition) {
    if (!IsMatchTargetType(target)) {
        return;
    }
    // The flag acts differently in the two forms. With a position, the hit target is passed along
    // as the one to exclude; with a target, the buff fires without naming one.
    const bool isExcluded = GetDefine().ExcludedHitTargetsOnFire;
    switch (GetDefine().FireMode) {
        case BuffFireMode::MatchDartHitWithPosition:
        case BuffFireMode::MatchSkillKillWithPosition:
        case BuffFireMode::MatchSkillBreakOutWithPosition:
            Fire(hitPosition, isExcluded ? &target : nullptr);
            break;
        default:
            Fire(isExcluded ? nullptr : &target);
            break;
    }
}

/// Keeps the buff's own cast from triggering it again.
void Buff::FireUnlessReentrant(const Skill& cause, Actor* target) {
    // Only the selected skill counts as the buff's own. With none selected the pointer is null, so
    // any cause fires. A reentrant cause is dropped everywhere, but logged only in the editor.
    if (&cause != _skills.GetSelectedSkill()) {
        Fire(target);
    } else if (Engine::IsEditor()) {
        Engine::Log::Error(Format("Buff FireMode-{0} is reentrant: {1} -> {2}",
                                  EnumName(GetDefine().FireMode), GetDefine().Name,
                                  cause.GetDefine().Name));
    }
}

void Buff::ActorDied(Actor&, Actor& attacker) {
    DoActorDied(attacker);
    if (GetDefine().FireMode == BuffFireMode::Died) {
        Fire();
    }
    if (GetDefine().RemoveOnDead) {
        // Removal is posted to the looper instead of done here, so the buff is not destroyed in
        // the middle of its own handler.
        LogicLooper::Instance().Post(*this, &Buff::Destroy);
    }
}

void Buff::ActorSkillAttackFinish(Actor&, Skill& skill, Actor& target) {
    if (skill.IsNormal()) {
        FireUnlessReentrant(skill, GetDefine().ExcludedHitTargetsOnFire ? nullptr : &target);
    }
}

void Buff::ActorSkillAttackedFinishBy(Actor& sender, Skill& skill, Actor& attacker) {
    // Attacks of the carrier on itself do not count.
    if (&attacker != &sender && IsMatchSkill(skill)) {
        FireUnlessReentrant(skill);
    }
}

void Buff::ActorSkillFire(Actor&, Skill& skill, const BreakOutResult& breakOut) {
    const BuffFireMode mode = GetDefine().FireMode;
    const bool wantsBreakOut = mode == BuffFireMode::MatchSkillWithUnifiedBreakOut;
    // `MatchSkillFire` ignores the break-out result. The other two modes need a skill with a
    // unified break-out and a result that agrees: in `MatchSkillWithoutUnifiedBreakOut`,
    // `wantsBreakOut` is false, so a result without a break-out suits and one with it does not.
    const bool suitsMode =
        mode == BuffFireMode::MatchSkillFire ||
        (skill.GetDefine().IsUnifiedBreakOut && breakOut.HasBreakOut == wantsBreakOut);
    if (suitsMode && IsMatchSkill(skill)) {
        FireUnlessReentrant(skill);
    }
}

void Buff::ActorSkillFireFinish(Actor&, Skill& skill) {
    // The buff's own skill can only lead to removal here. It never reaches the matching branch,
    // even if its name fits the patterns, so its finish cannot fire the buff again.
    if (&skill == _skills.GetSelectedSkill()) {
        if (GetDefine().RemoveOnFireFinish) {
            LogicLooper::Instance().Post(*this, &Buff::Destroy);
        }
    } else if (GetDefine().FireMode == BuffFireMode::MatchSkillFireFinish && IsMatchSkill(skill)) {
        Fire();
    }
}

void Buff::ActorSkillDamage(Actor&, Skill& skill, Actor& target, const DamageResult& result) {
    if (result.HasBreakOut && IsMatchSkill(skill)) {
        FireAtHit(target, target.GetHitPoint());
    }
}

void Buff::ActorKill(Actor&, Actor& target, const DamageSource& source) {
    // Plain `Kill` looks only at the target's type. It returns before the skill and dart patterns,
    // and fires at the hit point without passing the target.
    if (GetDefine().FireMode == BuffFireMode::Kill) {
        if (IsMatchTargetType(target)) {
            Fire(target.GetHitPoint());
        }
        return;
    }
    // A kill whose skill and dart both match fires twice.
    if (source.Skill && IsMatchSkill(*source.Skill)) {
        FireAtHit(target, target.GetHitPoint());
    }
    if (source.Dart && IsMatchDart(*source.Dart)) {
        // A dart reports where it hit, while a skill kill uses the target's own hit point.
        FireAtHit(target, source.Dart->GetHitPosition());
    }
}

void Buff::NotifyApplySkillCard(ISingleFightController&, Actor* actor,
                                const SkillCardLevelDefine& levelDefine) {
    const auto card = levelDefine.GetSkillCardDefine();
    const Models::SkillCardType type = Require(card, "The level's skill card").Type;
    const std::string& pattern = GetDefine().SkillCard;
    // An `Event` card concerns every carrier and a `Normal` card only the actor it was applied to;
    // other types are ignored. An empty pattern accepts any card name.
    const bool concernsCarrier = type == Models::SkillCardType::Event ||
                                 (type == Models::SkillCardType::Normal && actor == _actor.Get());
    if (!concernsCarrier || (!pattern.empty() && !WildcardMatch(pattern, card->Name))) {
        return;
    }
    // `Fire` may end this buff. The handle then tests false, and the hook is not called on a buff
    // that is gone.
    const Handle<Buff> life(this);
    if (GetDefine().FireMode == BuffFireMode::ApplySkillCard) {
        Fire();
    }
    if (life) {
        DoNotifyApplySkillCard(levelDefine);
    }
}

void Buff::DartAdded(Actor& sender, Dart& dart) {
    // An earlier handler may have ended the dart already.
    if (sender.GetDarts().Contains(&dart) && _darts.Add(&dart)) {
        // Reached only when `Add` succeeds, so a dart already in the set is not subscribed to
        // twice.
        dart.OnHit += Bind<&Buff::DartHit>(this);
        dart.OnFinish += Bind<&Buff::DartFinish>(this);
        DoDartAdded(dart);
    }
}

void Buff::DartRemoved(Actor&, Dart& dart) {
    if (_darts.Remove(&dart)) {
        StopWatchingDart(dart);
    }
    // Runs even for a dart that was not being watched.
    DoDartRemoved(dart);
}

// Has to mirror the two subscriptions made in `DartAdded`, with the same bound handlers, for them
// to be taken off.
void Buff::StopWatchingDart(Dart& dart) {
    dart.OnHit -= Bind<&Buff::DartHit>(this);
    dart.OnFinish -= Bind<&Buff::DartFinish>(this);
}

void Buff::DartHit(Dart& dart, Actor& target) {
    const BuffFireMode mode = GetDefine().FireMode;
    const bool firesOnHits = mode == BuffFireMode::MatchDartHitWithPosition ||
                             mode == BuffFireMode::MatchDartHitWithTarget;
    if (firesOnHits && IsMatchDart(dart)) {
        FireAtHit(target, dart.GetHitPosition());
    }
    // The firing above may have taken the buff off its carrier, so the hook runs only while there
    // still is one.
    if (HasActor()) {
        DoDartHit(dart, target);
    }
}

void Buff::DartFinish(Dart& dart) {
    if (GetDefine().FireMode == BuffFireMode::MatchDartFinish && IsMatchDart(dart)) {
        // A finish need not involve a hit, so the dart's current position is used.
        Fire(dart.GetNode().GetPosition());
    }
    if (HasActor()) {
        DoDartFinish(dart);
    }
}

} // namespace Wallkeep::AppCore
