/*
 * Drives a two-layer animation graph by setting the weight and time of its clip nodes. `Init`
 * builds one node per clip, in list order, and a name is resolved to a layer and an index by
 * `FindInput`, then to a node by `GetNode`. `_current` holds the node last started on each layer,
 * so that a new clip replaces just the one on its own layer. Before `Init` and after `Clear` names
 * are still found, but no node is.
 */
#include "presentation/animation/playable_animator_player.h"

#include <algorithm>

#include "platform/engine/scene_template.h"

namespace Wallkeep::Presentation {

namespace {

using Engine::AnimationGraph;

/// A clip counts as playing above this weight.
constexpr float PlayingWeight = 0.95f;

void Restart(AnimationGraph::ClipNode* node) {
    if (node) {
        node->Weight = 1.0f;
        node->Time = 0.0f;
    }
}

// The time is left alone, as `Restart` sets it anyway.
void SwitchOff(AnimationGraph::ClipNode* node) {
    if (node) {
        node->Weight = 0.0f;
    }
}

} // namespace

// Clips and their names are separate lists matched by position, so both must be kept in the same
// order.
void PlayableAnimatorPlayer::DescribeFields(FieldTable<PlayableAnimatorPlayer>& fields) {
    fields.Add("m_animator", &PlayableAnimatorPlayer::_animator)
        .With(Engine::NeededField{"the animator that its graph drives"});
    fields.Add("m_avatarMask", &PlayableAnimatorPlayer::_avatarMask);
    fields.Add("m_genericClips", &PlayableAnimatorPlayer::_genericClips);
    fields.Add("m_genericClipsName", &PlayableAnimatorPlayer::_genericClipsName);
    fields.Add("m_overrideClip", &PlayableAnimatorPlayer::_overrideClip);
    fields.Add("m_overrideClipName", &PlayableAnimatorPlayer::_overrideClipName);
}

void PlayableAnimatorPlayer::Init() {
    AnimationGraph::Layer base;
    for (const Engine::AnimationClip& clip : _genericClips) {
        // A looping clip keeps the node's default duration. A one-shot gets its length, against
        // which `IsPlaying` compares the time.
        base.Mixer.push_back(clip.IsLooping ? ClipNode{} : ClipNode{.Duration = clip.Length});
    }
    AnimationGraph::Layer upper{.Mask = _avatarMask};
    for (const Engine::AnimationClip& clip : _overrideClip) {
        upper.Mixer.push_back({.Duration = clip.Length});
    }

    _graph = std::make_unique<AnimationGraph>("ActorPlayableGraph", _animator.Get());
    _graph->Layers = {std::move(base), std::move(upper)};
    // Taken after the layers are handed over, because the pointers go into the graph's own mixers.
    // A mixer must not grow or be replaced while they are held. With no base clips the first entry
    // is null, which `Restart` accepts.
    _current = {GetNode(Input{BaseLayer, 0}), nullptr};
    Play();
    _graph->Play();
}

void PlayableAnimatorPlayer::Clear() {
    // These point into the graph, so they must not outlive it.
    _current = {};
    _graph.reset();
}

std::optional<PlayableAnimatorPlayer::Input> PlayableAnimatorPlayer::FindInput(
    std::string_view animName) const {
    for (const std::size_t layer : {BaseLayer, UpperLayer}) {
        const auto& names = layer == BaseLayer ? _genericClipsName : _overrideClipName;
        if (const auto found = std::ranges::find(names, animName); found != names.end()) {
            // The third name of the override list, for example, gives the upper layer and index 2.
            return Input{layer, static_cast<std::size_t>(found - names.begin())};
        }
    }
    return std::nullopt;
}

PlayableAnimatorPlayer::ClipNode* PlayableAnimatorPlayer::GetNode(
    std::optional<Input> input) const {
    if (!_graph || !input) {
        return nullptr;
    }
    std::vector<ClipNode>& mixer = _graph->Layers[input->Layer].Mixer;
    return input->Index < mixer.size() ? &mixer[input->Index] : nullptr;
}

bool PlayableAnimatorPlayer::HasAnimation(std::string_view animName) const {
    return FindInput(animName).has_value();
}

bool PlayableAnimatorPlayer::IsPlaying(std::string_view animName) const {
    const ClipNode* const node = GetNode(FindInput(animName));
    return node && node->Weight > PlayingWeight && node->Time < node->Duration;
}

void PlayableAnimatorPlayer::Play() {
    // `Stop` leaves `_current` in place, so this also starts a stopped clip again, from time 0.
    std::ranges::for_each(_current, Restart);
}

void PlayableAnimatorPlayer::Play(std::string_view animName) {
    const std::optional<Input> input = FindInput(animName);
    if (ClipNode* const node = GetNode(input)) {
        // Switching off comes first because the node may be the current one already: in the other
        // order, replaying a clip would leave its weight at 0.
        SwitchOff(_current[input->Layer]);
        Restart(node);
        _current[input->Layer] = node;
    }
}

void PlayableAnimatorPlayer::Stop() {
    std::ranges::for_each(_current, SwitchOff);
}

void PlayableAnimatorPlayer::Stop(std::string_view animName) {
    SwitchOff(GetNode(FindInput(animName)));
}

} // namespace Wallkeep::Presentation
