/*
 * Keeps a mission's state, progress, finish count and two times. Setters pass the property name to
 * `Assign`; the one for the state does more, and may set the unlock time as a second change.
 */
#pragma once

#include "base/date_time.h"
#include "base/enums.h"
#include "models/player/player_record.h"

namespace Wallkeep::Models {

// The values go out with the synchronised `State`, so renumbering them would change what existing
// data means.
enum class MissionState {
    Locked = 0,
    Unlocked = 1,
    Finished = 2,
    Taken = 3,
};
WALLKEEP_ENUM(MissionState, Locked, Unlocked, Finished, Taken);

/// The progress of one mission.
class MissionRecord final : public PlayerRecord {
public:
    const Text& GetDefineName() const { return _defineName; }
    void SetDefineName(Text value) { Assign(_defineName, std::move(value), {"DefineName"}); }

    /// A change to `Unlocked` also stamps `UnlockTime`.
    MissionState GetState() const { return _state; }
    // Accepts any state from any other and checks no order. If a subscriber moves a newly unlocked
    // mission straight on to `Finished`, `UnlockTime` becomes a default `DateTime` and not the
    // current time.
    void SetState(MissionState value);

    int GetProgress() const { return _progress; }
    void SetProgress(int value) { Assign(_progress, value, {"Progress"}); }

    int GetFinishTimes() const { return _finishTimes; }
    void SetFinishTimes(int value) { Assign(_finishTimes, value, {"FinishTimes"}); }

    DateTime GetUnlockTime() const { return _unlockTime; }
    void SetUnlockTime(DateTime value) { Assign(_unlockTime, value, {"UnlockTime"}); }

    /// Only the database holds this: no message or file does.
    DateTime GetProgressTime() const { return _progressTime; }
    void SetProgressTime(DateTime value) { Assign(_progressTime, value, {"ProgressTime"}); }

    static void DescribeFields(FieldTable<MissionRecord>& fields);

private:
    Text _defineName;
    MissionState _state = MissionState::Locked;
    int _progress = 0;
    int _finishTimes = 0;
    // Stays at the default until the first unlock or a direct call to the setter.
    DateTime _unlockTime;
    DateTime _progressTime;
};

} // namespace Wallkeep::Models
