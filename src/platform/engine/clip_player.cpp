#include "platform/engine/clip_player.h"

#include <algorithm>
#include <cmath>

#include "base/numerics.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::Engine {

void ClipPlayer::Clip::DescribeFields(FieldTable<Clip>& fields) {
    WALLKEEP_FIELD(fields, Name);
    WALLKEEP_FIELD(fields, Length);
    WALLKEEP_FIELD(fields, IsLooping);
    WALLKEEP_FIELD(fields, Speed);
}

ClipPlayer::Clip::Clip(std::string name, float length, bool isLooping)
    : Name(std::move(name)), Length(length), IsLooping(isLooping) {}

void ClipPlayer::Clip::Advance(float seconds) {
    // A walk speed is a quotient of attributes, which content can make infinite or NaN.
    if (std::isfinite(Speed)) {
        _playback.Time += seconds * Speed;
    }
    _playback.Weight = Clamp01(_playback.Weight + _playback.FadeRate * seconds);

    const bool hasFadedOut = _playback.FadeRate < 0.0f && _playback.Weight == 0.0f;
    const bool hasRunOut = !IsLooping && (_playback.Time < 0.0f || _playback.Time >= Length);
    if (hasFadedOut || hasRunOut) {
        _playback = {};
    } else if (IsLooping && Length > 0.0f) {
        _playback.Time -= std::floor(_playback.Time / Length) * Length;
    }
}

void ClipPlayer::DescribeFields(FieldTable<ClipPlayer>& fields) {
    WALLKEEP_FIELD(fields, Clips);
    WALLKEEP_FIELD(fields, DefaultClip);
}

ClipPlayer::Clip* ClipPlayer::FindClip(std::string_view name) {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    return found != Clips.end() ? &*found : nullptr;
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(
        Clips, [&](const Clip& clip) { return clip.IsPlaying() && clip.Name == name; });
}

void ClipPlayer::CrossFade(std::string_view name, float fadeSeconds) {
    Clip* const chosen = FindClip(name);
    if (!chosen) {
        return;
    }
    const bool fades = fadeSeconds > 0.0f;
    for (Clip& clip : Clips) {
        Clip::Playback& playback = clip._playback;
        if (&clip == chosen) {
            playback.IsPlaying = true;
            playback.Weight = fades ? playback.Weight : 1.0f;
            playback.FadeRate = fades ? (1.0f - playback.Weight) / fadeSeconds : 0.0f;
        } else if (fades && playback.Weight > 0.0f) {
            playback.FadeRate = -playback.Weight / fadeSeconds;
        } else {
            playback = {};
        }
    }
}

void ClipPlayer::Stop() {
    for (Clip& clip : Clips) {
        clip._playback = {};
    }
}

void ClipPlayer::DoUpdate() {
    const float seconds = GetDeltaTime();
    for (Clip& clip : Clips) {
        if (clip.IsPlaying()) {
            clip.Advance(seconds);
        }
    }
}

} // namespace Wallkeep::Engine
