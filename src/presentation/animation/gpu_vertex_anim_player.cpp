/*
 * Answers questions about clips by passing them on to the baked animation component, which holds
 * both the clips and the playing state.
 */
#include "presentation/animation/gpu_vertex_anim_player.h"

#include "platform/engine/scene_template.h"

namespace Wallkeep::Presentation {

void GPUVertexAnimPlayer::DescribeFields(FieldTable<GPUVertexAnimPlayer>& fields) {
    fields.Add("m_animation", &GPUVertexAnimPlayer::_animation)
        .With(Engine::NeededField{"the baked animation that it plays"});
}

float GPUVertexAnimPlayer::getAnimationLength(std::string_view animName) const {
    return _animation->GetAnimationLength(animName);
}

// The component has one speed for all its clips, so whichever known clip is named, the running one
// changes pace. An unknown name changes nothing.
void GPUVertexAnimPlayer::SetAnimationSpeed(std::string_view animName, float speed) {
    if (HasAnimation(animName)) {
        SetSpeed(speed);
    }
}

bool GPUVertexAnimPlayer::HasAnimation(std::string_view animName) const {
    return _animation->HasAnimation(animName);
}

bool GPUVertexAnimPlayer::IsPlaying(std::string_view animName) const {
    return _animation->IsPlaying(animName);
}

} // namespace Wallkeep::Presentation
