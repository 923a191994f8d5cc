#pragma once

#include "platform/engine/assets.h"
#include "platform/engine/component.h"

namespace Wallkeep::Engine {

/// Plays one clip at a time, on real time: it keeps the place in the clip and makes no sound.
/// Disabling it stops it.
class AudioSource final : public Component {
public:
    static void DescribeFields(FieldTable<AudioSource>& fields);

    /// Starts `Clip` from its beginning. Nothing plays without a clip or while not running.
    void Play();
    void Stop();

    bool IsPlaying() const { return _isPlaying && Clip; }
    /// Seconds into the clip; 0 once it has stopped.
    float GetTime() const { return _time; }

    Ref<AudioClip> Clip;
    float Volume = 1.0f;
    bool IsLooping = false;

protected:
    void DoUpdate() override;
    void DoDisable() override { Stop(); }

private:
    bool _isPlaying = false;
    float _time = 0.0f;
};

} // namespace Wallkeep::Engine
