#pragma once

#include <memory>

#include "base/unique_action.h"
#include "platform/tween/ease.h"

namespace Wallkeep::Engine {

class Timeline;

enum class LoopType { Restart, Yoyo };

/// A handle to a change over game time; `Tweens` makes them. The change runs on without its handle,
/// until it completes, is killed or loses its target. After that the handle reads as inactive and
/// every call on it does nothing. Main thread only.
///
///     _pulse = Tweens::Scale(GetTransform(), Vector3::One * 2.0f, 0.2f)
///                  .SetEase(Ease::InExpo)
///                  .SetLoops(2, LoopType::Yoyo)
///                  .OnComplete([this] { Rest(); });
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Timeline> timeline) : _timeline(std::move(timeline)) {}

    /// Already false inside its own completion.
    bool IsActive() const { return Lock() != nullptr; }

    const Tween& SetEase(Ease ease) const;
    /// `count` passes in all, at least one. Every second pass of a yoyo runs backwards.
    const Tween& SetLoops(int count, LoopType type) const;
    /// Replaces the action; null drops it. It may start, complete and kill tweens, and what it
    /// throws is logged.
    const Tween& OnComplete(UniqueAction action) const;

    /// Jumps to the end and runs the completion, now.
    void Complete() const;
    /// Stops where it is, without the completion.
    void Kill() const;

private:
    std::shared_ptr<Timeline> Lock() const;

    std::weak_ptr<Timeline> _timeline;

    friend class SequenceTimeline;
};

} // namespace Wallkeep::Engine
