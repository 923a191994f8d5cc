/*
 * Adapts the baked animation component to the `AnimationPlayer` interface. It keeps no state
 * besides its reference, so the speed, the clock and the playing clip are the component's own.
 */
#pragma once

#include "presentation/animation/animation_player.h"
#include "presentation/animation/gpu_vertex_animation.h"

namespace Wallkeep::Presentation {

/// For a model with baked vertex animation. All of its clips share one speed.
class GPUVertexAnimPlayer final : public AnimationPlayer {
public:
    using AnimationPlayer::Stop;

    static void DescribeFields(FieldTable<GPUVertexAnimPlayer>& fields);

    float GetSpeed() const override { return _animation->Speed; }
    void SetSpeed(float speed) override { _animation->Speed = speed; }

    float getAnimationLength(std::string_view animName) const override;
    void SetAnimationSpeed(std::string_view animName, float speed) override;
    bool HasAnimation(std::string_view animName) const override;
    bool IsPlaying(std::string_view animName) const override;
    void Play() override { _animation->Play(); }
    void Play(std::string_view animName) override { _animation->Play(animName); }
    void Stop() override { _animation->Stop(); }

private:
    // Filled from the scene field `m_animation`. The methods use it without a null test, so it
    // must be set before the first call.
    Engine::Ref<GPUVertexAnimation> _animation;
};

} // namespace Wallkeep::Presentation
