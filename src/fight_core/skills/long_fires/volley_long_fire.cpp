/*
 * Spreads the shots of one emission over volleys, driven by two optional timers. `DoExecute` works
 * out the totals, and `InternalExecute` runs a volley either in a loop or by handing over to the
 * shot timer. `Repeat` then ends the emission, starts the pause or asks for the next volley at
 * once. They steer by the counts in `_progress`, which `Shoot` and `PrepareRepeat` move forward.
 */
#include "fight_core/skills/long_fires/volley_long_fire.h"

#include <algorithm>

#include "base/numerics.h"
#include "common/timers/timer_factory.h"
#include "fight_core/skills/skill_kinds.h"

namespace Wallkeep::AppCore {

void VolleyLongFire::DoInit(LongSkill& skill) {
    LongFire::DoInit(skill);
    // `DoExecute` sets only the totals, so the running counts have to start from zero here.
    _progress = {};
    _dartShotTimer =
        CreateShotTimer(_timerNames.Shot, Bind<&VolleyLongFire::DartShotTimerTick>(this));

    // Without a pause the timer stays empty, which `DoExecute` and `Repeat` read as volleys that
    // follow at once.
    if (const std::int64_t pause = SecondsToMilliseconds(skill.GetDartRepeatInterval());
        pause > 0) {
        _dartRepeatTimer =
            CreateLogicTimer(_timerNames.Repeat, Bind<&VolleyLongFire::DartRepeatTimerTick>(this));
        _dartRepeatTimer->SetInterval(pause);
    }
}

void VolleyLongFire::DoDestroy() {
    _dartShotTimer.Reset();
    _dartRepeatTimer.Reset();
    LongFire::DoDestroy();
}

void VolleyLongFire::DoExecute() {
    const SkillDefine& define = GetDefine();
    // Counts past the range stop at its end, so that a huge bonus means the most volleys, not none.
    const int extraRepeats =
        SaturatingTruncateTo<int>(GetSkill().GetCharacterValue(Models::CharacterType::RepeatCount));

    _progress.TotalCount = GetDartCount();
    _progress.TotalRepeatCount = SaturatingAdd(define.DartRepeatCount, extraRepeats);
    // With no pause the volleys can all run inside one call, so their number is capped.
    if (!_dartRepeatTimer) {
        _progress.TotalRepeatCount = std::min(_progress.TotalRepeatCount, MostDartRepeats);
    }
    // Three darts and two repeats make 3 * (2 + 1) = 9 shots. With four targets counted instead,
    // the second volley breaks off after its first shot.
    _progress.TotalShotCount =
        define.UseTargetCountForDart
            ? static_cast<int>(GetTargets().size())
            : SaturatingMultiply(_progress.TotalCount,
                                 SaturatingAdd(_progress.TotalRepeatCount, 1));
    if (IsShotFinished()) {
        FireFinish();
        return;
    }
    InitShot();
    InternalExecute();
}

bool VolleyLongFire::HasPendingDarts() const {
    return !IsShotFinished() && (_progress.ShottedCount < _progress.TotalCount ||
                                 _progress.RepeatedCount < _progress.TotalRepeatCount);
}

bool VolleyLongFire::IsVolleyFinished() const {
    return IsShotFinished() || _progress.ShottedCount >= _progress.TotalCount;
}

/// Shoots volleys until a timer takes over or the emission ends.
void VolleyLongFire::InternalExecute() {
    do {
        InitVolley();
        _progress.ShottedCount = 0;
        // An empty volley would never move the shot count, so the repeats are written off and
        // `Repeat` finishes the emission.
        if (_progress.TotalCount <= 0) {
            _progress.RepeatedCount = _progress.TotalRepeatCount;
        } else if (_dartShotTimer) {
            _dartShotTimer->Start();
            return;
        }
        while (!IsVolleyFinished() && !IsDestroyed()) {
            Shoot();
        }
    } while (Repeat());
}

void VolleyLongFire::Shoot() {
    DoShoot();
    ++_progress.ShottedCount;
    ++_progress.TotalShottedCount;
}

/// Follows a volley. True when the next one is due at once.
bool VolleyLongFire::Repeat() {
    if (IsDestroyed() || !HasPendingDarts()) {
        FireFinish();
        return false;
    }
    if (_dartRepeatTimer) {
        _dartRepeatTimer->Start();
        return false;
    }
    PrepareRepeat();
    return true;
}

void VolleyLongFire::PrepareRepeat() {
    ++_progress.RepeatedCount;
    if (GetDefine().AgainLookForOnDartRepeat) {
        AgainLookFor();
        InitShot();
    }
}

void VolleyLongFire::DartShotTimerTick() {
    Shoot();
    if (!IsDestroyed() && IsVolleyFinished()) {
        // Stopped before `Repeat`, since `InternalExecute` may start the same timer for the next
        // volley.
        _dartShotTimer->Stop();
        if (Repeat()) {
            InternalExecute();
        }
    }
}

void VolleyLongFire::DartRepeatTimerTick() {
    _dartRepeatTimer->Stop();
    PrepareRepeat();
    InternalExecute();
}

} // namespace Wallkeep::AppCore
