#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/animation_graph.h"
#include "presentation/animation/animation_player.h"

namespace Wallkeep::Presentation {

/// For a skinned model, on a graph of two layers: idling, walking and dying on the base layer, and
/// attacks on a masked one above it. Each layer shows one clip. Speeds and fades are ignored, and
/// lengths are not reported.
class PlayableAnimatorPlayer final : public AnimationPlayer {
public:
    static void DescribeFields(FieldTable<PlayableAnimatorPlayer>& fields);

    /// Builds the graph, with the first base clip playing. Without a graph nothing plays.
    void Init() override;
    void Clear() override;

    float getAnimationLength(std::string_view) const override { return 0.0f; }
    void SetAnimationSpeed(std::string_view, float) override {}
    bool HasAnimation(std::string_view animName) const override;
    bool IsPlaying(std::string_view animName) const override;
    void Play() override;
    void Play(std::string_view animName) override;
    void Stop() override;
    void Stop(std::string_view animName) override;

private:
    using ClipNode = Engine::AnimationGraph::ClipNode;

    static constexpr std::size_t BaseLayer = 0;
    static constexpr std::size_t UpperLayer = 1;

    struct Input {
        std::size_t Layer = 0;
        std::size_t Index = 0;
    };

    /// The base layer's names come first.
    std::optional<Input> FindInput(std::string_view animName) const;
    /// Null without a graph, and for a name that has no clip beside it.
    ClipNode* GetNode(std::optional<Input> input) const;

    Engine::Ref<Engine::Animator> _animator;
    std::vector<std::string> _avatarMask;
    std::vector<Engine::AnimationClip> _genericClips;
    std::vector<std::string> _genericClipsName;
    std::vector<Engine::AnimationClip> _overrideClip;
    std::vector<std::string> _overrideClipName;

    std::unique_ptr<Engine::AnimationGraph> _graph;
    /// By layer, the clip that was last switched on.
    std::array<ClipNode*, 2> _current{};
};

} // namespace Wallkeep::Presentation
