#include "platform/engine/animation_graph.h"

#include <algorithm>

#include "base/process_state.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::Engine {

namespace {

struct LiveGraphs {
    int Count = 0;
};

} // namespace

void AnimationClip::DescribeFields(FieldTable<AnimationClip>& fields) {
    WALLKEEP_FIELD(fields, Length);
    WALLKEEP_FIELD(fields, IsLooping);
}

const AnimationGraph* Animator::GetGraph() const {
    return _graph.Get();
}

int AnimationGraph::GetLiveCount() {
    return ProcessWide<LiveGraphs>::Get().Count;
}

AnimationGraph::AnimationGraph(std::string name, Animator* output) : _name(std::move(name)) {
    ++ProcessWide<LiveGraphs>::Get().Count;
    if (output) {
        output->_graph = this;
    }
}

AnimationGraph::~AnimationGraph() {
    if (LiveGraphs* const live = ProcessWide<LiveGraphs>::TryGet()) {
        --live->Count;
    }
}

void AnimationGraph::Play() {
    _update = FrameLoop::Instance().OnUpdate.Subscribe(Bind<&AnimationGraph::Advance>(this));
}

void AnimationGraph::Advance() {
    const float seconds = GetDeltaTime();
    for (Layer& layer : Layers) {
        for (ClipNode& node : layer.Mixer) {
            node.Time = std::min(node.Time + seconds, node.Duration);
        }
    }
}

} // namespace Wallkeep::Engine
