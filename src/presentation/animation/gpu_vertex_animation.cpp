/*
 * Plays baked clips by turning a clock into a row number and handing that to each material slot of
 * a renderer. `DoUpdate` shows the frame for the present time before it moves the clock on, so a
 * newly chosen clip begins on its first row. `_playingAnimationIndex` tells which clip runs, and
 * `_playingFrameIndex` keeps the last row, by which `IsPlaying` and the unnamed `Play` judge.
 */
#include "presentation/animation/gpu_vertex_animation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numerics.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::Presentation {

void GPUVertexAnimation::DescribeFields(FieldTable<GPUVertexAnimation>& fields) {
    fields.Add("m_GPUVertexAnimationConfig", &GPUVertexAnimation::_config);
    fields.Add("m_MeshRenderer", &GPUVertexAnimation::_meshRenderer)
        .With(Engine::NeededField{"the renderer that shows its frames"});
}

const GPUVertexAnimation::Clip* GPUVertexAnimation::FindClip(std::string_view animName) const {
    const auto found = std::ranges::find(_config.clips, animName, &Clip::name);
    return found != _config.clips.end() ? &*found : nullptr;
}

const GPUVertexAnimation::Clip* GPUVertexAnimation::GetPlayingClip() const {
    const bool isPlaying =
        _playingAnimationIndex >= 0 && _playingAnimationIndex < std::ssize(_config.clips);
    return isPlaying ? &_config.clips[_playingAnimationIndex] : nullptr;
}

float GPUVertexAnimation::GetAnimationLength(std::string_view animName) const {
    const Clip* const clip = FindClip(animName);
    return clip ? clip->duration : 0.0f;
}

bool GPUVertexAnimation::IsPlaying(std::string_view animName) const {
    const Clip* const clip = GetPlayingClip();
    if (!clip || clip->name != animName || _playingFrameIndex < clip->startFrame) {
        return false;
    }
    // A loop still plays on its last row, while a one-shot is over there: with rows 10 to 19, row
    // 19 counts only for a loop.
    return clip->isLoop ? _playingFrameIndex <= clip->endFrame
                        : _playingFrameIndex < clip->endFrame;
}

int GPUVertexAnimation::GetFrameIndex() const {
    const Clip* const clip = GetPlayingClip();
    if (!clip) {
        return _playingFrameIndex;
    }
    // NaN for a clip without frames.
    const float offset = std::fmod(_time * static_cast<float>(clip->fps), clip->frameCount);
    // With a start row of 30, 20 fps and 25 frames, 1.5 seconds give 30 frames, which wrap to 5,
    // so row 35.
    return WrappingAdd(clip->startFrame, std::isnan(offset) ? 0 : TruncateToInt(offset));
}

// After `Stop` there is no playing clip, so this does nothing until a clip is chosen by name.
void GPUVertexAnimation::Play() {
    if (const Clip* const clip = GetPlayingClip(); clip && _playingFrameIndex >= clip->endFrame) {
        _playingFrameIndex = 0;
        _time = 0.0f;
    }
}

void GPUVertexAnimation::Play(std::string_view animName) {
    if (const Clip* const clip = FindClip(animName)) {
        _time = 0.0f;
        // `FindClip` points into the vector's own storage, so the difference is the index.
        _playingAnimationIndex = static_cast<int>(clip - _config.clips.data());
    }
}

void GPUVertexAnimation::DoUpdate() {
    const Clip* const clip = GetPlayingClip();
    if (!clip) {
        return;
    }
    if (!clip->isLoop && _time >= clip->duration) {
        _time = clip->duration;
        WriteFrame();
        return;
    }
    WriteFrame();
    // A walk speed is a quotient of attributes, which content can make infinite or NaN.
    if (std::isfinite(Speed)) {
        _time += Engine::GetDeltaTime() * Speed;
    }
    if (!clip->isLoop) {
        // `GetFrameIndex` may be asked before the next update. At 10 fps, with 11 frames and a
        // duration of 1, an unclamped 1.15 seconds would wrap to offset 0 instead of 10.
        _time = std::min(_time, clip->duration);
    }
}

void GPUVertexAnimation::WriteFrame() {
    const int frame = GetFrameIndex();
    if (std::exchange(_playingFrameIndex, frame) == frame) {
        return;
    }
    Engine::Renderer& renderer = *_meshRenderer;
    for (int slot = 0; slot < renderer.GetMaterialCount(); ++slot) {
        renderer.GetSlotPropertyBlock(slot).SetFloat(FrameIndexProperty, static_cast<float>(frame));
    }
}

} // namespace Wallkeep::Presentation
