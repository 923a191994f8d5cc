#pragma once

#include "base/unique_action.h"
#include "platform/tween/tween.h"

namespace Wallkeep::Engine {

/// What a `Tween` points to: the clock, the loops and the end, which all kinds share.
class Timeline {
public:
    virtual ~Timeline() = default;

    bool IsActive() const { return !_hasEnded && HasTarget(); }
    /// In seconds, of all passes.
    float GetLength() const { return _passSeconds * static_cast<float>(PassCount); }

    void Advance(float seconds) { Seek(_time + seconds); }
    /// Shows that moment, and completes from the length on. A failure is logged and kills it. The
    /// caller keeps the timeline alive.
    void Seek(float time);
    void Kill() { _hasEnded = true; }

    virtual bool HasTarget() const = 0;

    Ease Curve = Ease::Linear;
    int PassCount = 1;
    LoopType Loop = LoopType::Restart;
    UniqueAction Completion;
    /// Its sequence moves it, and the frame does not.
    bool IsInSequence = false;

protected:
    /// A pass that is not positive, or NaN, takes no time.
    explicit Timeline(float passSeconds) : _passSeconds(passSeconds > 0.0f ? passSeconds : 0.0f) {}

    /// `progress` is eased: 0 at the start of a pass and 1 at its end.
    virtual void Apply(float progress) = 0;

    float _passSeconds;

private:
    float GetProgress(bool isOver) const;

    float _time = 0.0f;
    bool _hasEnded = false;
};

} // namespace Wallkeep::Engine
