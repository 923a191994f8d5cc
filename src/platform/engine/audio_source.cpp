#include "platform/engine/audio_source.h"

#include <cmath>

#include "platform/engine/frame_loop.h"

namespace Wallkeep::Engine {

void AudioSource::DescribeFields(FieldTable<AudioSource>& fields) {
    WALLKEEP_FIELD(fields, Volume);
    WALLKEEP_FIELD(fields, IsLooping);
}

void AudioSource::Play() {
    _isPlaying = Clip && IsRunning();
    _time = 0.0f;
}

void AudioSource::Stop() {
    _isPlaying = false;
    _time = 0.0f;
}

void AudioSource::DoUpdate() {
    if (!IsPlaying()) {
        Stop();
        return;
    }
    _time += FrameLoop::Instance().GetDeltaTime(Clock::Real);
    const float length = Clip->GetLength();
    if (IsLooping && length > 0.0f) {
        _time = std::fmod(_time, length);
    } else if (_time >= length) {
        Stop();
    }
}

} // namespace Wallkeep::Engine
