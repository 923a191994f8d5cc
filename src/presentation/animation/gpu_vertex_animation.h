#pragma once

#include <string_view>

#include "platform/engine/renderer.h"
#include "presentation/animation/baked_animation_config.h"

namespace Wallkeep::Presentation {

/// Tells a model's shader which row of its baked texture to show. The first clip plays from the
/// start, and the clock carries over to the pooled view's next user.
class GPUVertexAnimation final : public Engine::Component {
public:
    static constexpr std::string_view FrameIndexProperty = "_FrameIndex";

    static void DescribeFields(FieldTable<GPUVertexAnimation>& fields);

    bool HasAnimation(std::string_view animName) const { return FindClip(animName) != nullptr; }
    /// 0 for an unknown clip.
    float GetAnimationLength(std::string_view animName) const;
    /// Judges by the frame that was last shown, so it lags one engine frame behind `Play`.
    bool IsPlaying(std::string_view animName) const;
    /// The playing clip's frame at the present time; while stopped, the frame last shown. A clip
    /// that lasts exactly its `frameCount` frames ends on its first.
    int GetFrameIndex() const;

    /// Rewinds the playing clip, if it has shown its last frame.
    void Play();
    /// Does nothing for an unknown clip.
    void Play(std::string_view animName);
    /// The model stays on the frame that it shows.
    void Stop() { _playingAnimationIndex = -1; }

    float Speed = 1.0f;

protected:
    void DoUpdate() override;

private:
    using Clip = GPUVertexAnimationConfig::AnimationClip;

    const Clip* FindClip(std::string_view animName) const;
    const Clip* GetPlayingClip() const;
    void WriteFrame();

    GPUVertexAnimationConfig _config;
    Engine::Ref<Engine::Renderer> _meshRenderer;

    /// Seconds into the playing clip.
    float _time = 0.0f;
    int _playingAnimationIndex = 0;
    int _playingFrameIndex = 0;
};

} // namespace Wallkeep::Presentation
