#pragma once

#include <limits>
#include <string>
#include <vector>

#include "base/subscription.h"
#include "platform/engine/component.h"

namespace Wallkeep::Engine {

class AnimationGraph;

/// A skeletal clip.
struct AnimationClip {
    static void DescribeFields(FieldTable<AnimationClip>& fields);

    /// In seconds.
    float Length = 1.0f;
    bool IsLooping = false;
};

/// A skeleton that an `AnimationGraph` can pose.
class Animator final : public Component {
public:
    /// The newest graph that was made for it, while that lives.
    const AnimationGraph* GetGraph() const;

private:
    friend AnimationGraph;

    Ref<AnimationGraph> _graph;
};

/// Layers of weighted clips, each layer over those before it. Once it plays, the time of every clip
/// advances with `FrameLoop::OnUpdate`, whatever its weight. Main thread only.
class AnimationGraph final : public Object {
public:
    struct ClipNode {
        float Weight = 0.0f;
        /// In seconds; it stops at `Duration`.
        float Time = 0.0f;
        float Duration = std::numeric_limits<float>::infinity();
    };

    struct Layer {
        std::vector<ClipNode> Mixer;
        float Weight = 1.0f;
        /// The body parts that the layer moves; none means all.
        std::vector<std::string> Mask;
    };

    static int GetLiveCount();

    /// Without an `output` the graph runs and poses nothing.
    AnimationGraph(std::string name, Animator* output);
    ~AnimationGraph() override;

    const std::string& GetName() const { return _name; }

    void Play();

    std::vector<Layer> Layers;

private:
    void Advance();

    std::string _name;
    Subscription _update;
};

} // namespace Wallkeep::Engine
