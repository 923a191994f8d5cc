#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace Wallkeep::Presentation {

/// Plays clips by name on one kind of model. A view template carries the player that suits it, and
/// no code chooses one.
class AnimationPlayer : public Engine::Component {
public:
    /// What the speed applies to, and when, is up to the player.
    virtual float GetSpeed() const { return _speed; }
    virtual void SetSpeed(float speed) { _speed = speed; }

    /// After the view has loaded, for each actor that it serves.
    virtual void Init() {}
    /// Releases what `Init` made.
    virtual void Clear() {}

    /// In seconds; 0 when the player does not know it.
    virtual float getAnimationLength(std::string_view animName) const = 0;
    virtual void SetAnimationSpeed(std::string_view animName, float speed) = 0;
    virtual bool HasAnimation(std::string_view animName) const = 0;
    virtual bool IsPlaying(std::string_view animName) const = 0;

    /// Resumes or restarts the current clip.
    virtual void Play() = 0;
    virtual void Play(std::string_view animName) = 0;
    /// A player that cannot blend switches at once.
    virtual void CrossFade(std::string_view animName, float /*fadeLength*/) { Play(animName); }
    virtual void Stop() = 0;
    /// A player that cannot stop one clip stops them all.
    virtual void Stop(std::string_view /*animName*/) { Stop(); }

private:
    float _speed = 0.0f;
};

/// For a view without animation. It claims to have every clip, and to be playing it.
class EmptyAnimPlayer final : public AnimationPlayer {
public:
    using AnimationPlayer::Stop;

    float getAnimationLength(std::string_view) const override { return 0.0f; }
    void SetAnimationSpeed(std::string_view, float) override {}
    bool HasAnimation(std::string_view) const override { return true; }
    bool IsPlaying(std::string_view) const override { return true; }
    void Play() override {}
    void Play(std::string_view) override {}
    void Stop() override {}
};

} // namespace Wallkeep::Presentation
