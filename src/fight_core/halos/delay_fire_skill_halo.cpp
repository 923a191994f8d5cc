/*
 * Runs a countdown that is tied to the set of targets inside a halo. The first arrival starts the
 * timer, later ones just join the set, and the set's emptying stops it. The warning effect arrives
 * separately, when the template has loaded, and is matched to the timer after each change. Firing
 * ends in the halo's own destruction.
 */
#include "fight_core/halos/delay_fire_skill_halo.h"

#include <cmath>
#include <utility>

#include "app_client/pooled_scene_object_async_loader.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/delay_fire_skill_halo_warning.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {

using AppClient::PooledSceneObjectAsyncLoader;

void DelayFireSkillHalo::DoInit(const HaloDefine& define, Transform* parent, Actor& actor) {
    Halo::DoInit(define, parent, actor);
    _skill = Skill::Create(define.DelaySkill, nullptr, actor, SkillUsage::Halo);
    if (const SceneObject* placeholder = GetTemplate()) {
        _loader = placeholder->GetComponent<PooledSceneObjectAsyncLoader>();
    }
    if (_loader) {
        _loader->OnCompleted += Bind<&DelayFireSkillHalo::TemplateLoaded>(this);
    }
}

void DelayFireSkillHalo::DoBeforeDestroy() {
    _actors.Clear();
    _timer.Reset();
    // The reference is emptied first, so a later `ShowWarning` finds nothing to switch on.
    if (const auto warning = std::exchange(_warning, nullptr)) {
        warning->UnInit(*this);
    }
    Halo::DoBeforeDestroy();
}

void DelayFireSkillHalo::DoDestroy() {
    if (Skill* skill = _skill.Get()) {
        skill->Destroy();
    }
    if (const auto loader = std::exchange(_loader, nullptr)) {
        // The handler is bound to this halo, so it must come off before the halo goes.
        loader->OnCompleted -= Bind<&DelayFireSkillHalo::TemplateLoaded>(this);
    }
    Halo::DoDestroy();
}

void DelayFireSkillHalo::DoEnter(Actor& actor) {
    _actors.Add(&actor);
    if (_timer.IsActive()) {
        return;
    }
    // Whole milliseconds, rounded down: 1.5 s gives 1500, but 0.0005 s gives 0 and fires at once,
    // with neither timer nor warning.
    const std::int64_t delay = TruncateToLong(std::floor(GetDefine().DelayTriggerTime * 1000.0f));
    if (delay <= 0) {
        Fire();
        return;
    }
    if (!_timer) {
        _timer = CreateLogicTimer({}, Bind<&DelayFireSkillHalo::Fire>(this));
    }
    // Leaving only stops the timer, so the same one serves again here and starts over with the
    // full delay.
    _timer->Restart(delay);
    ShowWarning();
}

void DelayFireSkillHalo::DoLeave(Actor& actor) {
    _actors.Remove(&actor);
    if (!_actors.IsEmpty()) {
        return;
    }
    if (_timer) {
        _timer->Stop();
    }
    ShowWarning();
}

void DelayFireSkillHalo::Fire() {
    // A fire can destroy the targets after its own, the skill and the halo.
    for (Actor* target : SmallVector<Actor*, 32>(_actors)) {
        if (_skill && !target->IsDestroyed()) {
            _skill->Fire(*target);
        }
    }
    Destroy();
}

void DelayFireSkillHalo::TemplateLoaded(PooledSceneObjectAsyncLoader& loader) {
    _warning = loader.GetPrefab()->GetComponent<DelayFireSkillHaloWarning>();
    if (_warning) {
        _warning->Init(*this);
        // The countdown may already be running when the template arrives, so the warning has to
        // catch up with it.
        ShowWarning();
    }
}

void DelayFireSkillHalo::ShowWarning() {
    if (!_warning) {
        return;
    }
    if (_timer.IsActive()) {
        _warning->StartWarning();
    } else {
        _warning->StopWarning();
    }
}

} // namespace Wallkeep::AppCore
