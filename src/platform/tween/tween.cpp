/*
 * Forwards each call on a handle to its timeline, if that is still active. The handle holds only a
 * weak reference, so it never prolongs a tween.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/tween/timeline.h"

namespace Wallkeep::Engine {

// The returned pointer keeps the timeline alive for the whole call, even while its completion
// runs.
std::shared_ptr<Timeline> Tween::Lock() const {
    auto timeline = _timeline.lock();
    return timeline && timeline->IsActive() ? timeline : nullptr;
}

const Tween& Tween::SetEase(Ease ease) const {
    if (const auto timeline = Lock()) {
        timeline->Curve = ease;
    }
    return *this;
}

const Tween& Tween::SetLoops(int count, LoopType type) const {
    if (const auto timeline = Lock()) {
        timeline->PassCount = std::max(count, 1);
        timeline->Loop = type;
    }
    return *this;
}

const Tween& Tween::OnComplete(UniqueAction action) const {
    if (const auto timeline = Lock()) {
        timeline->Completion = std::move(action);
    }
    return *this;
}

void Tween::Complete() const {
    if (const auto timeline = Lock()) {
        // Seeking to the full length counts as over, so this takes the ordinary path to the
        // completion.
        timeline->Seek(timeline->GetLength());
    }
}

void Tween::Kill() const {
    if (const auto timeline = Lock()) {
        timeline->Kill();
    }
}

} // namespace Wallkeep::Engine
