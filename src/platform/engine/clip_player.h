#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace Wallkeep::Engine {

/// Plays named animation clips on engine time: it keeps their times and blend weights. A name that
/// it has no clip for is ignored. Disabling it stops everything.
class ClipPlayer final : public Component {
public:
    static constexpr float DefaultFadeSeconds = 0.3f;

    class Clip {
    public:
        static void DescribeFields(FieldTable<Clip>& fields);

        Clip() = default;
        Clip(std::string name, float length, bool isLooping = false);

        /// Also while it fades out. A clip that does not loop stops at its end.
        bool IsPlaying() const { return _playback.IsPlaying; }
        /// Seconds into the clip; 0 once it has stopped.
        float GetTime() const { return _playback.Time; }
        /// Its share of the pose, from 0 to 1.
        float GetWeight() const { return _playback.Weight; }

        std::string Name;
        /// In seconds.
        float Length = 1.0f;
        bool IsLooping = false;
        float Speed = 1.0f;

    private:
        friend ClipPlayer;

        struct Playback {
            bool IsPlaying = false;
            float Time = 0.0f;
            float Weight = 0.0f;
            /// Weight per second; negative while it fades out.
            float FadeRate = 0.0f;
        };

        void Advance(float seconds);

        Playback _playback;
    };

    static void DescribeFields(FieldTable<ClipPlayer>& fields);

    /// Null when there is none.
    Clip* FindClip(std::string_view name);
    bool IsPlaying(std::string_view name) const;

    /// Plays `DefaultClip`.
    void Play() { Play(DefaultClip); }
    /// Switches at once. Neither this nor `CrossFade` rewinds a clip that is playing.
    void Play(std::string_view name) { CrossFade(name, 0.0f); }
    /// Fades the clip in and all others out.
    void CrossFade(std::string_view name, float fadeSeconds = DefaultFadeSeconds);
    /// Stops and rewinds every clip.
    void Stop();

    std::vector<Clip> Clips;
    std::string DefaultClip;

protected:
    void DoUpdate() override;
    void DoDisable() override { Stop(); }
};

} // namespace Wallkeep::Engine
