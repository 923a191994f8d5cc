#pragma once

#include <string_view>

#include "fight_core/skills/long_fires/long_fire.h"

namespace Wallkeep::AppCore {

/// An emitter that shoots in volleys. A pause between shots or between volleys takes a timer; what
/// has no pause happens within the same call. The kinds say what one shot is.
class VolleyLongFire : public LongFire {
public:
    void DoInit(LongSkill& skill) override;

protected:
    struct TimerNames {
        std::string_view Shot;
        std::string_view Repeat;
    };

    explicit VolleyLongFire(TimerNames timerNames) : _timerNames(timerNames) {}

    /// Before the first volley, and after each renewed search.
    virtual void InitShot() {}
    /// Before each volley.
    virtual void InitVolley() {}
    /// The counts below do not include this shot yet.
    virtual void DoShoot() = 0;

    int GetShotsPerVolley() const { return _progress.TotalCount; }
    int GetShotsMadeInVolley() const { return _progress.ShottedCount; }
    int GetShotsMade() const { return _progress.TotalShottedCount; }

private:
    struct Progress {
        /// Over the whole emission, which ends with this shot even in the middle of a volley.
        int TotalShotCount = 0;
        int TotalShottedCount = 0;
        /// Within a volley.
        int TotalCount = 0;
        int ShottedCount = 0;
        /// Volleys after the first.
        int TotalRepeatCount = 0;
        int RepeatedCount = 0;
    };

    void DoExecute() final;
    bool HasPendingDarts() const final;
    void DoDestroy() final;

    bool IsShotFinished() const { return _progress.TotalShottedCount >= _progress.TotalShotCount; }
    bool IsVolleyFinished() const;

    void InternalExecute();
    void Shoot();
    bool Repeat();
    void PrepareRepeat();
    void DartShotTimerTick();
    void DartRepeatTimerTick();

    const TimerNames _timerNames;
    Progress _progress;
    OwnedTimer _dartShotTimer;
    OwnedTimer _dartRepeatTimer;
};

} // namespace Wallkeep::AppCore
