#pragma once

#include "platform/engine/clip_player.h"
#include "presentation/animation/animation_player.h"

namespace Wallkeep::Presentation {

/// For a model with a `ClipPlayer`. A clip takes the player's speed when it is played, and that
/// speed starts at 0.
class LegcyAnimationPlayer final : public AnimationPlayer {
public:
    using AnimationPlayer::Stop;

    static void DescribeFields(FieldTable<LegcyAnimationPlayer>& fields);

    float getAnimationLength(std::string_view animName) const override;
    void SetAnimationSpeed(std::string_view animName, float speed) override;
    bool HasAnimation(std::string_view animName) const override;
    bool IsPlaying(std::string_view animName) const override;
    void Play() override { _animation->Play(); }
    void Play(std::string_view animName) override { CrossFade(animName, 0.0f); }
    void CrossFade(std::string_view animName, float fadeLength) override;
    void Stop() override { _animation->Stop(); }

private:
    Engine::Ref<Engine::ClipPlayer> _animation;
};

} // namespace Wallkeep::Presentation
