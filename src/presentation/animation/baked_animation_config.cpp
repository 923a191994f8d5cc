/*
 * Registers the fields of the baked animation configurations in field tables, one function per
 * type. The tables pair names with members, so a member that is added to one of these types has to
 * be listed here as well to be part of its table.
 */
#include "presentation/animation/baked_animation_config.h"

namespace Wallkeep::Presentation {

void GPUVertexAnimationConfig::AnimationClip::DescribeFields(FieldTable<AnimationClip>& fields) {
    WALLKEEP_FIELD(fields, name);
    WALLKEEP_FIELD(fields, startFrame);
    WALLKEEP_FIELD(fields, endFrame);
    WALLKEEP_FIELD(fields, fps);
    WALLKEEP_FIELD(fields, isLoop);
    WALLKEEP_FIELD(fields, duration);
    WALLKEEP_FIELD(fields, frameCount);
}

// `fps` and `frameCount` are also fields of `AnimationClip`. The two types have separate tables,
// so the names do not clash.
void GPUVertexAnimationConfig::DescribeFields(FieldTable<GPUVertexAnimationConfig>& fields) {
    WALLKEEP_FIELD(fields, clips);
    WALLKEEP_FIELD(fields, fps);
    WALLKEEP_FIELD(fields, samplesMultiple);
    WALLKEEP_FIELD(fields, frameCount);
    WALLKEEP_FIELD(fields, texture);
    WALLKEEP_FIELD(fields, mesh);
    WALLKEEP_FIELD(fields, materials);
}

void AnimClipMapConfig::DescribeFields(FieldTable<AnimClipMapConfig>& fields) {
    WALLKEEP_FIELD(fields, animationName);
    WALLKEEP_FIELD(fields, animMap);
    WALLKEEP_FIELD(fields, normalsMap);
    WALLKEEP_FIELD(fields, tangentMap);
    WALLKEEP_FIELD(fields, material);
    WALLKEEP_FIELD(fields, FPS);
    WALLKEEP_FIELD(fields, FrameCount);
    WALLKEEP_FIELD(fields, Lenght);
    WALLKEEP_FIELD(fields, textureWidth);
    WALLKEEP_FIELD(fields, textureHeight);
    WALLKEEP_FIELD(fields, isLoop);
    WALLKEEP_FIELD(fields, individualDifferenceEnabled);
}

void AnimConfig::DescribeFields(FieldTable<AnimConfig>& fields) {
    // Added by hand because the name in the table differs from the member's own.
    fields.Add("m_BakedMesh", &AnimConfig::BakedMesh);
    WALLKEEP_FIELD(fields, Clips);
}

} // namespace Wallkeep::Presentation
