/*
 * Makes the tweens and moves them once a frame. Every factory builds a timeline and hands it to
 * the one TweenPlayer, which owns it and returns a weak handle. Each frame the player advances
 * what is playing and then drops the rest. A sequence takes its members over from the player and
 * moves them by its own clock.
 */
#include "platform/tween/tweens.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/engine/frame_loop.h"
#include "platform/engine/transform.h"
#include "platform/tween/timeline.h"

namespace Wallkeep::Engine {

// Owns its members and moves them by seeking. One member that loses its target makes the whole
// sequence inactive.
class SequenceTimeline final : public Timeline {
public:
    SequenceTimeline() : Timeline(0.0f) {}

    // The tweens of a stage start together, where the longest so far ends: after a stage of 0.2
    // and 0.5 seconds the next starts at 0.5. Lengths are read here, so loops must be set on a
    // tween before it is added. Inactive tweens are left out.
    void AppendStage(std::initializer_list<Tween> tweens) {
        const float start = _passSeconds;
        for (const Tween& tween : tweens) {
            if (auto timeline = tween.Lock()) {
                // Makes the player stop advancing it and drop it at its next update; the member
                // list then keeps it alive.
                timeline->IsInSequence = true;
                _passSeconds = std::max(_passSeconds, start + timeline->GetLength());
                _members.push_back({start, std::move(timeline)});
            }
        }
    }

    bool HasTarget() const override {
        return std::ranges::all_of(_members,
                                   [](const Member& member) { return member.Line->HasTarget(); });
    }

private:
    struct Member {
        float Start = 0.0f;
        std::shared_ptr<Timeline> Line;
    };

    void Apply(float progress) override {
        // In a sequence of 0.8 seconds, progress 0.75 is 0.6 seconds, so a member that starts at
        // 0.5 is shown at its 0.1.
        const float time = progress * _passSeconds;
        for (const auto& [start, line] : _members) {
            if (time >= start && line->IsActive()) {
                // Rounding must not leave a member just short of its end.
                line->Seek(progress >= 1.0f ? line->GetLength() : time - start);
            }
        }
    }

    std::vector<Member> _members;
};

namespace {

/// Changes one value of one object.
template <class Change>
class ValueTimeline final : public Timeline {
public:
    ValueTimeline(Object& target, float seconds, Change change)
        : Timeline(seconds), _target(&target), _change(std::move(change)) {}

    bool HasTarget() const override { return static_cast<bool>(_target); }

private:
    void Apply(float progress) override { _change(progress); }

    // Checked through HasTarget before each move, because the change itself may hold a bare
    // reference to the target.
    Ref<Object> _target;
    Change _change;
};

class TweenPlayer {
public:
    static TweenPlayer& Instance() { return ProcessWide<TweenPlayer>::Get(); }

    Tween Play(std::shared_ptr<Timeline> timeline) {
        return Tween(_timelines.emplace_back(std::move(timeline)));
    }

    std::size_t GetActiveCount() const { return std::ranges::count_if(_timelines, IsPlaying); }

    // Shared by all shakes, so the order in which they are made decides what each one draws.
    std::minstd_rand Random;

private:
    static bool IsPlaying(const std::shared_ptr<Timeline>& timeline) {
        return !timeline->IsInSequence && timeline->IsActive();
    }

    void Update() {
        const float seconds = GetDeltaTime();
        // What a completion starts waits for the next frame.
        for (std::size_t i = 0, count = _timelines.size(); i < count; ++i) {
            // Reached by index, since a completion may add a tween and so move the vector's
            // storage.
            if (IsPlaying(_timelines[i])) {
                _timelines[i]->Advance(seconds);
            }
        }
        std::erase_if(_timelines, std::not_fn(IsPlaying));
    }

    std::vector<std::shared_ptr<Timeline>> _timelines;
    // Declared after the list, so that the list exists before the first update can come and is
    // destroyed after the subscription.
    Subscription _update = FrameLoop::Instance().OnUpdate.Subscribe([this] { Update(); });
};

template <class Change>
Tween Play(Object& target, float seconds, Change change) {
    return TweenPlayer::Instance().Play(
        std::make_shared<ValueTimeline<Change>>(target, seconds, std::move(change)));
}

/// Unclamped, and exact at both ends.
template <class Value>
Value Blend(Value from, Value to, float progress) {
    return from * (1.0f - progress) + to * progress;
}

// A getter and setter pair, so that one player serves both scale and position.
struct Channel {
    Vector3 (Transform::*Get)() const;
    void (Transform::*Set)(Vector3);
};

constexpr Channel LocalScale{&Transform::GetLocalScale, &Transform::SetLocalScale};
constexpr Channel LocalPosition{&Transform::GetLocalPosition, &Transform::SetLocalPosition};

/// `valueAt` takes the channel's first value and the progress.
template <class ValueAt>
Tween PlayChannel(Transform& target, Channel channel, float seconds, ValueAt valueAt) {
    return Play(target, seconds,
                [&target, channel, valueAt = std::move(valueAt),
                 start = std::optional<Vector3>()](float progress) mutable {
                    // Read at the first move, not when the tween is made, so a later stage of a
                    // sequence starts from where the earlier one left the target.
                    if (!start) {
                        start = (target.*channel.Get)();
                    }
                    (target.*channel.Set)(valueAt(*start, progress));
                });
}

Tween PlayTowards(Transform& target, Channel channel, Vector3 to, float seconds) {
    const auto valueAt = [to](Vector3 from, float progress) { return Blend(from, to, progress); };
    // Only a default: a later SetEase by the caller replaces it.
    return PlayChannel(target, channel, seconds, valueAt).SetEase(Ease::OutQuad);
}

// Needs at least two points. With 12 points there are 11 legs, so progress 0.5 is place 5.5,
// halfway from point 5 to point 6.
Vector3 FollowPath(const std::vector<Vector3>& path, float progress) {
    const int legCount = static_cast<int>(path.size()) - 1;
    // Clamped because elastic and back curves leave the range 0 to 1, which would index outside
    // the path.
    const float place = Clamp01(progress) * static_cast<float>(legCount);
    // At progress 1 the place equals the leg count; the last leg is then taken at its full length.
    const int leg = std::min(FloorToInt(place), legCount - 1);
    return Blend(path[leg], path[leg + 1], place - static_cast<float>(leg));
}

Tween PlayShake(Transform& target, Channel channel, float seconds, const Shake& shake) {
    // The path is drawn once, here, so every pass of a looped shake follows the same one.
    auto valueAt = [path = shake.DrawPath(TweenPlayer::Instance().Random), snaps = shake.Snaps](
                       Vector3 rest, float progress) {
        const Vector3 value = rest + FollowPath(path, progress);
        // Rounding stops at progress 1, so a resting value of 0.5 is restored as 0.5 and not as a
        // whole number.
        return snaps && progress < 1.0f ? Vector3(Round(value.X), Round(value.Y), Round(value.Z))
                                        : value;
    };
    return PlayChannel(target, channel, seconds, std::move(valueAt));
}

} // namespace

Tween Tweens::Float(Object& target, float from, float to, float seconds,
                    std::function<void(float)> set) {
    auto change = [from, to, set = std::move(set)](float progress) {
        set(Blend(from, to, progress));
    };
    return Play(target, seconds, std::move(change)).SetEase(Ease::OutQuad);
}

Tween Tweens::Scale(Transform& target, Vector3 to, float seconds) {
    return PlayTowards(target, LocalScale, to, seconds);
}

Tween Tweens::Move(Transform& target, Vector3 to, float seconds) {
    return PlayTowards(target, LocalPosition, to, seconds);
}

Tween Tweens::ShakeScale(Transform& target, float seconds, const Shake& shake) {
    return PlayShake(target, LocalScale, seconds, shake);
}

Tween Tweens::ShakePosition(Transform& target, float seconds, const Shake& shake) {
    return PlayShake(target, LocalPosition, seconds, shake);
}

Tween Tweens::Sequence(std::initializer_list<std::initializer_list<Tween>> stages) {
    auto sequence = std::make_shared<SequenceTimeline>();
    for (const auto& stage : stages) {
        sequence->AppendStage(stage);
    }
    // Without stages the length is 0, and the sequence completes at the player's next update.
    return TweenPlayer::Instance().Play(std::move(sequence));
}

void Tweens::Seed(std::uint32_t seed) {
    // The same seed, followed by the same shakes in the same order, gives the same paths.
    TweenPlayer::Instance().Random.seed(seed);
}

std::size_t Tweens::GetActiveCount() {
    // A sequence counts as one, and its members are not counted.
    return TweenPlayer::Instance().GetActiveCount();
}

} // namespace Wallkeep::Engine
