/*
 * Plays named clips through the engine's clip player, where each clip has a speed of its own.
 * Playing by name is a cross-fade of length 0, so both ways of starting a clip go through
 * `CrossFade`.
 */
#include "presentation/animation/legcy_animation_player.h"

#include "platform/engine/scene_template.h"

namespace Wallkeep::Presentation {

void LegcyAnimationPlayer::DescribeFields(FieldTable<LegcyAnimationPlayer>& fields) {
    fields.Add("_animation", &LegcyAnimationPlayer::_animation)
        .With(Engine::NeededField{"the clip player that it plays"});
}

float LegcyAnimationPlayer::getAnimationLength(std::string_view animName) const {
    const auto* const clip = _animation->FindClip(animName);
    return clip ? clip->Length : 0.0f;
}

void LegcyAnimationPlayer::SetAnimationSpeed(std::string_view animName, float speed) {
    if (auto* const clip = _animation->FindClip(animName)) {
        clip->Speed = speed;
    }
}

bool LegcyAnimationPlayer::HasAnimation(std::string_view animName) const {
    return _animation->FindClip(animName) != nullptr;
}

bool LegcyAnimationPlayer::IsPlaying(std::string_view animName) const {
    return _animation->IsPlaying(animName);
}

void LegcyAnimationPlayer::CrossFade(std::string_view animName, float fadeLength) {
    // Set before the fade starts, and replaces whatever `SetAnimationSpeed` gave this clip
    // earlier, since that call leaves the player's own speed as it was.
    SetAnimationSpeed(animName, GetSpeed());
    _animation->CrossFade(animName, fadeLength);
}

} // namespace Wallkeep::Presentation
